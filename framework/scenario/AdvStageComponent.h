// Base of the scenario stage's managers: the engine they serve, timed steps that move the engine
// on at their end, and the record of what each has put on the stage.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <memory>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace Vornex::Scenario {

class TarvikAdvEngine;

// A number as the stage's records write it: "0.5", "2", "-15".
std::string AdvNumberText(float v);

class AdvStageComponent : public engine::Component {
public:
    AdvStageComponent() = default;
    AdvStageComponent(const AdvStageComponent&) = delete;

    // What the stage was asked to show, one line per operation, oldest first.
    const std::vector<std::string>& Records() const { return records_; }
    void ClearRecords() { records_.clear(); }
    // Timed steps still running.
    int RunningSteps() const { return running_; }
    // The completion rule: when the tween ends, the action, then the engine's next row when
    // the row current now waits "UntilTheEnd". A tween killed before its end does neither.
    void AddOnComplete(const std::shared_ptr<engine::Tween>& tween, std::function<void()> action);

protected:
    TarvikAdvEngine* Engine() const;
    int running_ = 0;
    void Record(std::string line) { records_.push_back(std::move(line)); }
    // After delay + duration seconds of real time (the game's time scale does not stretch it):
    // atEnd, then, when moveOnAtEnd() says so, the engine's next row.
    void StartTimed(float seconds, std::function<void()> atEnd, std::function<bool()> moveOnAtEnd);
    // A timed step that moves on exactly when the row that started it has "UntilTheEnd".
    void StartTimedForCurrentRow(float seconds, std::function<void()> atEnd);

private:
    static engine::Task Timed(engine::Ref<AdvStageComponent> self, float seconds,
                              std::function<void()> atEnd, std::function<bool()> moveOnAtEnd);
    std::vector<std::string> records_;
};

}  // namespace Vornex::Scenario
