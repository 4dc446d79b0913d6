// The shop's pop-ups the header and the purchase flow open; least versions that close.
#pragma once

#include <string>

#include "game/shell/presenter/ClosablePopupPresenter.h"

namespace Tarvik {

// "CommonGem": the gem shop.
class CommonGemPresenter : public ClosablePopupPresenter {
    ENGINE_COMPONENT(CommonGemPresenter)
};

// "CommonAgeGroupPopup": the age-group question before a first purchase.
class CommonAgeGroupPopupPresenter : public ClosablePopupPresenter {
    ENGINE_COMPONENT(CommonAgeGroupPopupPresenter)
};

// "CommonStaminaPop": stamina recovery by an item or gems.
class CommonStaminaRecoverPresenter : public ClosablePopupPresenter {
    ENGINE_COMPONENT(CommonStaminaRecoverPresenter)
public:
    static constexpr const char* kStaminaShortage = "スタミナが不足しています\n\n";

    // Ends at once; the title and the question follow where the pop-up was opened from.
    engine::Task Initialize(bool fromStaminaButton);
    // Pushes the pop-up over the current screen (what lies below is switched off).
    static void Push(bool fromStaminaButton);
    const std::string& Title() const { return title_; }
    const std::string& Question() const { return question_; }

private:
    std::string title_;
    std::string question_;
};

}  // namespace Tarvik
