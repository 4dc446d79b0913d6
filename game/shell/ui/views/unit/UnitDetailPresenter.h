// The detail panel of a master character: names, cost, elements, rarity and attack style.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class MasterCharacterEntity;

class UnitDetailPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(UnitDetailPresenter)
public:
    // Weapons have ids below this; the others show no weapon name.
    static constexpr std::int64_t kWeaponIdLimit = 200000;

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> weaponNameText;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Image> attackStyleImage;
    std::vector<engine::Ref<engine::Image>> characterElementImageList;
    std::vector<engine::Ref<engine::Node>> rarityImageObjectList;

    void SetUnitDetail(const MasterCharacterEntity* master);
    // No character: unknown names ("??????????", "????"), no rarity, the placeholder icons.
    void SetUnknownDetail();

    VORNEX_PRESENTER_FIELDS(UnitDetailPresenter, nameText, weaponNameText, costText,
                            attackStyleImage, characterElementImageList, rarityImageObjectList)
    VORNEX_OPTIONAL_FIELDS(UnitDetailPresenter, nameText, attackStyleImage)
};

}  // namespace Tarvik
