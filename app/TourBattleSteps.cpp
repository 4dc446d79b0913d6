/*
 * Builds battle steps as lists of moves that are polled later: the helpers append to a vector or
 * return one move, and the lambdas look the presenters up again at each poll, since screens come
 * and go between polls. Moves of a step share a context, where the stamina is noted under
 * "stamina" at the start, noted again after a recovery and compared at the end. The order matters:
 * the stage's detail has to stand before its stamina cost can be read, and the stamina has to
 * suffice before the start is tapped.
 */
#include "app/TourBattleSteps.h"

#include <algorithm>
#include <iostream>

#include "app/RunWatcher.h"
#include "app/TourMoves.h"
#include "framework/battle/BattleManager.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle_screen/BattlePopups.h"
#include "game/battle_screen/BattlePresenter.h"
#include "game/battle_screen/BattleSlotController.h"
#include "game/data/master/MasterStageEntity.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/home/HomePresenter.h"
#include "game/quest/QuestChapterCellView.h"
#include "game/quest/QuestChapterPresenter.h"
#include "game/quest/QuestDetailPresenter.h"
#include "game/quest/QuestPresenter.h"
#include "game/quest/QuestRules.h"
#include "game/quest/QuestStageListCellView.h"
#include "game/quest/QuestStagePresenter.h"
#include "game/quest/QuestTopPresenter.h"
#include "game/shell/levels/common/CommonHeaderPresenter.h"
#include "game/shell/levels/common/CommonPresenter.h"
#include "game/shop/CommonStaminaRecoverPresenter.h"

namespace tarvik_app {

namespace {

using namespace tour;

// Without a current user the result is -1, which reads differently from a user whose stamina is an
// empty 0.
std::int64_t Stamina() {
    auto user = Tarvik::UserBasicInfoRepository::GetCurrentUser();
    return user ? user->Stamina() : -1;
}

}  // namespace

void OpenFirstChapter(std::vector<TourMove>& m) {
    m.push_back(TapButton("questButton", []() -> engine::Button* {
        auto* home = Front<Tarvik::HomePresenter>();
        return home && home->ButtonsArmed() ? home->questButton.Get() : nullptr;
    }));
    m.push_back(OnScreen("Quest"));
    m.push_back(TapButton("storyButton", []() -> engine::Button* {
        auto* quest = Front<Tarvik::QuestPresenter>();
        return quest && quest->topPresenter ? quest->topPresenter->storyButton.Get() : nullptr;
    }));
    m.push_back(TapButton("the first chapter", []() -> engine::Button* {
        auto* quest = Front<Tarvik::QuestPresenter>();
        // The same quest presenter serves the chapter, stage and detail views, so finding it in
        // front doesn't tell which view is up; its state does. The check for empty cells below
        // guards the call of front().
        if (!quest || quest->State() != Tarvik::QuestViewStateType::Chapter) return nullptr;
        auto cells = quest->chapterPresenter->Cells();
        return cells.empty() ? nullptr : cells.front()->chapterButton.Get();
    }));
}

TourMove TapStage(std::size_t ordinal) {
    return TapButton("the chapter's stage " + std::to_string(ordinal + 1),
                     [ordinal]() -> engine::Button* {
                         auto* quest = Front<Tarvik::QuestPresenter>();
                         if (!quest || quest->State() != Tarvik::QuestViewStateType::Stage)
                             return nullptr;
                         auto cells = quest->stagePresenter->Cells();
                         if (cells.size() <= ordinal) return nullptr;
                         // The place is counted by stage id, whatever order the cells come in.
                         // With ids 12, 11 and 13, ordinal 1 gives stage 12. The sort works on a
                         // local vector, so the presenter's own order stays as it is.
                         std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) {
                             return a->MasterStage()->Id() < b->MasterStage()->Id();
                         });
                         return cells[ordinal]->stageButton.Get();
                     });
}

