// What a first-time character scene needs of the draw performance that opened it: to go on to
// its next state, to skip the draw's remaining scenes, and whether the draw was a single one.
#pragma once

namespace Tarvik {

class IFirstTimeScenarioProcessor {
public:
    virtual ~IFirstTimeScenarioProcessor() = default;
    virtual void ChangeToNextState() = 0;
    virtual void SkipToTargetState() = 0;
    // A single draw: its scene offers no skip.
    virtual bool IsOnce() const = 0;
};

}  // namespace Tarvik
