/*
 * Looks up the elements of the row's character and clones the icon template under the row node
 * once for each.
 */
#include "game/shell/ui/views/unit/TargetIconPresenter.h"

#include "engine/core/Node.h"
#include "game/data/master/MasterCharacterElementEntity.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/ui/views/unit/UnitIcons.h"

namespace Tarvik {

void TargetIconPresenter::Initialize(const UserCharacterGroupEntity* row) {
    if (!row) return;
    SetFieldsFromSceneNodes();
    const auto elements = UnitIcons::ElementsOf(row->CharacterId());
    engine::Image* icon = targetIcon.Get();
    engine::Node* line = targetIconRow.Get();
    // With no elements, or with either field unbound, nothing is added.
    if (elements.empty() || !icon || !line) return;
    for (const auto& element : elements) {
        engine::Image* copy = engine::Instantiate(icon, line);
        // Switched on explicitly, so the template itself can stay hidden.
        copy->GetNode()->SetActive(true);
        UnitIcons::ShowIcon(copy, element->ElementIconSprite());
    }
}

}  // namespace Tarvik
