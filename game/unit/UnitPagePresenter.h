// One party page of the unit screen: ten slots, the party's name and spell, and the
// auto-formation, reset, spell and name buttons, all over the editing copy.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/unit/UnitCharacterPresenter.h"
#include "game/unit/UnitRecommend.h"

namespace Tarvik {

class UnitPagePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(UnitPagePresenter)
public:
    static constexpr const char* kResetTitle = "編成リセット";
    static constexpr const char* kResetMessage = "編成をリセットします\nよろしいですか？";
    static constexpr const char* kNoSpellSprite = "Kit/icon_spell";

    std::vector<engine::Ref<UnitCharacterPresenter>> unitCharacterPresenter;
    engine::Ref<engine::Button> partyNameButton;
    engine::Ref<engine::Text> partyNameText;
    engine::Ref<engine::Button> recommendButton;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Button> spellButton;

    void Initialize();
    void UpdateView();
    engine::Task ViewDidActive() override;
    engine::Task RefreshView() override;
    // The auto-formation's Yes: all ten slots of the shown party replaced.
    engine::Task ReflectReccomend(UnitRecommend::Proposal proposal);

    VORNEX_PRESENTER_FIELDS(UnitPagePresenter, unitCharacterPresenter, partyNameButton,
                            partyNameText, recommendButton, resetButton, spellButton)

private:
    using Self = engine::Ref<UnitPagePresenter>;
    engine::Task OnClickSpellButton();
    engine::Task OnClickPartyNameButton();
    engine::Task OnClickRecommendedButton();
    engine::Task OnClickResetButton();
    void ShowNameAndSpell();
    bool looping_ = false;
};

}  // namespace Tarvik
