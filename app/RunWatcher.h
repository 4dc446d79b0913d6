// Watches a client run: prints each screen shown, ends the run at the screen asked for, and
// with tap-through answers the title chain as a player would.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/input/ScriptedInput.h"

namespace Vornex {
class LevelData;
}  // namespace Vornex

namespace tarvik_app {

// What a player taps to go on through a draw's performance: the skip of the opening or the
// reveal, the character view's skip, a list's Next, the final list's way back to the draw's
// screen; null while none is shown.
engine::Node* GachaPerformanceTarget();
// Where a player taps to go on through a scenario's lines, in whichever scene it plays; null
// while none is shown.
engine::Node* StoryTapSurface();
// What a player taps next in the tutorial on that level: the help pages' close, the birthday
// and name, the tutorial battles' commentary, auto, summons and result, the draw's
// performance; null while none is shown.
engine::Node* TutorialTapTarget(Vornex::LevelData* front);

struct RunGoal {
    std::optional<std::string> until;  // a LevelState name
    bool tapThrough = false;
    // The tutorial's lines and answers too; off when the tour plays the tutorial itself.
    bool tapTutorial = true;
};

class RunWatcher : public engine::Component {
    ENGINE_COMPONENT(RunWatcher)
public:
    RunWatcher() = default;
    RunWatcher(const RunWatcher&) = delete;

    void Configure(RunGoal goal, engine::ScriptedInput* input);
    bool Reached() const { return reached_; }
    // The last screen shown and any open dialog, for the report of a run that fell short.
    std::string Describe() const;

protected:
    void Update() override;

private:
    // The screen at the front is fully shown: its transition and fade are over.
    static bool ScreenSettled();
    void TapThrough();
    bool TapDialog();

    RunGoal goal_;
    engine::ScriptedInput* input_ = nullptr;
    std::string lastShown_;
    bool reached_ = false;
    std::int64_t nextTapFrame_ = 0;
};

}  // namespace tarvik_app
