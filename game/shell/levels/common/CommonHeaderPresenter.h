// The header of every screen after login: rank, experience, gems, stamina, screen title, and
// the stamina, gem, other and home buttons.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class UserBasicInfoEntity;
class UserItemEntity;

class CommonHeaderPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(CommonHeaderPresenter)
public:
    static constexpr const char* kStaminaFullMessage = "スタミナが上限に達しています";

    engine::Ref<engine::Node> title;
    engine::Ref<engine::Text> titleName;
    engine::Ref<engine::Node> rank;
    engine::Ref<engine::Text> userRankText;
    engine::Ref<engine::Text> userExpText;
    engine::Ref<engine::Text> userCurrencyText;
    engine::Ref<engine::Text> userStaminaText;
    engine::Ref<engine::Image> userStaminaImage;
    engine::Ref<engine::Text> userStaminaTimeText;
    engine::Ref<engine::Button> staminaAddButton;
    engine::Ref<engine::Button> currencyAddButton;
    engine::Ref<engine::Button> otherButton;
    engine::Ref<engine::Button> homeButton;

    // Once, from the common level's set-up: the bindings, the home rule and the title.
    void Initialize();
    void SetUserData();
    engine::Task ViewDidLoad() override;

    engine::Task OnClickStaminaAddButton();
    engine::Task OnClickCurrencyAddButton();
    engine::Task OnClickOtherButton();
    engine::Task OnClickHomeButton();

    VORNEX_PRESENTER_FIELDS(CommonHeaderPresenter, title, titleName, rank, userRankText,
                            userExpText, userCurrencyText, userStaminaText, userStaminaImage,
                            userStaminaTimeText, staminaAddButton, currencyAddButton, otherButton,
                            homeButton)

private:
    void SetText(const engine::Ref<engine::Text>& label, const std::string& text);
    static engine::Task StaminaAdd(engine::Ref<CommonHeaderPresenter> self);
    static engine::Task CurrencyAdd(engine::Ref<CommonHeaderPresenter> self);
    static engine::Task Other(engine::Ref<CommonHeaderPresenter> self);
    static engine::Task Home(engine::Ref<CommonHeaderPresenter> self);

    // The rows captured at set-up; the tables update them in place.
    std::shared_ptr<UserBasicInfoEntity> user_;
    std::shared_ptr<UserItemEntity> experience_;
    bool initialized_ = false;
};

}  // namespace Tarvik
