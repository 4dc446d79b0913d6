/*
 * Builds the café steps, which go from Home into the café and back: an outing shortened or
 * retired, an ability strengthened, a dress changed, a long outing left running and, in another
 * step, its result collected. The long waits are drives: each poll reads which screen or dialog
 * stands and makes at most one tap, spaced by the context's counter. SettleToSalesTop is the
 * shared drive that clears whatever outing is left over, so steps can begin with one running or
 * ended. Values noted in a step's context link its early moves to its final checks.
 */
#include "app/TourCafeSteps.h"

#include <iostream>

#include "app/TourMoves.h"
#include "game/cafe/CafePresenter.h"
#include "game/cafe/CafeSalesPresenter.h"
#include "game/cafe/CafeSalesSelectPresenters.h"
#include "game/cafe/CafeSalesTime.h"
#include "game/cafe/CafeSalesWorkingPresenter.h"
#include "game/cafe/ability/CafeAbilityPageContent.h"
#include "game/cafe/ability/CafeAbilityPresenter.h"
#include "game/cafe/ability/PlayerAbilityData.h"
#include "game/cafe/dressup/CafeSalesDressUpItemNodePresenter.h"
#include "game/cafe/dressup/CafeSalesDressUpPresenter.h"
#include "game/cafe/result/CafeSalesLevelupPopupPresenter.h"
#include "game/cafe/result/CafeSalesResultPresenter.h"
#include "game/data/master/MasterCafeStaffSalesPlaceEntity.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/home/HomePresenter.h"
#include "game/shell/ui/dialogs/CommonGetItemPopPresenter.h"

