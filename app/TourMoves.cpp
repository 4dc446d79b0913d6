/*
 * Supplies the building blocks of the tour's steps: taps, dialog answers, waits for a screen,
 * notes and checks, each returned as a TourMove whose poll function is called again until it says
 * Done or Fail. A poll never blocks; it keeps its place in the TourContext, with phase telling
 * whether a tap was made and frames or counter measuring waits. Input goes through context.input,
 * and a move that tapped waits for it to be idle before ending. Nodes and dialogs are looked up
 * again on later polls instead of being kept, as screens may be torn down in between.
 */
#include "app/TourMoves.h"

#include <algorithm>
#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"

#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/component/FieldBinding.h"
#include "framework/ext/ExString.h"
#include "framework/screens/FadeManager.h"
#include "game/scenario/ScenarioPlayerPresenter.h"
#include "game/shell/levels/common/CommonHeaderPresenter.h"
#include "game/shell/levels/common/CommonPresenter.h"

namespace tarvik_app::tour {

namespace {

// How many polls in a row a state must hold before it is trusted; one poll that breaks it starts
// the count again.
constexpr int kStableFrames = 5;
// Frames of standing input before a tap that moved nothing is made again.
constexpr int kRetapFrames = 600;
// Dialogs with this title are left alone by Answer and AnswerTop, yet they still count as open, so
// Settled stays false while one stands.
constexpr const char* kRetryTitle = "リトライ";

std::string TextOf(const engine::Ref<engine::Text>& text) {
    return text ? text->GetText() : std::string();
}

// Returns the first active match, comparing names after BindingCamelName and without regard to
// case. A missing level or view gives null, which callers treat as not shown.
engine::Node* FindNamed(Vornex::LevelData* level, const std::string& name) {
    if (!level || !level->View()) return nullptr;
    for (engine::Node* d : level->View()->Descendants(false))
        if (d->ActiveInHierarchy() &&
            Vornex::EqualsIgnoreCase(Vornex::BindingCamelName(d->Name()), name))
            return d;
    return nullptr;
}

// The topmost graphic under the node's centre, when it is not the node or inside it.
engine::Node* CoveredBy(engine::Node& node) {
    // Hits are sorted with the event system's own comparer, so the front one is what a real tap
    // would reach. A label inside a button counts as the button itself. No hit at all also gives
    // null, so null means that no cover was found, not that the node is hit.
    std::vector<engine::RaycastResult> hits;
    engine::GraphicRaycaster::RaycastAll(engine::ScriptedInput::ScreenPointOf(node), hits);
    if (hits.empty()) return nullptr;
    std::sort(hits.begin(), hits.end(), &engine::EventSystem::RaycastComparer);
    engine::Node* top = hits.front().node.Get();
    return top && top != &node && !top->IsChildOf(&node) ? top : nullptr;
}

// Taps a node once input is ready, then waits for the tap to play out.
MoveResult TapWhenReady(TourContext& context, engine::Node* node, std::string& why) {
    // The node is needed only in phase 0. Callers pass null afterwards, because the tap may
    // already have closed the screen the node was on.
    if (context.phase == 0) {
        if (!node || !InputReady(context)) return MoveResult::Wait;
        if (engine::Node* cover = CoveredBy(*node)) {
            why = "covered by \"" + cover->Name() + "\"";
            return MoveResult::Wait;
        }
        context.input->Tap(*node);
        context.phase = 1;
        return MoveResult::Wait;
    }
    return context.input->IsIdle() ? MoveResult::Done : MoveResult::Wait;
}

// Why a tap waits, for the report of one that never came.
std::string Blocked(const TourContext& context, engine::Node* node) {
    // Gives the first reason that applies, in this order, so a missing node is named before a
    // running fade. The last text is left for when nothing here holds the tap back.
    if (!node) return "not shown";
    if (!Vornex::LevelManager::GetActiveEventSystem()) return "input off";
    if (!context.input->IsIdle()) return "input queued";
    if (Vornex::LevelManager::IsTransitioningLevel()) return "a transition runs";
    if (Vornex::FadeManager::IsFading()) return "a fade runs";
    if (!engine::FindObjectsOfType<Vornex::AlertDialog>().empty()) return "a dialog stands";
    return "tapped, no answer";
}

}  // namespace

// A dismissed dialog playing its close still takes taps with its blocker.
bool InputReady(const TourContext& context) {
    // Looks for any AlertDialog at all, including dismissed ones that OpenDialogs leaves out, so
    // input counts as ready only once the closing dialog's object is gone.
    return Vornex::LevelManager::GetActiveEventSystem() && context.input->IsIdle() &&
           !Vornex::LevelManager::IsTransitioningLevel() && !Vornex::FadeManager::IsFading() &&
           engine::FindObjectsOfType<Vornex::AlertDialog>().empty();
}

bool TapIfReady(TourContext& context, engine::Node* node) {
    // Tries once and keeps no state. True means a tap was queued; on false the caller should leave
    // its own state as it is and ask again on a later poll.
    if (!node || !node->ActiveInHierarchy() || !InputReady(context) || CoveredBy(*node))
        return false;
    context.input->Tap(*node);
    return true;
}

engine::Node* ShownNode(engine::Button* button) {
    return button && button->GetNode()->ActiveInHierarchy() ? button->GetNode() : nullptr;
}

bool AnswerTop(TourContext& context, int buttonId) {
    auto open = OpenDialogs();
    std::erase_if(open, [](auto* d) { return IsRetryDialog(*d); });
    // Does not use InputReady, which is false whenever a dialog exists. Resetting frames here
    // makes each dialog wait its own stable polls.
    if (open.empty() || !context.input->IsIdle()) {
        context.frames = 0;
        return false;
    }
    if (++context.frames < kStableFrames) return false;
    const auto& buttons = open.back()->ButtonInfoList();
    // With 0 the first usable button is tapped. Otherwise the id must match, except that a lone
    // button is taken whatever its id, so a notice with one button can be closed by a call asking
    // for Yes.
    for (const auto& info : buttons)
        if (info.Button && (buttonId == 0 || info.Id == buttonId || buttons.size() == 1)) {
            context.input->Tap(*info.Button->GetNode());
            context.frames = 0;
            return true;
        }
    return false;
}

std::vector<Vornex::AlertDialog*> OpenDialogs() {
    std::vector<Vornex::AlertDialog*> open;
    // Keeps the order in which the dialogs are found, and callers take the last one as the top, so
    // a change of order here would change which dialog is answered.
    for (Vornex::AlertDialog* d : engine::FindObjectsOfType<Vornex::AlertDialog>())
        if (!d->HasDismissed()) open.push_back(d);
    return open;
}

std::string Describe(const Vornex::AlertDialog& dialog) {
    return "\"" + TextOf(dialog.titleText) + "\": \"" + TextOf(dialog.messageText) + "\"";
}

bool TitledOneOf(const Vornex::AlertDialog& dialog,
                 std::initializer_list<std::string_view> titles) {
    // Titles must match exactly and in full; an empty list gives false.
    const std::string title = TextOf(dialog.titleText);
    for (std::string_view t : titles)
        if (title == t) return true;
    return false;
}

bool IsRetryDialog(const Vornex::AlertDialog& dialog) {
    return TextOf(dialog.titleText) == kRetryTitle;
}

bool Settled(const std::string& screen, const TourContext& context) {
    // Asks for the existing instance first, so a poll made before the manager is there simply
    // gives false. The screen's name alone is not enough, as it can be right while a transition or
    // fade still runs.
    auto* manager = Vornex::LevelManager::ExistingInstance();
    return manager && manager->IsStarted() && Vornex::LevelManager::CurrentStateName() == screen &&
           InputReady(context) && OpenDialogs().empty();
}

TourMove OnScreen(const std::string& screen) {
    return {"reach " + screen, [screen](TourContext& context, std::string& why) {
                // Counts settled polls in a row. Four good polls, one fade and five good polls
                // finish on the tenth poll, not the fifth.
                context.frames = Settled(screen, context) ? context.frames + 1 : 0;
                why = Vornex::LevelManager::CurrentStateName() == screen
                          ? Blocked(context, Vornex::LevelManager::ForefrontLevel()->View())
                          : "on " + Vornex::LevelManager::CurrentStateName();
                return context.frames >= kStableFrames ? MoveResult::Done : MoveResult::Wait;
            }};
}

TourMove Tap(const std::string& nodeName) {
    return {"tap " + nodeName, [nodeName](TourContext& context, std::string& why) {
                engine::Node* node = nullptr;
                if (context.phase == 0) {
                    // The forefront level is searched before the common one, so a name found in
                    // both resolves to the screen on top.
                    node = FindNamed(Vornex::LevelManager::ForefrontLevel(), nodeName);
                    if (!node) node = FindNamed(Vornex::LevelManager::CommonLevel(), nodeName);
                }
                why = context.phase == 0 ? Blocked(context, node) : "the tap still plays";
                return TapWhenReady(context, node, why);
            }};
}

// The function is called on each poll until the tap is made, so it may return null while its
// screen is still loading. It should have no side effects, since it can run many times.
TourMove TapButton(const std::string& what, std::function<engine::Button*()> button) {
    return {"tap " + what, [button](TourContext& context, std::string& why) {
                engine::Node* node = nullptr;
                if (context.phase == 0)
                    if (engine::Button* b = button(); b && b->GetNode()->ActiveInHierarchy())
                        node = b->GetNode();
                // Set before TapWhenReady, which replaces it with the covering node's name when
                // something lies on top.
                why = context.phase == 0 ? Blocked(context, node) : "the tap still plays";
                return TapWhenReady(context, node, why);
            }};
}

TourMove Answer(const std::string& what, int buttonId, const std::string& expectedTitle) {
    return {"answer " + what, [buttonId, expectedTitle](TourContext& context, std::string& why) {
                // Comes first because the tapped dialog may already be gone; looking for one again
                // would wait for a dialog that never comes.
                if (context.phase == 1)
                    return context.input->IsIdle() ? MoveResult::Done : MoveResult::Wait;
                auto open = OpenDialogs();
                std::erase_if(open, [](auto* d) { return IsRetryDialog(*d); });
                if (open.empty() || !context.input->IsIdle()) {
                    context.frames = 0;
                    return MoveResult::Wait;
                }
                // A dialog answered in the frame it opens may not listen yet.
                if (++context.frames < kStableFrames) return MoveResult::Wait;
                // Read again on this poll, so the pointer is used only within it.
                Vornex::AlertDialog* top = open.back();
                // Fails at once instead of waiting, because an unexpected dialog would stand until
                // answered and the report should quote its text.
                if (!expectedTitle.empty() && TextOf(top->titleText) != expectedTitle) {
                    why = "the dialog " + Describe(*top) + " stands where \"" + expectedTitle +
                          "\" was expected";
                    return MoveResult::Fail;
                }
                // An id of 0 asks for the only button. On a dialog with two buttons 0 chooses none
                // and the move fails, so a question cannot be answered by accident.
                const Vornex::AlertDialog::ButtonInfo* chosen = nullptr;
                for (const auto& info : top->ButtonInfoList())
                    if (info.Button &&
                        (buttonId == 0 ? top->ButtonInfoList().size() == 1 : info.Id == buttonId))
                        chosen = &info;
                if (!chosen) {
                    why = "the dialog " + Describe(*top) + " has no button " +
                          std::to_string(buttonId);
                    return MoveResult::Fail;
                }
                context.input->Tap(*chosen->Button->GetNode());
                context.phase = 1;
                return MoveResult::Wait;
            }};
}

TourMove Note(const std::string& key, std::function<std::int64_t()> value) {
    return {"note " + key, [key, value](TourContext& context, std::string&) {
                // Evaluated when the move is reached, not when the step is built, and a later note
                // under the same key replaces the earlier one.
                context.noted[key] = value();
                return MoveResult::Done;
            }};
}

TourMove Check(const std::string& what, std::function<std::string(TourContext&)> check) {
    return {"check " + what, [check](TourContext& context, std::string& why) {
                // Runs once and does not wait: a value that is merely late counts as a failure.
                // Put an OnScreen or Until before it when the value takes time to arrive.
                why = check(context);
                return why.empty() ? MoveResult::Done : MoveResult::Fail;
            }};
}

TourMove Until(const std::string& what, std::function<MoveResult(TourContext&, std::string&)> poll,
               int patienceFrames) {
    return {what, std::move(poll), patienceFrames};
}

TourMove ReadScenesBackTo(const std::string& screen, const std::string& what) {
    return Until(
        what,
        [screen](TourContext& context, std::string& why) {
            // Six settled polls in a row are needed, as any other poll sets frames back to 0. This
            // keeps a brief return to the screen between two scenes from ending the move.
            if (Settled(screen, context))
                return ++context.frames > 5 ? MoveResult::Done : MoveResult::Wait;
            context.frames = 0;
            why = "on " + Vornex::LevelManager::CurrentStateName();
            if (!context.input->IsIdle()) return MoveResult::Wait;
            // Only shown players raise the counter, and the tap comes on each tenth count. Leaving
            // the loop after a tap keeps it to one per poll, and noted["lines"] keeps a running
            // count of those taps.
            for (auto* player : engine::FindObjectsOfType<Tarvik::ScenarioPlayerPresenter>())
                if (player->inputButton && player->inputButton->GetNode()->ActiveInHierarchy() &&
                    ++context.counter % 10 == 0) {
                    context.input->Tap(*player->inputButton->GetNode());
                    ++context.noted["lines"];
                    break;
                }
            return MoveResult::Wait;
        },
        60000);
}

TourMove When(const std::string& key, TourMove move) {
    // The old poll is copied out before being replaced, as the new one calls it. The condition is
    // read on each poll, so the note may be made by an earlier move of the same step; a noted 0
    // ends the move as Done without running it.
    auto poll = move.poll;
    move.poll = [key, poll](TourContext& context, std::string& why) {
        return context.noted[key] != 0 ? poll(context, why) : MoveResult::Done;
    };
    return move;
}

namespace {

Tarvik::CommonPresenter* Common() {
    // Null until the common level exists, so the header moves wait instead of failing.
    Vornex::LevelData* level = Vornex::LevelManager::CommonLevel();
    return level ? level->FindPresenter<Tarvik::CommonPresenter>() : nullptr;
}

}  // namespace

TourMove HeaderBack() {
    // Makes a single tap and names no screen to reach; BackTo is the one that repeats the tap and
    // waits for a screen.
    return TapButton("the header's back", []() -> engine::Button* {
        Tarvik::CommonPresenter* common = Common();
        return common ? common->backButton.Get() : nullptr;
    });
}

TourMove HeaderHome() {
    return TapButton("the header's homeButton", []() -> engine::Button* {
        Tarvik::CommonPresenter* common = Common();
        auto* header = common ? common->headerPresenter.Get() : nullptr;
        return header ? header->homeButton.Get() : nullptr;
    });
}

TourMove HeaderOther() {
    return TapButton("the header's otherButton", []() -> engine::Button* {
        Tarvik::CommonPresenter* common = Common();
        auto* header = common ? common->headerPresenter.Get() : nullptr;
        return header ? header->otherButton.Get() : nullptr;
    });
}

namespace {

// Taps the button until the screen stands: a tap while the header fades in is not heard, and
// the player taps again once nothing has moved for a while.
TourMove RetapUntil(const std::string& what, std::function<engine::Button*()> button,
                    const std::string& screen) {
    return Until(
        what + " to " + screen,
        [button, screen](TourContext& context, std::string& why) {
            // The target is tested before the button is looked at, so the move can end on a screen
            // that does not show the button, and makes no tap if it already stands there.
            if (Settled(screen, context))
                return ++context.frames >= kStableFrames ? MoveResult::Done : MoveResult::Wait;
            context.frames = 0;
            why = "on " + Vornex::LevelManager::CurrentStateName();
            engine::Button* b = button();
            engine::Node* node = b ? b->GetNode() : nullptr;
            if (!node || !node->ActiveInHierarchy()) {
                why += ", the button is not shown";
                return MoveResult::Wait;
            }
            if (engine::Node* cover = CoveredBy(*node)) why += ", covered by " + cover->Name();
            // Setting the counter back means the wait for a repeated tap measures unbroken ready
            // input; a slow transition does not use it up.
            if (!InputReady(context)) {
                context.counter = 0;
                return MoveResult::Wait;
            }
            // A tap that moved the screen on is followed by the next one's; one that left the
            // screen as it was is made again after a while.
            const std::string shown = Vornex::LevelManager::CurrentStateName();
            // A different screen name means the last tap worked, so the next one may follow at
            // once. Going back over two screens takes two taps with no long wait between them.
            if (context.phase == 1 && shown != context.where) context.phase = 0;
            // With the name unchanged, the tap is repeated on the 600th ready poll. A quicker
            // repeat could land on the next screen if the first tap was only slow to act.
            if (context.phase == 1 && ++context.counter < kRetapFrames) return MoveResult::Wait;
            if (TapIfReady(context, node)) {
                context.phase = 1;
                context.counter = 0;
                // Remembers the screen the tap was made on. It is stored only when the tap was
                // really queued, so a refused one is tried again on the next poll.
                context.where = shown;
            }
            return MoveResult::Wait;
        },
        20000);
}

engine::Button* HeaderBackButton() {
    Tarvik::CommonPresenter* common = Common();
    return common ? common->backButton.Get() : nullptr;
}

engine::Button* HeaderHomeButton() {
    Tarvik::CommonPresenter* common = Common();
    auto* header = common ? common->headerPresenter.Get() : nullptr;
    return header ? header->homeButton.Get() : nullptr;
}

}  // namespace

TourMove BackTo(const std::string& screen) {
    // The button function is passed on, not its result, so the button is found again on each
    // screen passed.
    return RetapUntil("the header's back", &HeaderBackButton, screen);
}

TourMove HomeTo() {
    return RetapUntil("the header's homeButton", &HeaderHomeButton, "Home");
}

std::string Expect(const std::string& what, std::int64_t expected, std::int64_t actual) {
    // An empty string is what Check takes as a pass, so the result can be returned from a check
    // directly.
    if (expected == actual) return {};
    return what + ": expected " + std::to_string(expected) + ", got " + std::to_string(actual);
}

}  // namespace tarvik_app::tour