// Tours before spent the stamina a stage needs: the header's stamina button, its pop-up's
// Yes (a stamina item, else gems) and its close, as a player would; the step's checks then
// count from the stamina recovered.
TourMove StaminaForTheStage() {
    // Each poll looks afresh at what stands and answers the topmost thing: a dialog, then the
    // recovery pop-up, then the header's button. A tap that had no effect is therefore tried
    // again. The phase is 0 until the header's button has been tapped and 1 from then on, which
    // marks that a recovery was needed.
    return Until(
        "stamina for the stage, recovered when short",
        [](TourContext& context, std::string& why) {
            // The pop-up stands over the quest screen: found below the forefront.
            auto* quest = Found<Tarvik::QuestPresenter>();
            const auto& stage = quest ? quest->detailPresenter->MasterStage() : nullptr;
            if (!stage) {
                why = "no stage detail stands";
                return MoveResult::Wait;
            }
            const bool enough = Stamina() >= Tarvik::QuestRules::ConsumeStamina(*stage);
            auto* pop = Found<Tarvik::CommonStaminaRecoverPresenter>();
            // The increment comes last in the condition, so polls with busy input or a running
            // transition aren't counted. Of the remaining polls each tenth goes on to act, which
            // leaves a tap time to show its result.
            if (!context.input->IsIdle() || Vornex::LevelManager::IsTransitioningLevel() ||
                ++context.frames % 10 != 0)
                return MoveResult::Wait;
            auto shown = [](const engine::Ref<engine::Button>& b) {
                return b && b->GetNode()->ActiveInHierarchy() ? b.Get() : nullptr;
            };
            if (auto open = OpenDialogs(); !open.empty()) {
                // A dialog with a single button is a notice, and that button is tapped whatever
                // its id. With more buttons only the Yes is tapped.
                for (const auto& info : open.back()->ButtonInfoList())
                    if (info.Button && (open.back()->ButtonInfoList().size() == 1 ||
                                        info.Id == static_cast<int>(Vornex::AlertButtonType::Yes)))
                        context.input->Tap(*info.Button->GetNode());
                return MoveResult::Wait;
            }
            if (pop) {
                // The pop-up is kept open while the stamina is short and closed once it suffices:
                // for a cost of 10, a stamina of 6 taps Yes and 10 taps the close button.
                engine::Button* button = enough ? shown(pop->closeButton) : shown(pop->yesButton);
                if (button) context.input->Tap(*button->GetNode());
                return MoveResult::Wait;
            }
            if (enough) {
                // A recovery makes the earlier note useless. Say 3 was noted, recovery brought it
                // to 103 and the stage takes 10: the 93 left is below 103, so the later check
                // passes, while against 3 it would look as if nothing was spent. Without a
                // recovery the step's own note stands.
                if (context.phase == 1) context.noted["stamina"] = Stamina();
                return MoveResult::Done;
            }
            // Asked only after the header's button has been tapped and with no dialog or pop-up
            // standing, so a recovery under way isn't cut short. Failing here tells the cause at
            // once instead of letting the move run to its limit.
            if (context.phase == 1 && !Tarvik::QuestRules::CanRecoverStamina()) {
                why = "stamina " + std::to_string(Stamina()) + " short and nothing to recover it";
                return MoveResult::Fail;
            }
            Tarvik::CommonPresenter* common = nullptr;
            if (Vornex::LevelData* level = Vornex::LevelManager::CommonLevel())
                common = level->FindPresenter<Tarvik::CommonPresenter>();
            auto* header = common ? common->headerPresenter.Get() : nullptr;
            if (engine::Button* add = header ? shown(header->staminaAddButton) : nullptr) {
                // A later tap on the same button finds phase 1, so the shortage is printed once.
                if (context.phase == 0)
                    std::cout << "tour: stamina " << Stamina() << " short of the stage's "
                              << Tarvik::QuestRules::ConsumeStamina(*stage) << ", recovered"
                              << std::endl;
                context.input->Tap(*add->GetNode());
                context.phase = 1;
            }
            return MoveResult::Wait;
        },
        6000);
}

