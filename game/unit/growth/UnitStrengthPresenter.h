// Strengthening: level-ups bought with held experience, shown at once and sent per character
// kind ("StrengthenWeapon" / "StrengthenFamiliar") when the player leaves the view or the
// screen; an artifact reaching level 10 is sent at once.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/unit/CharacterListBuilder.h"
#include "game/shell/core/enums/UnitViewType.h"
#include "game/shell/ui/presenter/IBackButtonHandler.h"
#include "game/shell/ui/presenter/NormalButtonChanger.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/unit/UnitGridDataPresenter.h"
#include "game/unit/growth/UnitStrengthView.h"

namespace Tarvik {

class ApiCallWait;
class StrengthenHttpClient;

class UnitStrengthPresenter : public TarvikPresenter,
                              public IBackButtonHandler,
                              public IHomeButtonHandler {
    ENGINE_COMPONENT(UnitStrengthPresenter)
public:
    static constexpr const char* kEvolutionTitle = "確 認";
    static constexpr const char* kEvolutionMessage = "式神が変化可能になりました";
    static constexpr std::int32_t kArtifactSendLevel = 10;

    engine::Ref<UnitStrengthView> unitStrengthView;
    engine::Ref<engine::Button> unitButton;
    engine::Ref<engine::Button> familiarButton;
    engine::Ref<engine::Button> growthButton;
    engine::Ref<engine::Button> evolutionButton;
    engine::Ref<engine::Button> sortButton;
    engine::Ref<engine::Button> filterButton;
    engine::Ref<NormalButtonChanger> growthButtonNormalButtonChanger;
    engine::Ref<NormalButtonChanger> evolutionButtonNormalButtonChanger;
    engine::Ref<UnitGridDataPresenter> unitGridDataPresenter;

    engine::Task ViewDidLoad() override;
    engine::Task RefreshView() override;
    engine::Task ViewDidDisplay() override;
    engine::Task ViewWillUnload() override;
    engine::Task OnClickBackButton() override;
    engine::Task OnClickHomeButton() override;

    UnitViewType ViewType() const { return unitViewType_; }
    std::int64_t HoldExperience() const { return holdExperience_; }
    const std::shared_ptr<CharacterData>& Selected() const { return selectedCharacterData_; }
    const CharacterDataList& List() const { return characterDataList_; }
    bool GrowthEnabled() const;
    bool EvolutionEnabled() const;

    void UpdateView(std::shared_ptr<CharacterData> character, engine::RectTransform* cell);
    // The request for the pending level-ups of the view shown, or none.
    std::shared_ptr<StrengthenHttpClient> ExecuteStrengthApi() const;

    engine::Task OnClickUnitButton();
    engine::Task OnClickFamiliarButton();
    engine::Task OnClickGrowthButton();
    engine::Task OnClickEvolutionButton();
    engine::Task OnClickSortButton();
    engine::Task OnClickFilterButton();

    VORNEX_PRESENTER_FIELDS(UnitStrengthPresenter, unitStrengthView, unitButton, familiarButton,
                            growthButton, evolutionButton, sortButton, filterButton,
                            growthButtonNormalButtonChanger, evolutionButtonNormalButtonChanger,
                            unitGridDataPresenter)

private:
    using Self = engine::Ref<UnitStrengthPresenter>;
    static engine::Task Tab(Self self, engine::Button* button, UnitViewType view);
    static engine::Task Growth(Self self);
    static engine::Task Evolution(Self self);
    static engine::Task PopUp(Self self, engine::Button* button, bool sort);
    static engine::Task LongClick(Self self, std::shared_ptr<CharacterData> character);
    static engine::Task Back(Self self);
    static engine::Task Home(Self self);
    // Sends what is pending in the view shown; `sent` tells whether the screen may go on
    // (nothing pending counts as sent).
    static engine::Task SendPending(Self self, std::shared_ptr<bool> sent);
    // A refused request: the entries it carried go back to the levels the server holds and
    // their cost back to the held experience.
    void RevertRefused(const std::vector<std::shared_ptr<CharacterData>>& entries);
    static engine::Task OnSuccessEvolutionApi(Self self, std::shared_ptr<CharacterData> artifact);
    // Selection cleared, the tab looks and the evolution button for the view, then a refresh.
    static engine::Task ResetForView(Self self);
    // The first entry of the list selected, its cell under the cursor (none when empty).
    void SelectFirst(engine::RectTransform* cell);
    void SetButtons();
    void RedrawSelected();

    UnitViewType unitViewType_ = UnitViewType::Weapon;
    std::shared_ptr<CharacterData> selectedCharacterData_;
    CharacterDataList characterDataList_;
    std::int64_t holdExperience_ = 0;
};

}  // namespace Tarvik