namespace tarvik_app {

namespace {

using namespace tour;

// Dialog answers are passed as plain ints, so the enum value is cast once here.
constexpr int kYes = static_cast<int>(Vornex::AlertButtonType::Yes);
// An hour's shortening ticket, the first of the working screen's three.
constexpr std::int64_t kHourTicket = 30103;
// The first place, an hour's handshake; the dome's six-hour live, left running.
constexpr std::int64_t kShortPlace = 101;
constexpr std::int64_t kLongPlace = 301;
// Frames between two taps of a drive, so a tap's screen can answer before the next.
constexpr int kTapGapFrames = 12;

std::shared_ptr<Tarvik::UserBasicInfoEntity> User() {
    return Tarvik::UserBasicInfoRepository::GetCurrentUser();
}
Tarvik::CafeSalesState SalesState() {
    // The shared pointer returned by User lives until the end of this statement, so the raw
    // pointer is valid for the whole call.
    return Tarvik::CafeSalesTime::State(User().get());
}
// The checks read a place of 0 as no outing. A missing user gives -1 instead, so it can't pass for
// a collected outing.
std::int64_t SalesPlace() {
    auto user = User();
    return user ? user->SalesPlaceId() : -1;
}
std::int64_t SalesLevel() {
    auto user = User();
    return user ? user->SalesLevel() : -1;
}
// An item without a row counts as none held.
std::int64_t Held(std::int64_t itemId) {
    auto row = Tarvik::UserItemRepository::FindByItemType(itemId);
    return row ? row->Quantity() : 0;
}

// A tap from a drive, at most one every few frames.
bool DriveTap(TourContext& context, engine::Node* node) {
    // Returns true only when a tap was made, which callers use to count events or move on. The
    // first 11 calls after a tap just count. If the node isn't ready at the 12th, the counter
    // stays past the gap, and the tap comes at the first poll that is ready.
    if (++context.counter < kTapGapFrames) return false;
    if (!TapIfReady(context, node)) return false;
    context.counter = 0;
    return true;
}

TourMove CafeButton() {
    return TapButton("cafeButton", []() -> engine::Button* {
        auto* home = Front<Tarvik::HomePresenter>();
        return home && home->ButtonsArmed() ? home->cafeButton.Get() : nullptr;
    });
}

// From the café or any of its outing screens to the sales top before an outing: an ended
// outing's result completed, its report revealed, its rewards and level-ups closed; a running
// one retired.
TourMove SettleToSalesTop() {
    // No phase is kept: the current screen's name alone picks the branch, so the move can begin on
    // any of the screens below and meet them in whatever order they come. Dialogs are handled
    // before the screens, since a tap meant for the screen beneath would be wrong while one
    // stands.
    return Until(
        "the outing settled, to the sales top",
        [](TourContext& context, std::string& why) {
            const std::string screen = Vornex::LevelManager::CurrentStateName();
            why = "on " + screen;
            if (!context.input->IsIdle()) return MoveResult::Wait;
            if (!OpenDialogs().empty()) {
                // The retire's question Yes, its notice and a new scenario's by their one; any
                // other (a refused call's) stops the tour.
                auto* top = OpenDialogs().back();
                if (!TitledOneOf(*top, {Tarvik::CafeSalesWorkingPresenter::kRetireTitle,
                                        Tarvik::CafeSalesResultPresenter::kScenarioTitle})) {
                    why = "the dialog " + Describe(*top) + " stands";
                    // A retry dialog is waited out here rather than answered, while any other
                    // unexpected one ends the move with its description as the reason.
                    return IsRetryDialog(*top) ? MoveResult::Wait : MoveResult::Fail;
                }
                AnswerTop(context, kYes);
                return MoveResult::Wait;
            }
            // The sales top by itself isn't enough: the state must also be Before, or the next
            // move would look for a start that can't be made. The eleventh poll that meets all
            // this ends the move, and a poll that reaches the line below starts the count again.
            if (screen == "CafeSalesTop" && SalesState() == Tarvik::CafeSalesState::Before &&
                Settled(screen, context))
                return ++context.frames > 10 ? MoveResult::Done : MoveResult::Wait;
            context.frames = 0;
            if (screen == "Cafe") {
                // The first shown button is taken, in the order ended, running, not begun. The
                // break applies even when the tap wasn't due yet, so one poll doesn't go on to
                // another button or count the gap twice.
                if (auto* cafe = Front<Tarvik::CafePresenter>())
                    for (auto* button :
                         {cafe->salesAfterButton.Get(), cafe->salesWorkingButton.Get(),
                          cafe->salesBeforeButton.Get()})
                        if (engine::Node* node = ShownNode(button)) {
                            // Counted only when the tap on the ended outing's button was really
                            // made. CafeCollectStep reads this count to tell that a result was
                            // opened.
                            if (DriveTap(context, node) && button == cafe->salesAfterButton.Get())
                                ++context.noted["results"];
                            break;
                        }
            } else if (screen == "CafeSalesResult") {
                auto* result = Found<Tarvik::CafeSalesResultPresenter>();
                if (!result) return MoveResult::Wait;
                // The result screen is worked through in order: the completing button while it is
                // shown, then the report while it is being revealed, then the reward button.
                if (engine::Node* complete = ShownNode(result->compleatSalesButton.Get())) {
                    DriveTap(context, complete);
                } else if (result->IsRevealing()) {
                    // The touch surface follows the same gap and counter as DriveTap. The counter
                    // goes on growing while input isn't ready, so the tap falls on the first ready
                    // poll after the gap.
                    if (result->touchScreen && ++context.counter >= kTapGapFrames &&
                        InputReady(context)) {
                        context.input->Tap(*result->touchScreen);
                        context.counter = 0;
                    }
                } else if (engine::Node* reward = ShownNode(result->getRewardButton.Get())) {
                    DriveTap(context, reward);
                }
            } else if (screen == "CommonGetItemPop") {
                if (auto* pop = Found<Tarvik::CommonGetItemPopPresenter>())
                    DriveTap(context, ShownNode(pop->closeButton.Get()));
            } else if (screen == "CafeSalesLevelUpPopup") {
                if (auto* pop = Found<Tarvik::CafeSalesLevelupPopupPresenter>())
                    if (DriveTap(context, ShownNode(pop->buttonClose.Get())))
                        ++context.noted["level-ups"];
            } else if (screen == "CafeSalesWorking") {
                // This tap brings up the retire question, which the dialog branch above answers
                // with Yes at a later poll.
                if (auto* working = Found<Tarvik::CafeSalesWorkingPresenter>())
                    DriveTap(context, ShownNode(working->retireButton.Get()));
            }
            return MoveResult::Wait;
        },
        60000);
}

// The sales top -> the kind of the place -> the place -> Yes -> the bus leaves -> working.
void StartOuting(std::vector<TourMove>& m, std::int64_t placeId) {
    // The place id is captured by value in the moves below, as they are polled after this call has
    // returned. The caller must have brought the café to the sales top with no outing under way.
    m.push_back(TapButton("salesButton", []() -> engine::Button* {
        auto* top = Found<Tarvik::CafeSalesPresenter>();
        return top ? top->salesButton.Get() : nullptr;
    }));
    m.push_back(OnScreen("CafeSalesSelectCategory"));
    m.push_back(TapButton("the place's kind", [placeId]() -> engine::Button* {
        auto* kinds = Front<Tarvik::CafeSalesSelectCategoryPresenter>();
        if (!kinds) return nullptr;
        engine::Button* buttons[] = {kinds->categoryButton01.Get(), kinds->categoryButton02.Get(),
                                     kinds->categoryButton03.Get()};
        // The hundreds of the id give the kind, counted from 1: place 101 gives 1 and the first
        // button, place 301 gives 3 and the third. Any other kind yields no button rather than an
        // index outside the array.
        const std::int64_t kind = placeId / 100;
        return kind >= 1 && kind <= 3 ? buttons[kind - 1] : nullptr;
    }));
    m.push_back(OnScreen("CafeSalesSelectPlace"));
    m.push_back(TapButton("place " + std::to_string(placeId), [placeId]() -> engine::Button* {
        auto* list = Front<Tarvik::CafeSalesSelectPlacePresenter>();
        if (!list) return nullptr;
        // The entry is matched by its master row's id, not by its position, and entries without a
        // row are passed over.
        for (auto* entry : list->Entries())
            if (entry->masterPlace && entry->masterPlace->Id() == placeId)
                return entry->button.Get();
        return nullptr;
    }));
    m.push_back(OnScreen("CafeSalesStartPopup"));
    m.push_back(TapButton("the start's buttonYes", []() -> engine::Button* {
        auto* pop = Front<Tarvik::CafeSalesStartPopupPresenter>();
        return pop ? pop->buttonYes.Get() : nullptr;
    }));
    m.push_back(OnScreen("CafeSalesWorking"));
    // The working screen alone doesn't show that the outing was stored, so the user's place and
    // the sales state are checked as well. The state is looked at only when the place matched,
    // which keeps the message to the first thing wrong.
    m.push_back(Check("the outing started", [placeId](TourContext&) {
        std::string why = Expect("the outing's place", placeId, SalesPlace());
        if (why.empty() && SalesState() != Tarvik::CafeSalesState::Working)
            why = "the outing at place " + std::to_string(placeId) + " is not running";
        return why;
    }));
}

// The café's top -> the sales top, before an outing.
void OpenSalesTop(std::vector<TourMove>& m) {
    m.push_back(CafeButton());
    m.push_back(OnScreen("Cafe"));
    // This is used even when no outing is left over, since it also taps the café's button that
    // leads to the sales top.
    m.push_back(SettleToSalesTop());
}

void LeaveCafe(std::vector<TourMove>& m) {
    m.push_back(HomeTo());
}

}  // namespace

TourStep CafeOutingStep() {
    TourStep step{"cafe outing", "Home", {}, {}};
    auto& m = step.moves;
    // Noted before an older outing is settled. Level-ups from that one or from this step's own can
    // only lift the final value, and the last check fails on a fall alone.
    m.push_back(Note("level", SalesLevel));
    OpenSalesTop(m);
    StartOuting(m, kShortPlace);
    // Counted after the outing has started and before a ticket is used, so this step's own
    // spending is all that should lie between the two counts.
    m.push_back(Note("tickets", [] { return Held(kHourTicket); }));
    // An hour's ticket takes the hour: the end passes on the clock and the result follows.
    // Without one (a tour before spent them) the player retires.
    m.push_back(Until(
        "shorten the outing with an hour's ticket, or retire without one",
        [](TourContext& context, std::string& why) {
            why = "on " + Vornex::LevelManager::CurrentStateName();
            // Leaving the working screen by either way, ticket or retire, ends this move; what
            // follows is handled by SettleToSalesTop.
            if (Vornex::LevelManager::CurrentStateName() != "CafeSalesWorking")
                return MoveResult::Done;
            if (!context.input->IsIdle()) return MoveResult::Wait;
            if (!OpenDialogs().empty()) {
                auto* top = OpenDialogs().back();
                if (!TitledOneOf(*top, {Tarvik::CafeSalesWorkingPresenter::kConfirmTitle,
                                        Tarvik::CafeSalesWorkingPresenter::kResultTitle,
                                        Tarvik::CafeSalesWorkingPresenter::kRetireTitle})) {
                    why = "the dialog " + Describe(*top) + " stands";
                    return IsRetryDialog(*top) ? MoveResult::Wait : MoveResult::Fail;
                }
                AnswerTop(context, kYes);
                return MoveResult::Wait;
            }
            auto* working = Found<Tarvik::CafeSalesWorkingPresenter>();
            // After the one tap the move just answers dialogs and waits for the screen to change.
            // Another tap could spend a second ticket, while the check below expects exactly one
            // fewer.
            if (!working || context.phase > 0) return MoveResult::Wait;
            // With 3 tickets noted the first shortening button is tapped, and the check later
            // wants 2 held. With 0 the retire button is tapped and the ticket check is skipped.
            if (DriveTap(context,
                         ShownNode(context.noted["tickets"] > 0 ? working->shortButton01.Get()
                                                                : working->retireButton.Get())))
                context.phase = 1;
            return MoveResult::Wait;
        },
        30000));
    m.push_back(SettleToSalesTop());
    m.push_back(Check("the outing collected, its ticket spent", [](TourContext& context) {
        // Each later comparison runs only while the reason is still empty, so the first mismatch
        // is the one reported.
        std::string why = Expect("the outing's place", 0, SalesPlace());
        if (why.empty() && context.noted["tickets"] > 0)
            why = Expect("hour tickets", context.noted["tickets"] - 1, Held(kHourTicket));
        if (why.empty() && SalesLevel() < context.noted["level"])
            why = "the idols' level went down to " + std::to_string(SalesLevel());
        return why;
    }));
    m.push_back(BackTo("Cafe"));
    LeaveCafe(m);
    return step;
}

TourStep CafeAbilityStep() {
    TourStep step{"cafe ability", "Home", {}, {}};
    auto& m = step.moves;
    m.push_back(CafeButton());
    m.push_back(OnScreen("Cafe"));
    m.push_back(TapButton("abilityButton", []() -> engine::Button* {
        auto* cafe = Front<Tarvik::CafePresenter>();
        return cafe ? cafe->abilityButton.Get() : nullptr;
    }));
    m.push_back(OnScreen("CafeAbility"));
    // The page in front, strengthened when its fragments are held; else passed, saying why.
    m.push_back(Until(
        "the shown ability strengthened",
        [](TourContext& context, std::string& why) {
            auto* screen = Found<Tarvik::CafeAbilityPresenter>();
            Tarvik::CafeAbilityPageContent* page = nullptr;
            // The snapped index counts from 0 and the ability ids from 1, so index 0 picks the
            // active page of ability 1. With no screen the loop runs over an empty vector and page
            // stays null, which the next test turns into a wait.
            for (const auto& p : screen
                                     ? screen->Pages()
                                     : std::vector<engine::Ref<Tarvik::CafeAbilityPageContent>>{})
                if (p && p->Data() && p->GetNode()->ActiveInHierarchy() &&
                    p->Data()->GetMasterPlayerAbilityId() == screen->LastSnappedIndex() + 1)
                    page = p.Get();
            if (!page) {
                why = "no ability page in front";
                return MoveResult::Wait;
            }
            const auto& data = page->Data();
            if (context.phase == 0) {
                // The page must have been found in front at ten polls before it is judged. An
                // ability at its cap or short of fragments ends the move as done, with a printed
                // reason, because what the account holds is no failure of the tour.
                if (++context.frames < 10) return MoveResult::Wait;
                if (data->IsMaxLevel() || !data->EnoughStrengthItemQuantity()) {
                    std::cout << "tour: cafe ability: " << data->GetPlayerAbilityName()
                              << (data->IsMaxLevel() ? " is at its cap" : " lacks its fragments")
                              << ", not strengthened" << std::endl;
                    return MoveResult::Done;
                }
                context.noted["ability"] = data->GetMasterPlayerAbilityId();
                // Noted again at each poll until the tap is made, so the base is the level at the
                // moment of the tap.
                context.noted["ability level"] = data->Level();
                if (DriveTap(context, ShownNode(page->strengthButton.Get()))) context.phase = 1;
                return MoveResult::Wait;
            }
            why = "the ability's level stays " + std::to_string(data->Level());
            // The tap itself proves nothing: the level has to be above the noted one, for example
            // 5 after 4, and input has to be ready again before the move ends.
            return data->Level() > context.noted["ability level"] && InputReady(context)
                       ? MoveResult::Done
                       : MoveResult::Wait;
        },
        20000));
    // The growth's play ends with input on again.
    m.push_back(OnScreen("CafeAbility"));
    m.push_back(BackTo("Cafe"));
    LeaveCafe(m);
    return step;
}

TourStep CafeDressUpStep() {
    TourStep step{"cafe dress-up", "Home", {}, {}};
    auto& m = step.moves;
    m.push_back(Note("dress", [] {
        auto user = User();
        return user ? user->SelectDressId() : 0;
    }));
    OpenSalesTop(m);
    m.push_back(TapButton("dressUpButton", []() -> engine::Button* {
        auto* top = Found<Tarvik::CafeSalesPresenter>();
        return top ? top->dressUpButton.Get() : nullptr;
    }));
    m.push_back(OnScreen("CafeSalesDressUp"));
    m.push_back(Until(
        "another dress chosen",
        [](TourContext& context, std::string& why) {
            auto* screen = Found<Tarvik::CafeSalesDressUpPresenter>();
            if (!screen) return MoveResult::Wait;
            // The choice is 0 until a cell has been tapped, and the move ends when the screen's
            // selection has become the chosen id. With dress 5 worn and cells 5 and 7, the tap
            // notes 7; as long as the selection stays 5, cell 7 is tapped again after the gap.
            if (context.noted["chosen"] != 0 &&
                screen->SelectedDressId() == context.noted["chosen"])
                return MoveResult::Done;
            // The first cell that differs from the current selection is taken. The return inside
            // the loop keeps a poll from trying a second cell while the tap isn't due.
            for (const auto& cell : screen->Cells())
                if (cell && cell->ItemId() != screen->SelectedDressId()) {
                    if (DriveTap(context, ShownNode(cell->button.Get())))
                        context.noted["chosen"] = cell->ItemId();
                    return MoveResult::Wait;
                }
            why = "no other dress is held";
            return MoveResult::Fail;
        },
        3000));
    m.push_back(BackTo("CafeSalesTop"));
    // Compares the user's data, not the screen's own selection, after the dress-up screen has been
    // left. A missing user reads as 0, which can't match, because the chosen id is known to be
    // nonzero by then.
    m.push_back(Check("the dress stored", [](TourContext& context) {
        auto user = User();
        return Expect("the worn dress", context.noted["chosen"], user ? user->SelectDressId() : 0);
    }));
    m.push_back(BackTo("Cafe"));
    LeaveCafe(m);
    return step;
}

// Leaves an outing running on purpose. CafeCollectStep needs one that has ended, so nothing
// between the two may settle it; OpenSalesTop would retire it if it were still running.
TourStep CafeLeaveOutingStep() {
    TourStep step{"cafe long outing", "Home", {}, {}};
    auto& m = step.moves;
    OpenSalesTop(m);
    StartOuting(m, kLongPlace);
    // The working screen left by its back button, the outing running on.
    m.push_back(BackTo("Cafe"));
    // The same two facts as at the start are checked again, now from the café, to show that going
    // back neither retired nor ended the outing.
    m.push_back(Check("the outing runs on", [](TourContext&) {
        std::string why = Expect("the outing's place", kLongPlace, SalesPlace());
        if (why.empty() && SalesState() != Tarvik::CafeSalesState::Working)
            why = "the outing at place " + std::to_string(kLongPlace) + " is not running";
        return why;
    }));
    LeaveCafe(m);
    return step;
}

TourStep CafeCollectStep() {
    TourStep step{"cafe collected", "Home", {}, {}};
    auto& m = step.moves;
    // This has to come before OpenSalesTop, which would collect an ended outing or retire a
    // running one and so wipe out the state being checked.
    m.push_back(Check("the outing ended while away", [](TourContext&) {
        return SalesState() == Tarvik::CafeSalesState::Ended
                   ? std::string()
                   : "the outing at place " + std::to_string(SalesPlace()) + " has not ended";
    }));
    OpenSalesTop(m);
    // A place of 0 alone could also come from a retired outing. The count of results, raised when
    // SettleToSalesTop tapped the café's button for an ended outing, shows that this one went
    // through its result screen.
    m.push_back(Check("the outing collected", [](TourContext& context) {
        std::string why = Expect("the outing's place", 0, SalesPlace());
        if (why.empty() && context.noted["results"] == 0) why = "the café showed no result";
        return why;
    }));
    m.push_back(BackTo("Cafe"));
    LeaveCafe(m);
    return step;
}

}  // namespace tarvik_app
