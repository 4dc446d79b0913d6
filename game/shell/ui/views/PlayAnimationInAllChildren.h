// Plays one animator state on every animator of this node and its active descendants.
#pragma once

#include <string>

#include "framework/component/ComponentBase.h"

namespace Tarvik {

class PlayAnimationInAllChildren : public Vornex::ComponentBase {
    ENGINE_COMPONENT(PlayAnimationInAllChildren)
public:
    std::string animationName;

    // Called from the layout (a click or an animation event).
    void PlayAnimation();
};

}  // namespace Tarvik
