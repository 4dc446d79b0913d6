// The battle clock: elapsed battle seconds, the time scale, and the timelines it drives.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "framework/battle/Timeline.h"

namespace Vornex {

class TimeKeeper {
public:
    // Finds the components of one kind under a target and gives them timelines.
    class ITimelineAdder {
    public:
        virtual ~ITimelineAdder() = default;
        // The timelines added now; nodes that already carry one are left alone.
        virtual std::vector<Timeline*> Add(engine::Node& target) = 0;
    };

    template <class TComponent, class TTimeline>
    class TimelineAdder : public ITimelineAdder {
    public:
        std::vector<Timeline*> Add(engine::Node& target) override {
            std::vector<Timeline*> added;
            for (TComponent* component : target.GetComponentsInChildren<TComponent>()) {
                engine::Node* node = component->GetNode();
                if (node->GetComponent<TTimeline>()) continue;
                added.push_back(node->AddComponent<TTimeline>());
            }
            return added;
        }
    };

    // Time scale 1 and the four adders: animators, particle systems, soldiers, skeletons.
    TimeKeeper();
    ~TimeKeeper();
    TimeKeeper(const TimeKeeper&) = delete;
    TimeKeeper& operator=(const TimeKeeper&) = delete;

    void Reset() { elapsedTime = 0; }
    // Scaled delta = engine delta × time scale; the elapsed time grows by it.
    void Update(float engineDeltaTime);

    float ElapsedTime() const { return elapsedTime; }
    void SetElapsedTime(float seconds) { elapsedTime = seconds; }
    float TimeScale() const { return timeScale; }
    // A negative (or not-a-number) scale counts as 0; re-applies every timeline.
    void SetTimeScale(float scale);
    float ScaledDeltaTime() const { return scaledDeltaTime; }

    void ApplyTimeScale();
    void AddTimelineAdder(std::unique_ptr<ITimelineAdder> adder);
    void AddTarget(engine::Node& target);
    // Destroys the timelines of the target and its active descendants at once.
    void RemoveTarget(engine::Node& target);

    // In registration order.
    const std::vector<Timeline*>& Timelines() const {
        Compact();
        return timelineHashSet;
    }
    // A timeline being destroyed leaves the set.
    void Forget(Timeline* timeline);

private:
    float elapsedTime = 0;
    float timeScale = 1;
    float scaledDeltaTime = 0;
    // Closes the holes forgotten timelines left, keeping the order of the rest.
    void Compact() const;

    // Forgotten timelines leave holes (null), closed once they are half the list.
    mutable std::vector<Timeline*> timelineHashSet;
    mutable std::size_t holes = 0;
    std::vector<std::unique_ptr<ITimelineAdder>> timelineAdderList;
};

}  // namespace Vornex
