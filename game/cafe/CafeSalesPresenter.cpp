/*
 * Drives the sales top, which sends the player on according to the outing's state. On appearing,
 * it either waits to play the departure, when the start pop-up has just begun an outing, or runs
 * Route, which opens the working or result screen, or stays put before an outing. The departure
 * itself starts in ViewDidDisplay and ends by opening the working screen. Taps lead to the
 * category choice or the dress-up screen, and Back undoes the choice or leaves for the café. The
 * sequences are static coroutines on a weak handle, tested again after waits before the presenter
 * is used.
 */
#include "game/cafe/CafeSalesPresenter.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "framework/random/ExRandom.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/cafe/CafeSalesTime.h"
#include "game/cafe/result/CafeHeader.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterCafeStaffRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

bool Is(const std::string& name, LevelState state) {
    return name == ToString(state);
}

// The stack has ended the sequence that is running (a push cannot start inside another).
engine::Task StackSettled() {
    auto moving = [] { return Vornex::LevelManager::IsTransitioningLevel(); };
    co_await engine::WaitWhile(moving);
    // One frame more after the flag clears, so the caller does not push in the very frame in which
    // the transition ended.
    co_await engine::NextFrame();
}

}  // namespace

// Gives the share of the level's required experience: 30 of 120 gives 0.25. A level without a
// staff row, or one that requires nothing, counts as full, which also avoids a division by zero.
float CafeSalesPresenter::GaugeValue(std::int32_t salesLevel, std::int32_t salesExperience) {
    auto staff = MasterCafeStaffRepository::FindByLevel(salesLevel);
    if (!staff || staff->Experience() <= 0) return 1;
    const float value =
        static_cast<float>(salesExperience) / static_cast<float>(staff->Experience());
    return std::isfinite(value) ? value : 1;
}

engine::Task CafeSalesPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    LocalUserSettingReository::UpdateWatchCompletedAnimation(false);
    auto user = UserBasicInfoRepository::GetCurrentUser();
    const std::int32_t level = user ? user->SalesLevel() : 0;
    // Without a user the label reads 0 and the gauge is empty, unlike a missing staff row, which
    // fills it.
    const float fill = user ? GaugeValue(level, user->SalesExperience()) : 0;
    if (GageController* gauge = gageController.Get()) {
        // The gauge's two bars are its children of those names.
        for (std::size_t i = 0; i < gauge->GetNode()->ChildCount(); ++i) {
            engine::Node* child = gauge->GetNode()->GetChild(i);
            if (child->Name() == "main_gage")
                gauge->MainGage = engine::Ref<engine::Image>(child->GetComponent<engine::Image>());
            if (child->Name() == "sub_gage")
                gauge->SubGage = engine::Ref<engine::Image>(child->GetComponent<engine::Image>());
        }
        // Both bars must be found before a value is set, so a scene with a renamed child fails at
        // load with a clear message.
        if (!gauge->MainGage || !gauge->SubGage)
            throw std::runtime_error("CafeSalesTop: the gauge lacks its bars");
        gauge->SetMainGageValue(fill);
        gauge->SetSubGageValue(fill);
    }
    if (engine::Text* label = salesLevelText.Get()) label->SetText(std::to_string(level));
    if (engine::Button* dress = dressUpButton.Get();
        dress && !LevelConfigFor(LevelState::CafeSalesDressUp))
        dress->GetNode()->SetActive(false);
    SubscribeButtonLoop(&CafeSalesPresenter::WaitForClickOfSalesButton);
    SubscribeButtonLoop(&CafeSalesPresenter::WaitForClickOfDressUpButton);
    return {};
}

// ViewWillAppear and ViewDidDisplay both ask this, the first to hold back Route and the second to
// start the departure. They need the same answer, or both sequences or neither would run.
bool CafeSalesPresenter::JustStarted() {
    // The start pop-up was on top, and it left an outing running (a stack reset from the
    // pop-up, or a start that did not take, plays no departure).
    if (!Is(Vornex::LevelManager::BeforeStateName(), LevelState::CafeSalesStartPopup)) return false;
    auto user = UserBasicInfoRepository::GetCurrentUser();
    return CafeSalesTime::State(user.get()) == CafeSalesState::Working;
}

