// "CommonAgeGroupPopup": the age bracket asked before the first gem purchase, sent to the
// server, then on into the gem shop.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shop/AgeGroup.h"

namespace Tarvik {

class CommonAgeGroupPopupPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(CommonAgeGroupPopupPresenter)
public:
    static constexpr const char* kTitle = "年齢確認";

    CommonAgeGroupPopupPresenter() = default;
    CommonAgeGroupPopupPresenter(const CommonAgeGroupPopupPresenter& other)
        : TarvikPresenter(other),
          ageGroupButton1(other.ageGroupButton1),
          ageGroupButton2(other.ageGroupButton2),
          ageGroupButton3(other.ageGroupButton3),
          closeButton(other.closeButton),
          totalFreeCurrencyText(other.totalFreeCurrencyText),
          totalPaidCurrencyText(other.totalPaidCurrencyText) {}
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(ageGroupButton1);
        map.Remap(ageGroupButton2);
        map.Remap(ageGroupButton3);
        map.Remap(closeButton);
        map.Remap(totalFreeCurrencyText);
        map.Remap(totalPaidCurrencyText);
    }

    engine::Ref<engine::Button> ageGroupButton1;
    engine::Ref<engine::Button> ageGroupButton2;
    engine::Ref<engine::Button> ageGroupButton3;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> totalFreeCurrencyText;
    engine::Ref<engine::Text> totalPaidCurrencyText;

    engine::Task ViewDidLoad() override;
    engine::Task ViewDidCreate() override;

    // The bracket of the button pressed, told by which button it is; none for any other.
    std::optional<AgeGroup> AgeGroupOf(const engine::Button* pressed) const;
    // The confirmation of a bracket.
    static std::string ConfirmMessage(AgeGroup group);

    engine::Task OnClickAgeGroupButton1() { return Choose(engine::Ref(this), ageGroupButton1); }
    engine::Task OnClickAgeGroupButton2() { return Choose(engine::Ref(this), ageGroupButton2); }
    engine::Task OnClickAgeGroupButton3() { return Choose(engine::Ref(this), ageGroupButton3); }
    engine::Task OnClickCloseButton();

    VORNEX_PRESENTER_FIELDS(CommonAgeGroupPopupPresenter, ageGroupButton1, ageGroupButton2,
                            ageGroupButton3, closeButton, totalFreeCurrencyText,
                            totalPaidCurrencyText)

private:
    // One bracket choice after a press of `button`; one choice runs at a time.
    static engine::Task Choose(engine::Ref<CommonAgeGroupPopupPresenter> self,
                               engine::Ref<engine::Button> button);
    static engine::Task Close(engine::Ref<CommonAgeGroupPopupPresenter> self);

    bool bound_ = false;
    bool choosing_ = false;
};

}  // namespace Tarvik
