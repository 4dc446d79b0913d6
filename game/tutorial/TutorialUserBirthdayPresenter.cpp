/*
 * Reads a birthday from two scroll wheels, keeps the wheels within the months and the days of the
 * chosen month, and hands the date to a confirmation pop-up. The choice is stored nowhere but in
 * the wheels' content positions; month and day are worked out from them when needed. Intialize
 * must run first, as Update does nothing until started_ is set. A tap on Yes pushes the pop-up
 * with a callback into this panel, and that callback closes the pop-up and then runs the action
 * given to Intialize.
 */
#include "game/tutorial/TutorialUserBirthdayPresenter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "framework/ext/ExString.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/validation/BirthdayRules.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"
#include "game/tutorial/TutorialConfirmBirthdayPresenter.h"

namespace Tarvik {

namespace {

engine::RectTransform* ContentOf(const engine::Ref<Vornex::UI::PageScrollVertical>& wheel) {
    return wheel ? wheel->Content() : nullptr;
}

// A wheel without content reads as kPageOffset, which is page 0, so callers get the first month or
// day and need no null check.
float ContentY(const engine::Ref<Vornex::UI::PageScrollVertical>& wheel) {
    engine::RectTransform* content = ContentOf(wheel);
    return content ? content->AnchoredPosition().y : TutorialUserBirthdayPresenter::kPageOffset;
}

void SetContentY(const engine::Ref<Vornex::UI::PageScrollVertical>& wheel, float y) {
    engine::RectTransform* content = ContentOf(wheel);
    if (!content) return;
    engine::Vector2 position = content->AnchoredPosition();
    position.y = y;
    content->SetAnchoredPosition(position);
}

int PageAt(float y) {
    using P = TutorialUserBirthdayPresenter;
    return static_cast<int>(std::lround((y - P::kPageOffset) / P::kPageStep));
}

float YOf(int page) {
    using P = TutorialUserBirthdayPresenter;
    return static_cast<float>(page) * P::kPageStep + P::kPageOffset;
}

}  // namespace

// The wheels' rules are the profile's too: one implementation of them.
int TutorialUserBirthdayPresenter::LastDayPage(int monthPage) {
    return BirthdayRules::LastDayPage(monthPage);
}

std::string TutorialUserBirthdayPresenter::BirthdayText(int month, int day) {
    return BirthdayRules::BirthdayText(month, day);
}

bool TutorialUserBirthdayPresenter::IsImpossible(const std::string& birthday) {
    return BirthdayRules::IsRefused(birthday);
}

void TutorialUserBirthdayPresenter::Intialize(Action didProfileBirthdayApi) {
    SetFieldsFromSceneNodes();
    // Each wheel scrolls its child "content", on which page p sits at p * 50 + 25.
    for (auto* wheel : {pageScrollMonth.Get(), pageScrollDay.Get()}) {
        if (!wheel) continue;
        // The wheels' own limits are the months and days, applied each frame.
        wheel->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        // A wheel that already has its content is left as it is, so a repeated Intialize does not
        // search the nodes again.
        if (wheel->Content()) continue;
        for (engine::Node* child : wheel->GetNode()->Descendants(false))
            if (child->Name() == "content") {
                wheel->SetContent(child->GetComponent<engine::RectTransform>());
                break;
            }
        wheel->SetHorizontal(false);
    }
    // A drag's release settles the wheel on the page nearest its stop.
    for (auto* wheel : {pageScrollMonth.Get(), pageScrollDay.Get()})
        if (wheel) wheel->SetPages(kPageStep, kPageOffset);
    // Keeps a repeated Intialize from subscribing the button again. The flag also lets Update
    // through, so it has to be set before the call at the end.
    if (!started_) {
        started_ = true;
        SubscribeButtonLoop(&TutorialUserBirthdayPresenter::OnClickYesButton);
    }
    didProfileBirthdayApi_ = std::move(didProfileBirthdayApi);
    // After the limits no month page is -1, so the Update below sees a change and sets the day
    // nodes even if the month wheel has not moved since an earlier call.
    watchedMonth_ = -1;
    Update();
}

int TutorialUserBirthdayPresenter::MonthPage() const {
    return PageAt(ContentY(pageScrollMonth));
}

int TutorialUserBirthdayPresenter::DayPage() const {
    return PageAt(ContentY(pageScrollDay));
}

void TutorialUserBirthdayPresenter::SetMonthPage(int page) {
    SetContentY(pageScrollMonth, YOf(page));
}

void TutorialUserBirthdayPresenter::SetDayPage(int page) {
    SetContentY(pageScrollDay, YOf(page));
}

void TutorialUserBirthdayPresenter::Update() {
    if (!started_) return;
    // The limits come first so that the month compared below lies within 0 to 11. ChangeDay then
    // runs only when the page differs from the last one seen, not on each frame.
    ApplyLimits();
    const int month = MonthPage();
    if (month != watchedMonth_) {
        watchedMonth_ = month;
        ChangeDay(month);
    }
}

void TutorialUserBirthdayPresenter::ApplyLimits() {
    const float month = ContentY(pageScrollMonth);
    // Page 11 is December, at 11 * 50 + 25 = 575.
    if (month >= YOf(11))
        SetContentY(pageScrollMonth, YOf(11));
    else if (month < kPageOffset)
        SetContentY(pageScrollMonth, kPageOffset);
    const float day = ContentY(pageScrollDay);
    // Read after the month is clamped, so LastDayPage is asked about a page from 0 to 11. For
    // February the last page is 27, and the day wheel stops at 27 * 50 + 25 = 1375.
    const int last = LastDayPage(MonthPage());
    if (day < kPageOffset)
        SetContentY(pageScrollDay, kPageOffset);
    else if (day >= YOf(last))
        SetContentY(pageScrollDay, YOf(last));
}

// Shows those of the days 29 to 31 that the month has and moves the day wheel onto a page within
// it. Pages count from 0, so day 29 needs a last page of at least 28. Going from 31 January to
// April, whose last page is 29, hides day31 and sets the wheel to min(30, 29) = 29, the 30th.
// Setting the page also centres a wheel that stood between two pages.
void TutorialUserBirthdayPresenter::ChangeDay(int monthPage) {
    const int last = LastDayPage(monthPage);
    if (engine::Node* n = day29.Get()) n->SetActive(last >= 28);
    if (engine::Node* n = day30.Get()) n->SetActive(last >= 29);
    if (engine::Node* n = day31.Get()) n->SetActive(last >= 30);
    SetDayPage(std::min(DayPage(), last));
}

engine::Task TutorialUserBirthdayPresenter::OnClickYesButton() {
    return Yes(engine::Ref(this));
}

// Static, with the panel passed as a Ref: the coroutine goes on after the call that started it,
// and the Ref can be tested after a wait where a plain this could not.
engine::Task TutorialUserBirthdayPresenter::Yes(engine::Ref<TutorialUserBirthdayPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->yesButton.Get());
    // The panel may be gone, or the button no longer a tap target, once the click animation has
    // run.
    if (!self || !IsTapTarget(self->yesButton.Get())) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    // Pages are 0-based and the text is 1-based: month page 1 and day page 4 give "0205".
    const std::string birthday = BirthdayText(self->MonthPage() + 1, self->DayPage() + 1);
    if (IsImpossible(birthday)) co_return;
    // Holds copies of the Ref and the text, as the hook runs when the pop-up loads. The callback
    // it passes on answers with an empty task if this panel has gone by then.
    auto hook = [self, birthday](Vornex::LevelData& level) -> engine::Task {
        auto* pop = level.FindPresenter<TutorialConfirmBirthdayPresenter>();
        if (!pop) return {};
        return pop->Initialize(birthday, [self]() -> engine::Task {
            return self ? self->OnClickOkBirthdayButton() : engine::Task();
        });
    };
    auto config = LevelConfigFor(LevelState::TutorialConfirmBirthdayPop);
    co_await Vornex::LevelManagerExtentions::WithPushSubLevelAsCoroutine(
        Vornex::LevelManager::OnViewDidLoad(hook), config, true);
}

// Runs on this panel: the pop-up that asks for it goes with the pop.
engine::Task TutorialUserBirthdayPresenter::OnClickOkBirthdayButton() {
    // Started but not awaited, so the pop-up gets its empty task back while the closing goes on.
    StartCoroutine(CloseAndNext(engine::Ref(this)));
    return {};
}

engine::Task TutorialUserBirthdayPresenter::CloseAndNext(
    engine::Ref<TutorialUserBirthdayPresenter> self) {
    // Copied before the wait, so running it afterwards does not touch the panel again.
    Action next = self->didProfileBirthdayApi_;
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
    if (next) co_await next();
}

}  // namespace Tarvik
