/*
 * Runs the frame shared by the screens: header, back button and help buttons. Visibility follows
 * the main level's state name through subscriptions made once in ViewDidLoad, each of which acts
 * just on a change. The back button first offers the press to a handler on the scene's nodes and
 * otherwise pops the front level, with the event system off meanwhile. Other code can also hide,
 * grey out or fade the frame directly, and those calls do not inform the subscriptions.
 */
#include "game/shell/levels/common/CommonPresenter.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ext/ExSceneNode.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "framework/trigger/ExTrigger.h"
#include "game/shell/core/enums/GameExplanationType.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/levels/common/MainLevelState.h"
#include "game/shell/ui/presenter/IBackButtonHandler.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"
#include "game/tutorial/TutorialFastPopupPresenter.h"

namespace Tarvik {

namespace {

// Screens that show neither the header nor the back button. A state found in neither this list nor
// the next one counts as an ordinary screen and gets the header, so a new full-screen level has to
// be added here.
constexpr std::array<LevelState, 17> kNothingShown = {
    LevelState::AlbumPreview,        LevelState::Battle,
    LevelState::BattleContinuePopup, LevelState::BattlePausePopup,
    LevelState::BattleResult,        LevelState::BattleRetirePopup,
    LevelState::CommonAgeGroupPopup, LevelState::CommonGem,
    LevelState::GachaResult,         LevelState::GachaResult10,
    LevelState::GachaResultTop,      LevelState::HomePresentboxFirstTime,
    LevelState::LoginBonus,          LevelState::LoginBonusPopup,
    LevelState::OtherWebView,        LevelState::ScenarioFirstTime,
    LevelState::TutorialMovie};
// Screens that lose the header but keep the back button: HeaderVisible tests this list,
// BackButtonVisible does not.
constexpr std::array<LevelState, 4> kBackOnly = {LevelState::CommonTitleMenuPop,
                                                 LevelState::CommonTitleMigrationPop,
                                                 LevelState::Notice, LevelState::Title};

// States arrive as names, not enum values, so each listed value is turned into its name and
// compared as text, case included.
template <std::size_t N>
bool In(const std::array<LevelState, N>& states, const std::string& state) {
    return std::any_of(states.begin(), states.end(),
                       [&](LevelState s) { return ToString(s) == state; });
}

bool Is(const std::string& state, LevelState s) {
    return ToString(s) == state;
}

// Applies a visibility only when it flips.
auto OnFlip(std::function<void(bool)> apply) {
    // The last value sits behind a shared pointer so that copies of the callback share one memory
    // and the call operator can stay const. It starts at -1, equal to neither false nor true, so
    // the first visibility is applied. For true, true, false, `apply` runs twice.
    return [apply = std::move(apply), last = std::make_shared<int>(-1)](bool visible) {
        if (*last == static_cast<int>(visible)) return;
        *last = static_cast<int>(visible);
        apply(visible);
    };
}

}  // namespace

// Title gives false here and true for the back button, Battle gives false for both, and Quest
// gives true for both.
bool CommonPresenter::HeaderVisible(const std::string& state) {
    return !In(kNothingShown, state) && !In(kBackOnly, state);
}

// Home is the one state that shows the header without a back button, as there is nothing beneath
// it to return to.
bool CommonPresenter::BackButtonVisible(const std::string& state) {
    return !In(kNothingShown, state) && !Is(state, LevelState::Home);
}

engine::Task CommonPresenter::ViewDidLoad() {
    // The fields must be bound first: the header set-up, the visibility rules and the button loops
    // below all read them.
    SetFieldsFromSceneNodes();
    if (headerPresenter) headerPresenter->Initialize();
    SetBackButtonEnable();
    SetHeaderEnalbe();
    SetHelpButton();
    SubscribeButtonLoop(&CommonPresenter::OnClickBackButton);
    SubscribeButtonLoop(&CommonPresenter::OnClickHelpHomeButton);
    SubscribeButtonLoop(&CommonPresenter::OnClickHelpButton);
    return {};
}

void CommonPresenter::SetHeaderEnalbe() {
    engine::Ref<CommonPresenter> self(this);
    MainLevelState::Observe(this)
        .Select(&HeaderVisible)
        .Subscribe(OnFlip([self](bool visible) {
            if (!self) return;
            if (self->headerPresenter)
                Vornex::ExSceneNode::SafeSetActive(self->headerPresenter->GetNode(), visible);
            // The bar goes with its contents: it sorts over the screens, a battle included.
            Vornex::ExSceneNode::SafeSetActive(self->headerTitle.Get(), visible);
        }))
        .AddTo(this);
}

void CommonPresenter::SetBackButtonEnable() {
    engine::Ref<CommonPresenter> self(this);
    MainLevelState::Observe(this)
        .Select(&BackButtonVisible)
        .Subscribe(OnFlip([self](bool visible) {
            if (self) Vornex::ExSceneNode::SafeSetActive(self->buttonBack.Get(), visible);
        }))
        .AddTo(this);
}

void CommonPresenter::SetHelpButton() {
    engine::Ref<CommonPresenter> self(this);
    MainLevelState::Observe(this)
        .Subscribe([self, last = std::make_shared<std::string>("\x01")](const std::string& state) {
            if (!self || *last == state) return;
            *last = state;
            if (self->tutorialHomeButton)
                Vornex::ExSceneNode::SafeSetActive(self->tutorialHomeButton->GetNode(),
                                                   Is(state, LevelState::Home));
            if (self->tutorialCommonButton)
                Vornex::ExSceneNode::SafeSetActive(self->tutorialCommonButton->GetNode(),
                                                   Is(state, LevelState::Quest));
        })
        .AddTo(this);
}

engine::Task CommonPresenter::OnClickBackButton() {
    return Back(engine::Ref(this));
}

engine::Task CommonPresenter::Back(engine::Ref<CommonPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->backButton.Get());
    // The presenter may have gone while the tap was awaited, so it is tested before its button is
    // read.
    if (!self || !IsTapTarget(self->backButton.Get())) co_return;
    co_await BackRoutine(self);
}

