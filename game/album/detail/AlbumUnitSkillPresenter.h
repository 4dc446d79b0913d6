// The skill block of an owned character: the skill's names, targets, chance, description, icons
// and attack figures.
#pragma once

#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class UserCharacterGroupEntity;

class AlbumUnitSkillPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumUnitSkillPresenter)
public:
    static constexpr const char* kHealTargetCaption = "回復体数";
    static constexpr const char* kHealCountCaption = "回復回数";

    engine::Ref<engine::Text> firstSkillNameText;
    engine::Ref<engine::Text> targetCountText;
    engine::Ref<engine::Text> skillTargetCountText;
    engine::Ref<engine::Text> probabilityText;
    engine::Ref<engine::Text> skillNameText;
    engine::Ref<engine::Text> skillDetailText;
    engine::Ref<engine::Image> skillTypeCell;
    engine::Ref<engine::Node> elementIconRow;
    engine::Ref<engine::Image> targetElementCell;
    engine::Ref<engine::Node> skillAttackDataObject;
    engine::Ref<engine::Text> healTargetCountText;
    engine::Ref<engine::Text> healCountText;

    // Nothing without the character's skill row. Without its battle tuning row the skill's
    // attack count keeps the layout's text.
    void Initialize(const std::shared_ptr<UserCharacterGroupEntity>& group);

    VORNEX_PRESENTER_FIELDS(AlbumUnitSkillPresenter, firstSkillNameText, targetCountText,
                            skillTargetCountText, probabilityText, skillNameText, skillDetailText,
                            skillTypeCell, elementIconRow, targetElementCell, skillAttackDataObject,
                            healTargetCountText, healCountText)
    VORNEX_OPTIONAL_FIELDS(AlbumUnitSkillPresenter, healTargetCountText, healCountText)
};

// A second skill block of the detail layouts; it shows what the layout gives it.
class AlbumUnitSecondSkillPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumUnitSecondSkillPresenter)
};

}  // namespace Tarvik
