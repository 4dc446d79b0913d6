// One party slot: a character's icon, style, level and cost, or its position's blank; a tap opens
// member selection, a long tap the character's detail screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Vornex {
class LevelData;
}

namespace Tarvik {

class CharacterData;
class UserCharacterGroupEntity;

// Positions 0 to 4 hold units, 5 to 9 familiars and artifacts.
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
    // The level and cost captions' plate: an empty slot has no level or cost to caption.
    engine::Ref<engine::Node> costPlate;
    std::string blankPartyCharacterSprite = "Kit/icon_unit";
    std::string blankPartyFamiliarSprite = "Kit/icon_album";
    int partyPosition = 0;

    void Initialize(Row row, int position);
    void UpdateCharacter(Row row);
    const Row& UserCharacterGroup() const { return userCharacterGroup_; }
    // The picture's asset name: the detail icon for a unit, the battle icon for the others.
    static std::string PictureAssetName(const UserCharacterGroupEntity& row);

    engine::Task ViewDidLoad() override;

    VORNEX_PRESENTER_FIELDS(UnitCharacterPresenter, characterButton, unitImage, attackStyleImage,
                            characterLevelText, characterCostText, costPlate)
    VORNEX_OPTIONAL_FIELDS(UnitCharacterPresenter, costPlate)

private:
    using Self = engine::Ref<UnitCharacterPresenter>;
    engine::Task OnClickCharacterButton();
    void StartTapLoop();
    Row userCharacterGroup_;
    bool looping_ = false;
};

}  // namespace Tarvik