// The moves of onDetail go between the stage's tap and the stamina wait, while the detail stands.
// The stamina wait can't come earlier, because it reads the cost from the detail's stage, nor
// later, because the start button needs the stamina.
void StartStage(std::vector<TourMove>& m, std::size_t ordinal, std::vector<TourMove> onDetail) {
    OpenFirstChapter(m);
    m.push_back(TapStage(ordinal));
    for (TourMove& move : onDetail) m.push_back(std::move(move));
    m.push_back(StaminaForTheStage());
    m.push_back(TapButton("battleStartButton", []() -> engine::Button* {
        auto* quest = Front<Tarvik::QuestPresenter>();
        if (!quest || quest->State() != Tarvik::QuestViewStateType::Detail) return nullptr;
        return quest->detailPresenter->battleStartButton.Get();
    }));
    m.push_back(ReadStoryToBattle());
}

TourMove BattleStarted() {
    return Until(
        "the battle's start",
        [](TourContext&, std::string&) {
            // The presenter can stand before its battle manager exists, and the manager before the
            // battle has begun, so the three are tested in that order.
            auto* battle = Front<Tarvik::BattlePresenter>();
            return battle && battle->BattleManager() && battle->BattleManager()->HasBattleStarted()
                       ? MoveResult::Done
                       : MoveResult::Wait;
        },
        6000);
}

// The step must have noted "stamina" beforehand. Any fall passes, whatever its size: with 50
// noted, 49 gives the empty string that means success, and 50 gives a message with both values.
// The moment is copied into the lambda, which outlives this call.
TourMove StaminaSpent(const std::string& when) {
    return Check("the stage's stamina spent", [when](TourContext& context) {
        return Stamina() < context.noted["stamina"]
                   ? std::string()
                   : "stamina " + std::to_string(Stamina()) + " after " + when + ", " +
                         std::to_string(context.noted["stamina"]) + " before";
    });
}

namespace {

// Home -> Quest -> the first chapter -> the chapter's second stage -> start, no amulet.
void StartSecondStage(std::vector<TourMove>& m) {
    StartStage(m, 1);
    m.push_back(BattleStarted());
}

// A pop-up's button, once the pop-up stands and input is on.
template <class P>
TourMove PopButton(const std::string& what, engine::Ref<engine::Button> P::*field) {
    // The member pointer lets one template serve different pop-ups. It is applied to the presenter
    // found at that poll, so no pointer to a pop-up is kept from one poll to the next.
    return TapButton(what, [field]() -> engine::Button* {
        P* pop = Found<P>();
        return pop && !Vornex::LevelManager::IsTransitioningLevel() ? (pop->*field).Get() : nullptr;
    });
}

// The retire's call made, the battle left for the quest, then Home.
void LeaveForHome(std::vector<TourMove>& m) {
    m.push_back(Until(
        "the battle left",
        [](TourContext& context, std::string& why) {
            const std::string shown = Vornex::LevelManager::CurrentStateName();
            why = "on " + shown;
            if (shown != "Quest" && shown != "Home") return MoveResult::Wait;
            // The battle may hand over to the quest or straight to Home, and either will do. An
            // unsettled poll there puts the count back to 0, and the move ends when the count
            // reaches 6.
            context.frames = Settled(shown, context) ? context.frames + 1 : 0;
            return context.frames > 5 ? MoveResult::Done : MoveResult::Wait;
        },
        20000));
    // From the quest, the header's way home; from Home, nothing.
    m.push_back(Until(
        "the header's way home",
        [tap = HeaderHome()](TourContext& context, std::string& why) {
            // The wrapped move shares this context. Standing settled at Home ends the move only
            // while the phase is 0; if the wrapped poll has advanced the phase, the end is left to
            // it.
            if (context.phase == 0 && Settled("Home", context)) return MoveResult::Done;
            return tap.poll(context, why);
        },
        20000));
    m.push_back(OnScreen("Home"));
}

}  // namespace

TourMove ReadStoryToBattle() {
    return Until(
        "the stage's story, read to the battle",
        [](TourContext& context, std::string& why) {
            // The battle has to be settled for six polls in a row, because a poll that finds it
            // otherwise sets the count to 0 below. A stage without a story passes through here
            // too, with no line tapped.
            if (Settled("Battle", context))
                return ++context.frames > 5 ? MoveResult::Done : MoveResult::Wait;
            context.frames = 0;
            why = "on " + Vornex::LevelManager::CurrentStateName();
            // The counter grows only while there is something to tap and input is idle, and each
            // tenth such poll taps. From a counter of 0, 35 such polls make 3 taps and add 3 to
            // the noted story lines.
            if (engine::Node* line = StoryTapSurface();
                line && context.input->IsIdle() && ++context.counter % 10 == 0) {
                context.input->Tap(*line);
                context.noted["story lines"]++;
            }
            return MoveResult::Wait;
        },
        60000);
}

