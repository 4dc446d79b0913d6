// The birthday panel of "TutorialUser": a month wheel and a day wheel whose limits follow the
// month, and the Yes button that opens the confirmation pop-up.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "framework/ui/PageScrollVertical.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class TutorialUserBirthdayPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(TutorialUserBirthdayPresenter)
public:
    using Action = std::function<engine::Task()>;
    // A page's centre on the wheel's content: page p at p * kPageStep + kPageOffset.
    static constexpr float kPageStep = 50.0f;
    static constexpr float kPageOffset = 25.0f;

    engine::Ref<engine::Button> yesButton;
    engine::Ref<Vornex::UI::PageScrollVertical> pageScrollMonth;
    engine::Ref<Vornex::UI::PageScrollVertical> pageScrollDay;
    engine::Ref<engine::Node> day29;
    engine::Ref<engine::Node> day30;
    engine::Ref<engine::Node> day31;

    TutorialUserBirthdayPresenter() = default;
    TutorialUserBirthdayPresenter(const TutorialUserBirthdayPresenter& other)
        : TarvikPresenter(other) {}

    void Intialize(Action didProfileBirthdayApi);
    void Update() override;
    // Closes the pop-up, then runs the container's action.
    engine::Task OnClickOkBirthdayButton();

    // 0-based pages read from the wheels' content positions.
    int MonthPage() const;
    int DayPage() const;
    void SetMonthPage(int page);
    void SetDayPage(int page);
    void ChangeDay(int monthPage);

    // The last day page of a month page (February always has 28 days).
    static int LastDayPage(int monthPage);
    // "MMDD" of the 1-based month and day.
    static std::string BirthdayText(int month, int day);
    // A date no calendar has (the per-frame limit may not have caught up yet).
    static bool IsImpossible(const std::string& birthday);

    VORNEX_PRESENTER_FIELDS(TutorialUserBirthdayPresenter, yesButton, pageScrollMonth,
                            pageScrollDay, day29, day30, day31)

private:
    engine::Task OnClickYesButton();
    static engine::Task Yes(engine::Ref<TutorialUserBirthdayPresenter> self);
    void ApplyLimits();
    static engine::Task CloseAndNext(engine::Ref<TutorialUserBirthdayPresenter> self);

    Action didProfileBirthdayApi_;
    bool started_ = false;
    int watchedMonth_ = -1;
};

}  // namespace Tarvik
