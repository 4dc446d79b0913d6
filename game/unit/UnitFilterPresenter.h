// The filter pop-up "UnitFilter": which rarities and attack styles one character list leaves
// out, and whether characters in a party come first; stored on closing when changed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/core/enums/UnitViewType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

// Holds a working copy of one view's filter. The lists record exclusions, so an empty list hides
// nothing and a full one leaves out the whole group.
class UnitFilterPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(UnitFilterPresenter)
public:
    engine::Ref<engine::Button> allSelectButton;
    engine::Ref<engine::Button> deselectButton;
    engine::Ref<engine::Button> exRareButton;
    engine::Ref<engine::Button> rareButton;
    engine::Ref<engine::Button> superRareButton;
    engine::Ref<engine::Button> ultraRareButton;
    engine::Ref<engine::Button> shortRangeButton;
    engine::Ref<engine::Button> longRangeButton;
    // The declaration order of these buttons carries no meaning; the values come from
    // RarityButtons and AttackStyleButtons.
    engine::Ref<engine::Button> deffenseButton;
    engine::Ref<engine::Button> supportButton;
    engine::Ref<engine::Button> healingButton;
    engine::Ref<engine::Button> setButton;
    engine::Ref<engine::Button> closeButton;

    // Run from the push's load hook; ends at once. A pop-up opened without it edits the
    // unit list's setting.
    engine::Task Initialize(UnitViewType unitViewType);
    engine::Task ViewDidLoad() override;

    // A reference to the live working list, which changes with later taps and may differ from what
    // is stored until the pop-up closes.
    const std::vector<std::int32_t>& CharacterRarityFilterTypeList() const {
        return characterRarityFilterTypeList;
    }
    const std::vector<std::int32_t>& AttackStyleFilterList() const { return attackStyleFilterList; }
    bool IsInPartyPriority() const { return isInPartyPriority; }
    // Whether the option shows the left-out look.
    static bool LooksLeftOut(const engine::Button* button);

    engine::Task OnClickCloseButton();
    engine::Task OnClickAllSelectButton();
    engine::Task OnClickDeselectButton();
    engine::Task OnClickExRareButton();
    engine::Task OnClickRareButton();
    engine::Task OnClickSuperRareButton();
    engine::Task OnClickUltraRareButton();
    engine::Task OnClickShortRangeButton();
    engine::Task OnClickLongRangeButton();
    engine::Task OnClickSupportButton();
    engine::Task OnClickDeffenseButton();
    engine::Task OnClickHealingButton();
    engine::Task OnClickSetButton();

    VORNEX_PRESENTER_FIELDS(UnitFilterPresenter, allSelectButton, deselectButton, exRareButton,
                            rareButton, superRareButton, ultraRareButton, shortRangeButton,
                            longRangeButton, deffenseButton, supportButton, healingButton,
                            setButton, closeButton)

private:
    using Self = engine::Ref<UnitFilterPresenter>;
    // Tells Option which of the two lists to edit, since the same number means different things in
    // each: 1 is exRareButton under Rarity and shortRangeButton under AttackStyle.
    enum class Group { Rarity, AttackStyle };
    // These coroutines are static and own a Ref, so they can notice after a wait that the
    // presenter is gone.
    static engine::Task Option(Self self, engine::Button* button, Group group, std::int32_t value);
    static engine::Task All(Self self);
    static engine::Task None(Self self);
    static engine::Task Switch(Self self);
    static engine::Task Close(Self self);

    std::vector<engine::Button*> RarityButtons() const;
    std::vector<engine::Button*> AttackStyleButtons() const;
    void ShowLeftOut(engine::Button* button, bool leftOut);
    void ShowSwitch();

    // Set on the first Initialize and never cleared; it keeps the stored values from being
    // appended twice and the buttons from being subscribed twice.
    bool initialized_ = false;
    // Selects the stored setting that is read on opening and written on closing.
    UnitViewType unitViewType = UnitViewType::Weapon;
    // Left-out rarities, 1 to 4. Values are in the order they were loaded or tapped, not sorted.
    std::vector<std::int32_t> characterRarityFilterTypeList;
    // Left-out attack styles, 1 to 5, kept in the same way.
    std::vector<std::int32_t> attackStyleFilterList;
    bool isInPartyPriority = false;
};

}  // namespace Tarvik