// The stamina is noted before the stage is started and compared after the return to Home, so the
// whole way through the pause, the retire pop-up and the quest lies between the two readings.
TourStep RetireStep() {
    TourStep step{"retire", "Home", {}, {}};
    auto& m = step.moves;
    m.push_back(Note("stamina", Stamina));
    StartSecondStage(m);
    m.push_back(TapButton("buttonPause", []() -> engine::Button* {
        auto* battle = Front<Tarvik::BattlePresenter>();
        return battle ? battle->buttonPause.Get() : nullptr;
    }));
    m.push_back(
        PopButton("the pause's retireButton", &Tarvik::BattlePausePopupPresenter::retireButton));
    m.push_back(Until(
        "the retire pop-up, offering the stamina back",
        [](TourContext&, std::string& why) {
            auto* retire = Found<Tarvik::BattleRetirePopupPresenter>();
            if (!retire || Vornex::LevelManager::IsTransitioningLevel()) return MoveResult::Wait;
            // The offer has to be there when the pop-up stands and no transition runs. Its absence
            // fails at once rather than waiting for it to appear.
            if (retire->ShowsRefund()) return MoveResult::Done;
            why = "no refund offered at once";
            return MoveResult::Fail;
        },
        6000));
    m.push_back(
        PopButton("the retire's yesButton", &Tarvik::BattleRetirePopupPresenter::yesButton));
    LeaveForHome(m);
    // Here the value must match the note, unlike the loss, where any fall is enough. With 50
    // noted, 42 fails and 50 passes.
    m.push_back(Check("the stamina refunded", [](TourContext& context) {
        return Expect("stamina", context.noted["stamina"], Stamina());
    }));
    return step;
}

TourStep LoseStep() {
    TourStep step{"lose", "Home", {}, {}};
    auto& m = step.moves;
    m.push_back(Note("stamina", Stamina));
    StartSecondStage(m);
    m.push_back(Until(
        "the gate falls, nothing summoned",
        [](TourContext& context, std::string& why) {
            auto* battle = Front<Tarvik::BattlePresenter>();
            // The continue pop-up is looked for before the battle is tested: with the pop-up in
            // front, the battle may no longer be the front presenter, and the next test would take
            // that for a battle left too soon.
            if (Found<Tarvik::BattleContinuePopupPresenter>()) return MoveResult::Done;
            if (!battle) {
                why = "the battle left before it was lost";
                return MoveResult::Fail;
            }
            if (battle->HasEnded() && battle->Won()) {
                why = "the battle was won";
                return MoveResult::Fail;
            }
            // Auto off, and the battle at its quickest, so the gate falls soon.
            Tarvik::BattleSlotController* bar = battle->battleSlotController.Get();
            if (!context.input->IsIdle() || !bar) return MoveResult::Wait;
            // Auto comes first and is tapped again as long as the bot is still on, since a
            // summoning bot could win the battle. The quick button gets its turn once the bot is
            // off, and only at time scale 0; the phase limits it to one tap.
            if (bar->IsBotOn() && battle->buttonAuto) {
                context.input->Tap(*battle->buttonAuto->GetNode());
            } else if (battle->TimeScaleId() == 0 && battle->buttonQuick && context.phase == 0) {
                context.input->Tap(*battle->buttonQuick->GetNode());
                context.phase = 1;
            }
            return MoveResult::Wait;
        },
        60 * 60 * 10));
    // Refusing the continue makes the loss final, and only then is the battle left and the spent
    // stamina checked.
    m.push_back(
        PopButton("the continue's noButton", &Tarvik::BattleContinuePopupPresenter::noButton));
    LeaveForHome(m);
    m.push_back(StaminaSpent("the loss"));
    return step;
}

}  // namespace tarvik_app
