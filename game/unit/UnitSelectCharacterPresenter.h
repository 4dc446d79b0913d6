// Member selection for one party slot: the candidates in the character grid, a status panel of
// the selection, OK (place it), Remove (empty the slot), the evolution switch, sort and filter.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/unit/CharacterListBuilder.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/core/enums/UnitViewType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/skeleton/SkeletonGraphicPlayer.h"
#include "game/shell/ui/views/unit/UnitCursorController.h"
#include "game/shell/ui/views/unit/UnitGridDataPresenter.h"

namespace Vornex {
// InitializeOn takes the level by reference only, so the name is enough here.
class LevelData;
}

namespace Tarvik {

// The status panel of the selected candidate: its figure in motion and its values; unknown
// values show question marks over a dark stand-in figure.
class UnitSelectView : public TarvikPresenter {
    ENGINE_COMPONENT(UnitSelectView)
public:
    static constexpr const char* kUnknownName = "??????????";
    static constexpr const char* kUnknownValue = "????";
    // The empty look's figure: the stand-in in shadow, so nobody takes it for a candidate.
    static constexpr engine::Color kUnknownFigureColor{0.18f, 0.2f, 0.28f, 0.85f};

    // These references are null until SetFieldsFromSceneNodes has run. The setters below run it
    // themselves when needed, so they can be called on a fresh panel.
    engine::Ref<engine::Text> sortNameText;
    engine::Ref<SkeletonGraphicPlayer> skeletonGraphicPlayer;
    engine::Ref<engine::Text> characterNameText;
    engine::Ref<engine::Text> weaponNameText;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> attackText;
    engine::Ref<engine::Text> attackTargetCountText;
    engine::Ref<engine::Text> attackCountText;
    engine::Ref<engine::Text> rangeText;
    engine::Ref<engine::Text> moveSpeedText;
    engine::Ref<engine::Image> attackStyleImage;
    // One image per element slot, filled from the front; slots a character doesn't need are
    // hidden.
    std::vector<engine::Ref<engine::Image>> characterElementImageList;
    // The cursor is moved into the selected grid cell, and RefreshView brings it back under this
    // panel before the rows are refilled.
    engine::Ref<UnitCursorController> unitCursorController;
    // The two sprite names aren't in the field list below and keep these values unless code sets
    // them. They are used only in the empty look.
    std::string defaultElementSprite = "Kit/circle";
    std::string defaultAttackStyleSprite = "Kit/circle";

    // Null is allowed and gives the same look as SetDefaultData.
    void SetData(const std::shared_ptr<CharacterData>& character);
    void SetDefaultData();
    void SetSortName(UnitViewType view);
    // The master id of the character whose figure stands in the panel; 0 for the empty look.
    std::int64_t FigureCharacterId() const { return figureCharacterId_; }

    VORNEX_PRESENTER_FIELDS(UnitSelectView, sortNameText, skeletonGraphicPlayer, characterNameText,
                            weaponNameText, costText, levelText, hpText, attackText,
                            attackTargetCountText, attackCountText, rangeText, moveSpeedText,
                            attackStyleImage, characterElementImageList, unitCursorController)

private:
    // Sets the colour on every call but restarts the motion only when the figure differs from the
    // one already playing.
    void ShowFigure(SkeletonDataAsset data, engine::Color color);
    std::int64_t figureCharacterId_ = 0;
};

// Holds the state of one selection: the slot, its first occupant, the candidates and the current
// choice. The party itself isn't touched until OK or Remove is tapped.
class UnitSelectCharacterPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(UnitSelectCharacterPresenter)
public:
    static constexpr const char* kEnabledSprite = "Kit/button_blue";
    static constexpr const char* kDisabledSprite = "Kit/button_grey";

    engine::Ref<UnitSelectView> unitSelectView;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Button> removeButton;
    engine::Ref<engine::Button> evolutionButton;
    engine::Ref<engine::Button> sortButton;
    engine::Ref<engine::Button> filterButton;
    engine::Ref<UnitGridDataPresenter> unitGridDataPresenter;

    // Has to run before the screen becomes active. Otherwise ViewDidActive runs it with position 0
    // and no occupant.
    engine::Task Initialize(int partyPosition, std::shared_ptr<CharacterData> characterData);
    // The slot cells' load hook for this screen.
    static engine::Task InitializeOn(Vornex::LevelData& level, int partyPosition,
                                     std::shared_ptr<CharacterData> characterData);
    // Rebuilds the candidates for the current view type, then selects the first of them, or shows
    // the empty look when there are none.
    engine::Task RefreshView() override;
    engine::Task ViewDidCreate() override;
    engine::Task ViewDidActive() override;

    // The one way to change the selection so that marks, cursor, panel and buttons agree. A null
    // cell leaves the cursor where it is.
    void UpdateView(std::shared_ptr<CharacterData> selection, engine::RectTransform* cell);
    const std::shared_ptr<CharacterData>& Selected() const { return selectedCharacterData_; }
    const CharacterDataList& Candidates() const { return characterDataList_; }
    UnitViewType ViewType() const { return unitViewType_; }
    bool EvolutionEnabledLook() const { return evolutionEnabled_; }

    VORNEX_PRESENTER_FIELDS(UnitSelectCharacterPresenter, unitSelectView, okButton, removeButton,
                            evolutionButton, sortButton, filterButton, unitGridDataPresenter)

private:
    using Self = engine::Ref<UnitSelectCharacterPresenter>;
    // Static and given a Ref, because the grid's callback may run after the presenter is gone.
    static engine::Task OnClickCharacterCell(Self self, std::shared_ptr<CharacterData> view,
                                             engine::RectTransform* cell);
    engine::Task OnClickEvolutionButton();
    engine::Task OnClickSortButton();
    engine::Task OnClickFilterButton();
    engine::Task OnClickOkButton();
    engine::Task OnClickRemoveButton();
    // Shared by sort and filter, which differ only in their button and in the level they push.
    static engine::Task PushPop(Self self, engine::Button* button, LevelState level);
    void ShowOkOrRemove();
    void SetEvolutionLook(bool enabled);

    // Set in Initialize alone, so choosing other candidates doesn't change what counts as the
    // slot's occupant. 0 means the slot was empty.
    std::int64_t defaultMasterCharacterId_ = 0;
    // The occupant at first; after a refill, one of the objects in characterDataList_, so marking
    // it also marks the list's entry.
    std::shared_ptr<CharacterData> selectedCharacterData_;
    CharacterDataList characterDataList_;
    UnitViewType unitViewType_ = UnitViewType::Weapon;
    int partyPosition_ = 0;
    bool evolutionEnabled_ = false;
    // Set by Initialize and cleared by the first activation, which does the waiting refill.
    bool refreshPending_ = false;
    bool initialized_ = false;
};

}  // namespace Tarvik