// Goes back from code, without a tap: it joins the routine after the click wait and the target
// test, so sound, handlers and popping behave as for the button.
engine::Task CommonPresenter::BackProcess() {
    return BackRoutine(engine::Ref(this));
}

engine::Task CommonPresenter::BackRoutine(engine::Ref<CommonPresenter> self) {
    // Input is off while going back, so a second tap cannot start another return on top of this
    // one. Each way out of the routine has to switch it on again, or the client stops responding
    // to taps.
    Vornex::LevelManager::SetActiveEventSystem(false);
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeCancel001));
    auto handlers = Vornex::ExSceneNode::FindObjectsOfInterfaceAsComponent<IBackButtonHandler>();
    // A pop-up in front serves the button itself: a handler of the screen under it (still
    // active) would leave it, and what the pop-up holds, behind.
    if (Vornex::LevelManager::SubLevelCount() > 0) {
        Vornex::LevelData* front = Vornex::LevelManager::ForefrontLevel();
        engine::Node* view = front ? front->View() : nullptr;
        // Keeps the handlers that sit on the front level's view or below it. If there is no front
        // level or it has no view, all are removed and the press falls through to the pop below.
        std::erase_if(handlers, [view](engine::Component* c) {
            return !view || (c->GetNode() != view && !c->GetNode()->IsChildOf(view));
        });
    }
    if (!handlers.empty()) {
        // One node answers the press, the first one found, but each enabled handler component on
        // it is started.
        for (engine::Component* c : handlers.front()->GetNode()->Components())
            if (auto* handler = dynamic_cast<IBackButtonHandler*>(c); handler && c->Enabled())
                self->StartCoroutine(handler->OnClickBackButton());
        // The handlers are started, not awaited: input returns after a fixed pause, whether or not
        // they have finished by then.
        co_await engine::WaitForSeconds(kWaitBackButtonSeconds);
        Vornex::LevelManager::SetActiveEventSystem(true);
        co_return;
    }
    // Without a handler the front level is popped, except on Home, where the press just plays the
    // sound and restores input.
    if (!Is(Vornex::LevelManager::CurrentStateName(), LevelState::Home))
        co_await Vornex::LevelManager::PopForefrontLevelAsCoroutine(true);
    Vornex::LevelManager::SetActiveEventSystem(true);
}

engine::Task CommonPresenter::OnClickHelpHomeButton() {
    return Help(engine::Ref(this), true);
}

engine::Task CommonPresenter::OnClickHelpButton() {
    return Help(engine::Ref(this), false);
}

