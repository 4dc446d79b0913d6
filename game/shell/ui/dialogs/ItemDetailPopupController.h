// The item detail balloon: visible only while a finger is on the screen.
#pragma once

#include "engine/core/Component.h"

namespace Tarvik {

class ItemDetailPopupController : public engine::Component {
    ENGINE_COMPONENT(ItemDetailPopupController)

protected:
    // Once hidden it runs no more; whoever shows it again activates its node.
    void Update() override;
};

}  // namespace Tarvik
