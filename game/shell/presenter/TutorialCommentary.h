// What a battle needs of the tutorial's in-battle commentary ("TutorialCommentary"): the
// battle pushes the level by name and talks to its presenter through this interface, so the
// battle screen never includes the tutorial. The commentary tells the battle that a phase has
// been read through ITutorialBattleHost.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace Tarvik {

class ITutorialBattleHost {
public:
    virtual ~ITutorialBattleHost() = default;
    virtual bool IsWaitFinished() const = 0;
    virtual void SetIsWaitFinished(bool finished) = 0;
};

class ITutorialCommentary {
public:
    virtual ~ITutorialCommentary() = default;
    // Before the level loads: the first phase to show and who to tell when it is read.
    virtual void Initialize(int phase, ITutorialBattleHost& host) = 0;
    virtual void Reset(int phase) = 0;
    virtual void SetArrowEnable(bool enable) = 0;
    // Onto a marked spot of the battle screen.
    virtual void SetArrowParent(engine::Node* spot) = 0;
    virtual void SetArrowRotation(engine::Quaternion rotation) = 0;
};

// The tutorial's way back to its base level (the result screen's Next in the tutorial): the
// tutorial provides it when it registers.
class TutorialBaseEntrance {
public:
    using Reset = void (*)();
    TutorialBaseEntrance() = delete;
    static void Provide(Reset reset);
    // Without a provider the "TutorialBase" level replaces the stack.
    static void ResetTutorialBaseLevel();
};

}  // namespace Tarvik
