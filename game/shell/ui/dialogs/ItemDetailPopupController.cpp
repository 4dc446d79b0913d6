/*
 * Hides its own node at the first update that finds no touch on the screen.
 */
#include "game/shell/ui/dialogs/ItemDetailPopupController.h"

#include "engine/input/Input.h"
#include "framework/ext/ExSceneNode.h"

namespace Tarvik {

void ItemDetailPopupController::Update() {
    Vornex::ExSceneNode::SafeSetActive(GetNode(), engine::Input::TouchCount() > 0);
}

}  // namespace Tarvik
