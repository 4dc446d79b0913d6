// Small views of one character: the party slot (opens member selection or the detail screen),
// the unit detail panel, and the rows of skill and element icons.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/presenter/TarvikPresenter.h"

namespace engine {
class Texture2D;
}
namespace Vornex {
class LevelData;
}

namespace Tarvik {

class CharacterData;
class MasterCharacterEntity;
class UserCharacterGroupEntity;

// What an image shows for a loaded picture: the picture under its own name, else the fallback.
std::string DrawnSpriteName(const std::shared_ptr<engine::Texture2D>& texture,
                            const std::string& fallback);

// One party slot: positions 0 to 4 hold units, 5 to 9 familiars and artifacts.
class UnitCharacterPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(UnitCharacterPresenter)
public:
    using Row = std::shared_ptr<UserCharacterGroupEntity>;
    // Runs in the member selection's load hook with the slot's position and view (null for
    // an empty slot); the unit feature provides it.
    using SelectInitializer = engine::Task (*)(Vornex::LevelData& level, int partyPosition,
                                               std::shared_ptr<CharacterData> characterData);
    static void ProvideSelectInitializer(SelectInitializer initializer);

    engine::Ref<engine::Button> characterButton;
    engine::Ref<engine::Image> unitImage;
    engine::Ref<engine::Image> attackStyleImage;
    engine::Ref<engine::Text> characterLevelText;
    engine::Ref<engine::Text> characterCostText;
    std::string blankPartyCharacterSprite = "Kit/icon_unit";
    std::string blankPartyFamiliarSprite = "Kit/icon_album";
    std::string blankClassIconSprite = "Kit/circle";
    int partyPosition = 0;

    void Initialize(Row row, int position);
    void UpdateCharacter(Row row);
    const Row& UserCharacterGroup() const { return userCharacterGroup_; }
    // The picture's asset name: the detail icon for a unit, the battle icon for the others.
    static std::string PictureAssetName(const UserCharacterGroupEntity& row);

    engine::Task ViewDidLoad() override;

    VORNEX_PRESENTER_FIELDS(UnitCharacterPresenter, characterButton, unitImage, attackStyleImage,
                            characterLevelText, characterCostText)

private:
    using Self = engine::Ref<UnitCharacterPresenter>;
    static engine::Task TapLoop(Self self);
    void StartTapLoop();
    Row userCharacterGroup_;
    bool looping_ = false;
};

// The detail panel of a master character.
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

    VORNEX_PRESENTER_FIELDS(UnitDetailPresenter, nameText, weaponNameText, costText,
                            attackStyleImage, characterElementImageList, rarityImageObjectList)
    VORNEX_OPTIONAL_FIELDS(UnitDetailPresenter, nameText, attackStyleImage)
};

// The skill icons of a master character.
class UnitSkillIconPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(UnitSkillIconPresenter)
public:
    std::vector<engine::Ref<engine::Image>> iconSkillImageList;
    void SetSkillIconList(const MasterCharacterEntity* master);
    VORNEX_BIND_FIELDS(UnitSkillIconPresenter, iconSkillImageList)
};

// The target-element icons of an owned character's first skill, or the element icons of a
// master character.
class UnitTargetIconPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(UnitTargetIconPresenter)
public:
    std::vector<engine::Ref<engine::Image>> iconElementImageList;
    void SetElementIconList(const UserCharacterGroupEntity* row);
    void SetElementIconList(const MasterCharacterEntity* master);
    VORNEX_BIND_FIELDS(UnitTargetIconPresenter, iconElementImageList)

private:
    void HideAll();
};

// A row of element icons that grows by one copy of the template per element.
class TargetIconPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(TargetIconPresenter)
public:
    engine::Ref<engine::Node> targetIconRow;
    engine::Ref<engine::Image> targetIcon;
    void Initialize(const UserCharacterGroupEntity* row);
    VORNEX_BIND_FIELDS(TargetIconPresenter, targetIconRow, targetIcon)
};

}  // namespace Tarvik
