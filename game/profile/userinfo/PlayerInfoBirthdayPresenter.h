// The birthday pop "UserInfoBirthDay": a month wheel and a day wheel whose last days follow the
// month; Yes sends the birthday, No closes. No screen of the game opens it.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "framework/ui/PageScrollVertical.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class PlayerInfoBirthdayPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(PlayerInfoBirthdayPresenter)
public:
    // Page p of a wheel sits at p * kPageStep + kPageOffset on its content.
    static constexpr float kPageStep = 50.0f;
    static constexpr float kPageOffset = 25.0f;

    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    engine::Ref<Vornex::UI::PageScrollVertical> pageScrollMonth;
    engine::Ref<Vornex::UI::PageScrollVertical> pageScrollDay;
    // The day rows 29, 30 and 31.
    engine::Ref<engine::Node> day29;
    engine::Ref<engine::Node> day30;
    engine::Ref<engine::Node> day31;

    PlayerInfoBirthdayPresenter() = default;
    PlayerInfoBirthdayPresenter(const PlayerInfoBirthdayPresenter& other)
        : TarvikPresenter(other) {}

    engine::Task ViewDidLoad() override;
    // The month's days: rows 29 to 31 shown or hidden and the day kept within them.
    void ChangeDay(int monthPage);
    int MonthPage() const;
    int DayPage() const;
    void SetMonthPage(int page);
    void SetDayPage(int page);
    // "MMDD" of the wheels now.
    std::string ComposedBirthday() const;

    engine::Task WaitForClickOfYesButton();
    engine::Task OnClickNoButton();

    VORNEX_PRESENTER_FIELDS(PlayerInfoBirthdayPresenter, yesButton, noButton, pageScrollMonth,
                            pageScrollDay, day29, day30, day31)

protected:
    // The month wheel is read each frame; a new month re-applies its days.
    void Update() override;

private:
    using Self = engine::Ref<PlayerInfoBirthdayPresenter>;
    static engine::Task Yes(Self self);
    static engine::Task No(Self self);
    int watchedMonth_ = -1;
    bool started_ = false;
};

}  // namespace Tarvik
