// The way a battle screen shows the tutorial's commentary over itself: the commentary pop-up
// plays one phase of lines and tells its host when the phase is over.
#pragma once

#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "framework/screens/LevelData.h"

namespace Tarvik {

// The commentary as its host steers it between phases.
class ITutorialCommentary {
public:
    virtual ~ITutorialCommentary() = default;
    virtual void Reset(int phaseId) = 0;
    virtual void SetEnableMessageWindow(bool enable) = 0;
    virtual void SetArrowEnable(bool enable) = 0;
    // The arrow placed exactly on the target element.
    virtual void SetArrowParent(engine::Node* target) = 0;
    virtual void SetArrowPosition(float x, float y, float z) = 0;
    virtual void SetArrowRotation(float x, float y, float z, float w) = 0;
};

// The screen the commentary serves (the battle screen); it must be a component.
class ITutorialCommentaryHost {
public:
    virtual ~ITutorialCommentaryHost() = default;
    // Set true when a phase's last line was tapped away; the host clears it.
    virtual void SetIsWaitFinished(bool finished) = 0;
    virtual void SetTutorialScenario(ITutorialCommentary* commentary) = 0;
};

class TutorialCommentaryEntrance {
public:
    using Open = engine::Task (*)(Vornex::LevelData& level, int phaseId,
                                  ITutorialCommentaryHost* host);
    TutorialCommentaryEntrance() = delete;

    static void Provide(Open open);
    // Pushes "TutorialCommentary" over the host's level, which stays active, and starts the
    // phase; ends when the pop-up stands.
    static engine::Task Push(int phaseId, ITutorialCommentaryHost* host);
};

}  // namespace Tarvik
