/*
 * Follows a client run frame by frame, reporting each new settled screen, quitting at the goal
 * screen and, when asked, tapping onward through a scripted input. Update drives it all: a
 * scenario's tap surface is served first, then the settled screen's name is checked against the
 * goal, then TapThrough looks for something to tap. The free functions choose the node to tap and
 * leave the tapping to the watcher. Taps from either path share one frame limit, nextTapFrame_,
 * and wait until the input is idle, so they do not pile up on a screen that is still reacting.
 */
#include "app/RunWatcher.h"

#include <iostream>
#include <type_traits>

#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelManager.h"
#include "game/assets/DownloadPopPresenter.h"
#include "game/assets/DownloadPresenter.h"
#include "game/battle_screen/BattleIconController.h"
#include "game/battle_screen/BattlePresenter.h"
#include "game/battle_screen/BattleSlotController.h"
#include "game/battle_screen/result/BattleResultPresenter.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/gacha/GachaResultTopPresenter.h"
#include "game/gacha/result/GachaResultGetCharacterPhasePresenter.h"
#include "game/gacha/result/GachaResultTenPresenter.h"
#include "game/gacha/result/GachaStateProcessor.h"
#include "game/profile/CommonUserAgreementPresenter.h"
#include "game/scenario/StoryPresenter.h"
#include "game/shell/levels/title/TitlePresenter.h"
#include "game/tutorial/TutorialConfirmBirthdayPresenter.h"
#include "game/tutorial/TutorialFastPopupPresenter.h"
#include "game/tutorial/TutorialScenarioPresenter.h"
#include "game/tutorial/TutorialUserPresenter.h"

