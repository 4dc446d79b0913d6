/*
 * Keeps the chosen month and day in the scroll positions of two wheels: a page is worked out from
 * the content's y, and setting a page moves the content. Update clamps the month first, then
 * switches the day rows when the month has changed, then holds the day within that month. Yes
 * builds the birthday text from the two pages and sends it, and a successful call closes the pop.
 * Pages count from 0, months and days from 1.
 */
#include "game/profile/userinfo/PlayerInfoBirthdayPresenter.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/ui/RectTransform.h"
#include "framework/screens/LevelManager.h"
#include "game/api/profile/SetProfileBirthdayHttpClient.h"
#include "game/shell/ui/validation/BirthdayRules.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

using Wheel = engine::Ref<Vornex::UI::PageScrollVertical>;
using P = PlayerInfoBirthdayPresenter;

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// A missing wheel or content gives kPageOffset, which PageAt reads as page 0, so it counts as the
// first month or day.
float ContentY(const Wheel& wheel) {
    engine::RectTransform* content = wheel ? wheel->Content() : nullptr;
    return content ? content->AnchoredPosition().y : P::kPageOffset;
}

void SetContentY(const Wheel& wheel, float y) {
    engine::RectTransform* content = wheel ? wheel->Content() : nullptr;
    if (!content) return;
    engine::Vector2 position = content->AnchoredPosition();
    position.y = y;
    content->SetAnchoredPosition(position);
}

// Rounds to the nearest page: y 85 gives 60 / 50 = 1.2, so page 1. Halves round away from zero, so
// y 0 gives -0.5 and page -1; results outside the range are left to the clamps in Update.
int PageAt(float y) {
    return static_cast<int>(std::lround((y - P::kPageOffset) / P::kPageStep));
}

float YOf(int page) {
    return static_cast<float>(page) * P::kPageStep + P::kPageOffset;
}

}  // namespace

engine::Task PlayerInfoBirthdayPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    for (auto* wheel : {pageScrollMonth.Get(), pageScrollDay.Get()}) {
        if (!wheel) continue;
        // The wheel does not stop at its ends by itself; Update brings it back within its pages.
        wheel->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        wheel->SetHorizontal(false);
        // A content already set is kept; otherwise the first descendant named "content" is used.
        if (!wheel->Content())
            for (engine::Node* child : wheel->GetNode()->Descendants(false))
                if (child->Name() == "content") {
                    wheel->SetContent(child->GetComponent<engine::RectTransform>());
                    break;
                }
        wheel->SetPages(kPageStep, kPageOffset);
    }
    SetMonthPage(0);
    SetDayPage(0);
    SubscribeButtonLoop(&PlayerInfoBirthdayPresenter::WaitForClickOfYesButton);
    SubscribeButtonLoop(&PlayerInfoBirthdayPresenter::OnClickNoButton);
    // Update does nothing until this is set, so it cannot work on wheels that have no content or
    // pages yet. The direct call below then applies the day rows at once: watchedMonth_ starts at
    // -1, which differs from page 0.
    started_ = true;
    Update();
    return {};
}

void PlayerInfoBirthdayPresenter::Update() {
    if (!started_) return;
    // A wheel dragged past its ends settles back on its first or last page.
    SetMonthPage(std::clamp(MonthPage(), 0, 11));
    // Read again after the clamp, so the day rules get a page from 0 to 11 even while the wheel is
    // dragged beyond its ends.
    const int month = MonthPage();
    if (month != watchedMonth_) {
        watchedMonth_ = month;
        ChangeDay(month);
    } else {
        SetDayPage(std::clamp(DayPage(), 0, BirthdayRules::LastDayPage(month)));
    }
}

void PlayerInfoBirthdayPresenter::ChangeDay(int monthPage) {
    // The last page is one less than the number of days. A value of 29 shows rows 29 and 30 and
    // hides 31, and a day wheel standing on page 30 (the 31st) moves back to page 29.
    const int last = BirthdayRules::LastDayPage(monthPage);
    if (engine::Node* n = day29.Get()) n->SetActive(last >= 28);
    if (engine::Node* n = day30.Get()) n->SetActive(last >= 29);
    if (engine::Node* n = day31.Get()) n->SetActive(last >= 30);
    SetDayPage(std::clamp(DayPage(), 0, last));
}

int PlayerInfoBirthdayPresenter::MonthPage() const {
    return PageAt(ContentY(pageScrollMonth));
}
int PlayerInfoBirthdayPresenter::DayPage() const {
    return PageAt(ContentY(pageScrollDay));
}
void PlayerInfoBirthdayPresenter::SetMonthPage(int page) {
    // Moves the content only when the page differs. Update calls this each frame, and writing
    // every time would pin a wheel to its page and undo a drag in progress: at y 85 with page 1
    // wanted, the content stays at 85 and is not pulled to 75.
    if (MonthPage() != page) SetContentY(pageScrollMonth, YOf(page));
}
void PlayerInfoBirthdayPresenter::SetDayPage(int page) {
    if (DayPage() != page) SetContentY(pageScrollDay, YOf(page));
}

std::string PlayerInfoBirthdayPresenter::ComposedBirthday() const {
    // Pages 1 and 13 stand for month 2 and day 14, giving "0214".
    return BirthdayRules::BirthdayText(MonthPage() + 1, DayPage() + 1);
}

engine::Task PlayerInfoBirthdayPresenter::WaitForClickOfYesButton() {
    return Yes(Self(this));
}
engine::Task PlayerInfoBirthdayPresenter::OnClickNoButton() {
    return No(Self(this));
}

engine::Task PlayerInfoBirthdayPresenter::Yes(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->yesButton.Get());
    if (!self || !IsTapTarget(self->yesButton.Get())) co_return;
    Play(SoundNameEnum::SeOpen001);
    // The wheels are read after the click animation, so a turn made during it still counts.
    const std::string birthday = self->ComposedBirthday();
    // A day the month lacks (the wheel not yet settled) sends nothing and says nothing.
    if (BirthdayRules::IsRefused(birthday)) co_return;
    auto client = std::make_shared<SetProfileBirthdayHttpClient>(birthday);
    TarvikHttpClient::Callback onSuccess = [](std::shared_ptr<ApiCallWait>) -> engine::Task {
        Vornex::LevelManager::PopSubLevel();
        return {};
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task PlayerInfoBirthdayPresenter::No(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->noButton.Get());
    if (!self || !IsTapTarget(self->noButton.Get())) co_return;
    Play(SoundNameEnum::SeClose001);
    Vornex::LevelManager::PopSubLevel();
}

}  // namespace Tarvik