engine::Task CafeSalesPresenter::ViewWillActive() {
    Play(SoundNameEnum::BgmSales001);
    return {};
}

engine::Task CafeSalesPresenter::ViewWillAppear() {
    SetFieldsFromSceneNodes();
    if (JustStarted()) {
        // Faded out for the departure; PlayBusGoAnimation fades it in again at its end.
        header_.FadeOut();
        return {};
    }
    // An earlier route may still be waiting for the stack; left running, it would push a second
    // screen.
    if (route_.IsRunning()) route_.Stop();
    route_ = StartCoroutine(Route(Self(this)));
    return {};
}

// Opens the screen that fits the outing. The state is read once, before the wait, so the screen
// pushed matches the figures already hidden for it.
engine::Task CafeSalesPresenter::Route(Self self) {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    const CafeSalesState state = CafeSalesTime::State(user.get());
    if (state == CafeSalesState::Before) co_return;
    // Done before the first wait, so the bus is already gone while the stack settles.
    if (state == CafeSalesState::Working) self->BusGone();
    co_await StackSettled();
    if (!self) co_return;
    const LevelState next = state == CafeSalesState::Working ? LevelState::CafeSalesWorking
                                                             : LevelState::CafeSalesResult;
    auto config = LevelConfigFor(next);
    if (!config) {
        engine::Log::Warning("cafe: no screen " + std::string(ToString(next)) + " to open");
        co_return;
    }
    co_await Vornex::LevelManager::PushSubLevelAsCoroutine(config, false);
}

engine::Task CafeSalesPresenter::ViewWillUnload() {
    // Restores the header in case the screen is unloaded between a fade-out and its fade-in.
    header_.Restore();
    return {};
}

engine::Task CafeSalesPresenter::ViewDidDisplay() {
    // The running check keeps a repeated display from starting a second departure over the first.
    if (JustStarted() && !bus_.IsRunning()) bus_ = StartCoroutine(PlayBusGoAnimation(Self(this)));
    return {};
}

namespace {
// What the animator moves, out of sight once it has gone.
void HideFigures(engine::Animator* animator) {
    // Only the children are switched off; the animator's own node stays active and can play again.
    engine::Node* node = animator ? animator->GetNode() : nullptr;
    for (std::size_t i = 0; node && i < node->ChildCount(); ++i)
        node->GetChild(i)->SetActive(false);
}
}  // namespace

// Sets the scene as it stands after a departure. Route uses it to skip the animation, and
// PlayBusGoAnimation to finish it.
void CafeSalesPresenter::BusGone() {
    if (auto* bus = busAnimator.Get()) bus->Play("Bus_Go", 0, 1);
    if (auto* idols = charactersAnimator.Get()) idols->Play("Unit_Go_Move", 0, 1);
    HideFigures(busAnimator.Get());
    HideFigures(charactersAnimator.Get());
}

// Judges by the first child, which HideFigures switches off. Without an animator or without
// children the answer is false.
bool CafeSalesPresenter::IsBusGone() const {
    engine::Node* bus = busAnimator ? busAnimator->GetNode() : nullptr;
    return bus && bus->ChildCount() > 0 && !bus->GetChild(0)->ActiveSelf();
}

// The parameter refers to a field of the presenter, so it is read only before the wait; afterwards
// the presenter may be gone. A missing animator or a length of zero returns without waiting.
engine::Task CafeSalesPresenter::WaitState(const engine::Ref<engine::Animator>& animator) {
    const float length = animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0;
    if (length > 0) co_await engine::WaitForSeconds(length);
}