namespace tarvik_app {

namespace {

// Frames to leave between taps, half a second at 60 frames per second; a tap at frame 100 holds
// the next back until frame 130.
constexpr int kTapPauseFrames = 30;

// Keeps the order in which the search yields the dialogs; Describe and TapDialog take the last
// entry as the one on top.
std::vector<Vornex::AlertDialog*> OpenDialogs() {
    std::vector<Vornex::AlertDialog*> open;
    for (Vornex::AlertDialog* d : engine::FindObjectsOfType<Vornex::AlertDialog>())
        if (!d->HasDismissed()) open.push_back(d);
    return open;
}

// An unset reference counts as not shown, so callers need no null check of their own. A node is
// asked directly, a component through the node it sits on.
template <class C>
bool Shown(const engine::Ref<C>& part) {
    if constexpr (std::is_same_v<C, engine::Node>)
        return part && part->ActiveInHierarchy();
    else
        return part && part->GetNode()->ActiveInHierarchy();
}

}  // namespace

// A scenario plays in its own scene, whatever the screen stack shows.
engine::Node* StoryTapSurface() {
    for (Tarvik::StoryPresenter* story : engine::FindObjectsOfType<Tarvik::StoryPresenter>())
        if (Shown(story->tapSurface)) return story->tapSurface.Get();
    return nullptr;
}

// Looks at the result list first, then the character reveal, then the skips held by the processor.
// A presenter whose buttons are all hidden does not end the search; the next kind is tried.
engine::Node* GachaPerformanceTarget() {
    for (auto* list : engine::FindObjectsOfType<Tarvik::GachaResultTenPresenter>()) {
        if (Shown(list->nextButton)) return list->nextButton->GetNode();
        // The final list: back to the draw's screen.
        if (Shown(list->gachaButton)) return list->gachaButton->GetNode();
    }
    for (auto* reveal :
         engine::FindObjectsOfType<Tarvik::GachaResultGetCharacterPhasePresenter>()) {
        if (Shown(reveal->skipButton)) return reveal->skipButton->GetNode();
        if (Shown(reveal->screenSkipButton)) return reveal->screenSkipButton->GetNode();
    }
    // The processor may be null, and such a presenter is passed over. The list holds addresses, so
    // the references are read in place, opening skip first.
    for (auto* top : engine::FindObjectsOfType<Tarvik::GachaResultTopPresenter>())
        if (Tarvik::GachaStateProcessor* processor = top->Processor())
            for (auto* skip : {&processor->openingSkipButton, &processor->revealSkipButton,
                               &processor->screenSkipButton})
                if (Shown(*skip)) return (*skip)->GetNode();
    return nullptr;
}

namespace {

// The tutorial battle's answers: each commentary line tapped on, auto turned on, a unit
// summoned whenever one is ready (the commentary waits for a summon by tap), the result's
// phases tapped through and its Next.
engine::Node* TutorialBattleTarget(Vornex::LevelData* front) {
    // Only the tutorial's battles: the tour plays the others by its own moves.
    auto account = Tarvik::UserBasicInfoRepository::GetCurrentUser();
    if (!account || !account->IsTutorialState()) return nullptr;
    // While the commentary presenter is there it decides alone: with its button hidden the answer
    // is null, and the battle behind it gets no tap.
    if (auto* commentary = front->FindPresenter<Tarvik::TutorialScenarioPresenter>())
        return Shown(commentary->screenInputButton) ? commentary->screenInputButton->GetNode()
                                                    : nullptr;
    if (auto* result = front->FindPresenter<Tarvik::BattleResultPresenter>()) {
        // Next is tapped in the phase that waits for it; in the other phases the tap goes to the
        // touch trigger that moves the result on.
        if (result->CurrentPhase() == Tarvik::BattleResultPresenter::Phase::WaitNextAction)
            return Shown(result->nextButton) ? result->nextButton->GetNode() : nullptr;
        return Shown(result->touchTrigger) ? result->touchTrigger->GetNode() : nullptr;
    }
    auto* battle = front->FindPresenter<Tarvik::BattlePresenter>();
    // No battle control is tapped once the battle has ended or while a tutorial sequence is
    // running.
    if (!battle || battle->HasEnded() || battle->TutorialSequenceRunning()) return nullptr;
    Tarvik::BattleSlotController* bar = battle->battleSlotController.Get();
    if (!bar) return nullptr;
    // Auto comes before summons; once it is on, this check fails and later calls go on to the
    // units.
    if (!bar->IsBotOn() && Shown(battle->buttonAuto)) return battle->buttonAuto->GetNode();
    // Slots 0 to 9 are tried in order, and the first ready, visible unit wins. Empty slots come
    // back null and are skipped.
    for (std::size_t i = 0; i < 10; ++i)
        if (Tarvik::BattleIconController* unit = bar->Icon(i);
            unit && unit->GetBattleIconState() == Tarvik::BattleIconState::Ready &&
            unit->GetNode()->ActiveInHierarchy())
            return unit->GetNode();
    return nullptr;
}

// The tutorial's answers: the wheels' default birthday, the default name, each scenario line
// tapped on, the draw's result closed.
}  // namespace

// Goes from the most specific presenter to the most general. Help pages and the birthday
// confirmation end the search even when their button is hidden, whereas the user screen and the
// battle fall through to the draw's performance when they offer nothing. The caller passes a level
// that is not null.
engine::Node* TutorialTapTarget(Vornex::LevelData* front) {
    // Home's help pages on its first visit: read and closed.
    if (auto* help = front->FindPresenter<Tarvik::TutorialFastPopupPresenter>())
        return Shown(help->closeButton) ? help->closeButton->GetNode() : nullptr;
    if (auto* pop = front->FindPresenter<Tarvik::TutorialConfirmBirthdayPresenter>())
        return Shown(pop->okButton) ? pop->okButton->GetNode() : nullptr;
    if (auto* user = front->FindPresenter<Tarvik::TutorialUserPresenter>()) {
        // Birthday and name belong to the same screen, so whichever button is visible tells which
        // step is on; the birthday is asked first.
        if (auto* birthday = user->tutorialUserBirthdayPresenter.Get();
            birthday && Shown(birthday->yesButton))
            return birthday->yesButton->GetNode();
        if (auto* name = user->tutorialUserNamePresenter.Get(); name && Shown(name->okButton))
            return name->okButton->GetNode();
    }
    if (engine::Node* battle = TutorialBattleTarget(front)) return battle;
    return GachaPerformanceTarget();
}

namespace {

std::string TextOf(const engine::Ref<engine::Text>& text) {
    return text ? text->GetText() : std::string();
}

}  // namespace

// The input is borrowed, so it has to outlive the watcher's updates. With null the watcher still
// reports screens and stops at the goal, but does not tap.
void RunWatcher::Configure(RunGoal goal, engine::ScriptedInput* input) {
    goal_ = std::move(goal);
    input_ = input;
}

// Uses the existing manager, and counts a missing or unstarted one as not settled. An empty state
// name is also refused, so Update does not report a nameless screen.
bool RunWatcher::ScreenSettled() {
    auto* manager = Vornex::LevelManager::ExistingInstance();
    if (!manager || !manager->IsStarted() || Vornex::LevelManager::IsTransitioningLevel())
        return false;
    if (Vornex::FadeManager::IsFading()) return false;
    return !Vornex::LevelManager::CurrentStateName().empty();
}

void RunWatcher::Update() {
    if (reached_) return;
    // Runs ahead of the settled check because a story can be on while the screen stack is not.
    // While its surface shows, Update returns here on both branches, so neither the screen name
    // nor the goal is looked at.
    if (goal_.tapThrough && goal_.tapTutorial && input_ && input_->IsIdle())
        if (engine::Node* line = StoryTapSurface()) {
            std::int64_t frame = engine::Runtime::Get().GetClock().frameCount;
            if (frame < nextTapFrame_) return;
            input_->Tap(*line);
            nextTapFrame_ = frame + kTapPauseFrames;
            return;
        }
    if (!ScreenSettled()) return;
    std::string shown = Vornex::LevelManager::CurrentStateName();
    // Update sees the same name frame after frame; comparing with the last one prints a line per
    // change.
    if (shown != lastShown_) {
        lastShown_ = shown;
        std::cout << "screen: " << shown << std::endl;
    }
    // Without a goal screen this is skipped and the run goes on. Setting reached_ makes later
    // updates return at once, so Quit is called a single time.
    if (goal_.until && shown == *goal_.until) {
        reached_ = true;
        engine::Application::Quit();
        return;
    }
    if (goal_.tapThrough) TapThrough();
}

// Reads the last reported name, not the current one, so a screen that had not settled is not named
// here.
std::string RunWatcher::Describe() const {
    std::string text = "last screen \"" + lastShown_ + "\"";
    auto open = OpenDialogs();
    if (!open.empty())
        text += ", open dialog \"" + TextOf(open.back()->titleText) + "\": \"" +
                TextOf(open.back()->messageText) + "\"";
    return text;
}

// The download's completion dialog is answered; any other dialog is left for the person
// running the client.
bool RunWatcher::TapDialog() {
    // True means a dialog is open, whether or not it was tapped, and tells TapThrough to leave the
    // screen beneath alone.
    auto open = OpenDialogs();
    if (open.empty()) return false;
    Vornex::AlertDialog* top = open.back();
    if (TextOf(top->messageText) != Tarvik::DownloadPresenter::kCompletedMessage) return true;
    const Vornex::AlertDialog::ButtonInfo* positive = nullptr;
    // The button with the highest Id is taken as the positive one: of Ids 1 and 2 it picks 2.
    // Entries without a button are skipped, and on equal Ids the first stays.
    for (const auto& info : top->ButtonInfoList())
        if (info.Button && (!positive || info.Id > positive->Id)) positive = &info;
    if (!positive) return true;
    input_->Wait(1).Tap(*positive->Button->GetNode());
    return true;
}

void RunWatcher::TapThrough() {
    if (!input_ || !input_->IsIdle()) return;
    std::int64_t frame = engine::Runtime::Get().GetClock().frameCount;
    if (frame < nextTapFrame_) return;
    // The pause is set for a dialog left unanswered as well, so it is looked at again after 30
    // frames instead of on each one.
    if (TapDialog()) {
        nextTapFrame_ = frame + kTapPauseFrames;
        return;
    }
    if (!Vornex::LevelManager::GetActiveEventSystem()) return;
    Vornex::LevelData* front = Vornex::LevelManager::ForefrontLevel();
    if (!front) return;
    engine::Button* target = nullptr;
    // The first presenter found settles the matter. A title still in its startup leaves target
    // null, so nothing is tapped and the tutorial is not tried either; a later update asks again.
    if (auto* terms = front->FindPresenter<Tarvik::CommonUserAgreementPresenter>()) {
        target = terms->yesButton.Get();
    } else if (auto* pop = front->FindPresenter<Tarvik::DownloadPopPresenter>()) {
        target = pop->allButton.Get();
    } else if (auto* title = front->FindPresenter<Tarvik::TitlePresenter>()) {
        if (!title->IsRunningStartup()) target = title->startButton.Get();
    } else if (engine::Node* step = goal_.tapTutorial ? TutorialTapTarget(front) : nullptr) {
        input_->Tap(*step);
        nextTapFrame_ = frame + kTapPauseFrames;
        return;
    }
    if (!target) return;
    // A view without a layout gets the button a place and a graphic to tap.
    engine::Node* node = target->GetNode();
    // Adds what a tap needs to hit: a 150 by 80 rectangle, an image, and a raycaster on the view's
    // root if it has none. A button that already has a graphic is left as it is.
    if (!node->GetComponent<engine::Graphic>()) {
        auto* rect = node->GetOrAddComponent<engine::RectTransform>();
        rect->SetSizeDelta({150, 80});
        node->AddComponent<engine::Image>();
        if (engine::Node* root = front->View();
            root && !root->GetComponent<engine::GraphicRaycaster>())
            root->AddComponent<engine::GraphicRaycaster>();
    }
    input_->Tap(*node);
    nextTapFrame_ = frame + kTapPauseFrames;
}

}  // namespace tarvik_app