engine::Task CommonPresenter::Help(engine::Ref<CommonPresenter> self, bool home) {
    engine::Button* button =
        home ? self->tutorialHomeButton.Get() : self->tutorialCommonButton.Get();
    // The screen shows one help button or none: a hidden one waits to be shown rather than
    // failing to start its click wait again every frame.
    engine::Ref<engine::Button> held(button);
    // A button that was never bound or has been destroyed also ends the wait, since the Ref is
    // then empty; the check that follows leaves before the button is used. Without the first half
    // of the test, a lost button would be dereferenced here.
    auto shown = [held] { return !held || held->GetNode()->ActiveInHierarchy(); };
    co_await engine::WaitUntil(shown);
    if (!self || !held) co_return;
    auto click = Vornex::ExTrigger::OnClickAsCoroutine(button);
    co_await click;
    if (!self || !IsTapTarget(button)) co_return;
    GameExplanationType type = home ? GameExplanationType::Home : GameExplanationType::QuestTop;
    // The page type is captured by value and handed over when the pop-up's view loads, so the
    // callback must be registered before the push. A level without that presenter gets an empty
    // task.
    auto& manager = Vornex::LevelManager::OnViewDidLoad([type](Vornex::LevelData& level) {
        auto* pop = level.FindPresenter<TutorialFastPopupPresenter>();
        return pop ? pop->Initialize(type, nullptr) : engine::Task();
    });
    // The push is awaited, unlike the header's stamina pop-up, so this handler does not end before
    // the push has completed.
    co_await Vornex::LevelManagerExtentions::WithPushSubLevelAsCoroutine(
        manager, LevelConfigFor(LevelState::TutorialFastPopup), true);
}

// Sets the nodes directly, past the memory of the visibility rules. Hidden here on Quest, they
// stay hidden on a move to Shop, because the rule sees true both times; they follow the screens
// again at the next real flip. The header bar's own node is not touched.
void CommonPresenter::SetEnableBackButtonAndHeader(bool enable) {
    Vornex::ExSceneNode::SafeSetActive(buttonBack.Get(), enable);
    if (headerPresenter) Vornex::ExSceneNode::SafeSetActive(headerPresenter->GetNode(), enable);
}

void CommonPresenter::SetGrayoutHeader(bool active) {
    Vornex::ExSceneNode::SafeSetActive(headerBlock.Get(), active);
    if (!headerTitle) return;
    // 102/255 is 0.4, so grey-out multiplies to 40 percent brightness at full opacity. Turning it
    // off sets plain white rather than a remembered colour, so a colour given to the bar elsewhere
    // is not restored.
    engine::Color tint = active ? engine::Color{102 / 255.0f, 102 / 255.0f, 102 / 255.0f, 1}
                                : engine::Color::White();
    if (auto* image = headerTitle->GetComponent<engine::Image>()) image->SetColor(tint);
    // Only the first label found under the bar is tinted; further labels keep their colour.
    auto labels = headerTitle->GetComponentsInChildren<engine::Text>(true);
    if (!labels.empty()) labels.front()->SetColor(tint);
}

void CommonPresenter::SetGrayoutBackButton(bool active) {
    Vornex::ExSceneNode::SafeSetActive(buttonBackBlock.Get(), active);
}

void CommonPresenter::SetGrayoutCommonView(bool active) {
    SetGrayoutHeader(active);
    SetGrayoutBackButton(active);
}

void CommonPresenter::PlayHeaderAndBackFadeOut(float duration) {
    PlayFade(0, duration);
}

void CommonPresenter::PlayHeaderAndBackFadeIn(float duration) {
    PlayFade(1, duration);
}

void CommonPresenter::PlayFade(float to, float duration) {
    if (!canvasGroup) return;
    // A running fade is stopped before the next starts, otherwise two tweens would write the same
    // alpha in opposite directions.
    if (currentPlayTween) {
        currentPlayTween->Kill(false);
        currentPlayTween.reset();
    }
    // The tween's callbacks hold their own Ref to the group instead of this presenter, and test it
    // on each use, so a group destroyed during a fade is skipped.
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    currentPlayTween = engine::Tweens::To([group] { return group ? group->Alpha() : 0.0f; },
                                          [group](float alpha) {
                                              if (group) group->SetAlpha(alpha);
                                          },
                                          to, duration, group.Get());
    // Touches are cut when a fade-out starts but return only when a fade-in completes, so the
    // buttons cannot be pressed while they are partly transparent. A fade-in stopped by a new
    // fade-out therefore need not have turned them on.
    if (to <= 0)
        currentPlayTween->OnStart([group] {
            if (group) group->SetBlocksRaycasts(false);
        });
    else
        currentPlayTween->OnComplete([group] {
            if (group) group->SetBlocksRaycasts(true);
        });
}

}  // namespace Tarvik