// Plays the departure in order: the figures board with a voice line, the bus and figures drive
// off, a short pause follows, and then the working screen is pushed.
engine::Task CafeSalesPresenter::PlayBusGoAnimation(Self self) {
    if (auto* idols = self->charactersAnimator.Get()) idols->Play("Unit_Go_Ride", 0, 0);
    // The draw indexes kBusVoices directly, so the argument has to change together with the size
    // of that table.
    const int draw = Vornex::ExRandom::Range(9);
    Play(kBusVoices[draw]);
    co_await engine::NextFrame();
    if (!self) co_return;
    co_await WaitState(self->charactersAnimator);
    if (!self) co_return;
    if (auto* bus = self->busAnimator.Get()) bus->Play("Bus_Go", 0, 0);
    if (auto* idols = self->charactersAnimator.Get()) idols->Play("Unit_Go_Move", 0, 0);
    co_await engine::NextFrame();
    if (!self) co_return;
    Play(SoundNameEnum::SeSales003);
    co_await WaitState(self->busAnimator);
    if (!self) co_return;
    co_await engine::WaitForSeconds(kAfterBusSeconds);
    if (!self) co_return;
    // The figures are hidden before the header returns and the next screen opens, so they do not
    // reappear when that screen is closed.
    self->BusGone();
    self->header_.FadeIn();
    // This sequence starts from a display hook, so the stack may still be in a transition when it
    // gets here.
    co_await StackSettled();
    if (!self) co_return;
    co_await Vornex::LevelManager::PushSubLevelAsCoroutine(
        LevelConfigFor(LevelState::CafeSalesWorking), true);
}

// The button also needs a registered dress-up screen, so asking for it to be shown can still leave
// it hidden. The object beside it follows the argument alone.
void CafeSalesPresenter::ShowDressUp(bool shown) {
    if (engine::Button* dress = dressUpButton.Get())
        dress->GetNode()->SetActive(shown && LevelConfigFor(LevelState::CafeSalesDressUp));
    if (engine::Node* object = dressUpObject.Get()) object->SetActive(shown);
}

engine::Task CafeSalesPresenter::WaitForClickOfSalesButton() {
    return OpenChoice(Self(this));
}

// Clears the top for the category choice: header out, background to "Bg_Select", dress-up hidden,
// then the header back and the choice pushed. Back reverses these steps, so a change here needs
// its counterpart there.
engine::Task CafeSalesPresenter::OpenChoice(Self self) {
    engine::Button* button = self->salesButton.Get();
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    self->header_.FadeOut();
    if (auto* bg = self->bgAnimator.Get()) bg->Play("Bg_Select", 0, 0);
    self->ShowDressUp(false);
    co_await WaitState(self->bgAnimator);
    if (!self) co_return;
    self->header_.FadeIn();
    co_await Vornex::LevelManager::PushSubLevelAsCoroutine(
        LevelConfigFor(LevelState::CafeSalesSelectCategory), true);
}

engine::Task CafeSalesPresenter::WaitForClickOfDressUpButton() {
    return OpenDressUp(Self(this));
}

engine::Task CafeSalesPresenter::OpenDressUp(Self self) {
    engine::Button* button = self->dressUpButton.Get();
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    auto config = LevelConfigFor(LevelState::CafeSalesDressUp);
    if (config) co_await Vornex::LevelManager::PushSubLevelAsCoroutine(config, false);
}

engine::Task CafeSalesPresenter::OnClickBackButton() {
    return Back(Self(this));
}

// Lets a caller without a handle to the sales top use its back rule. With no such presenter alive,
// it returns an empty task and nothing is popped.
engine::Task CafeSalesPresenter::BackFromAbove() {
    auto tops = engine::FindObjectsOfType<CafeSalesPresenter>();
    return tops.empty() ? engine::Task() : Back(Self(tops.front()));
}

// Decides by the name of the state on top of the stack, not by which presenter was asked. The
// place choice closes only itself, and the category choice also restores the sales top.
engine::Task CafeSalesPresenter::Back(Self self) {
    const std::string current = Vornex::LevelManager::CurrentStateName();
    if (Is(current, LevelState::CafeSalesSelectPlace)) {
        co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
        co_return;
    }
    if (Is(current, LevelState::CafeSalesSelectCategory)) {
        co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
        // The pop takes time, so the handle is tested before the header and background are
        // touched.
        if (!self) co_return;
        self->header_.FadeOut();
        if (auto* bg = self->bgAnimator.Get()) bg->Play("Bg_UnSelect", 0, 0);
        self->ShowDressUp(true);
        co_await WaitState(self->bgAnimator);
        if (!self) co_return;
        self->header_.FadeIn();
        co_return;
    }
    // The sales top itself and whatever lies over it (the working screen, the start pop-up,
    // the result): back to the café top.
    co_await Vornex::LevelManager::PopLevelAsCoroutine(true);
}

}  // namespace Tarvik
