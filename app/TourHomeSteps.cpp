/*
 * Builds five walks through the home menus, each a TourStep that starts at Home, opens a screen,
 * acts there and comes back to Home. The functions do no tapping themselves: they queue moves
 * whose lambdas run later and look up the front presenter afresh each time, since the screens do
 * not exist yet while the list is built. Moves pass values to later ones through context.noted,
 * where a noted count or flag also decides whether the moves wrapped in When apply. Outcomes are
 * judged mostly from the user repositories, by comparing a value noted before the action with one
 * read after it, so the order of the moves matters.
 */
#include "app/TourHomeSteps.h"

#include <iostream>

#include "app/RunWatcher.h"
#include "app/TourMoves.h"
#include "game/data/master/MasterMissionEntity.h"
#include "game/data/master/MasterMissionRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/data/user/UserMissionRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"
#include "game/home/HomePresenter.h"
#include "game/home/mission/HomeMissionPresenter.h"
#include "game/home/mission/MissionListCellPresenter.h"
#include "game/home/present/HomePresentboxPresenter.h"
#include "game/scenario/FirstTimeScenarioPresenter.h"
#include "game/shell/ui/views/unit/UnitCharacterPresenter.h"
#include "game/unit/UnitPagePresenter.h"
#include "game/unit/UnitPresenter.h"
#include "game/unit/UnitSelectCharacterPresenter.h"
#include "game/unit/growth/UnitStrengthPresenter.h"

namespace tarvik_app {

namespace {

using namespace tour;

constexpr int kYes = static_cast<int>(Vornex::AlertButtonType::Yes);
// The achievement the fixture account has reached and not claimed.
constexpr std::int64_t kClaimedMission = 101;
// The first party's slot the tour fills (empty on the fixture account) or, filled, empties.
constexpr int kFilledSlot = 2;

// Counts the presents that can still be received; a missing result counts as zero, so callers can
// treat it like an empty box.
std::int64_t Receivable() {
    auto rows = Tarvik::UserPresentBoxRepository::FindAllReceivable();
    return rows ? static_cast<std::int64_t>(rows->size()) : 0;
}

// A mission without a user row reads as not received, so a check after a claim fails on a missing
// row as well as on an unclaimed one.
bool MissionReceived(std::int64_t missionId) {
    for (const auto& row : Tarvik::UserMissionRepository::FindAll())
        if (row && row->MissionId() == missionId) return row->IsReceived();
    return false;
}

// No experience row means none is held, hence 0 rather than an error value.
std::int64_t HeldExperience() {
    auto row = Tarvik::UserItemRepository::FindExperience();
    return row ? row->Quantity() : 0;
}

// Gives -1 for a character that is not found, which cannot be taken for a level reached by
// strengthening.
std::int64_t CharacterLevel(std::int64_t userCharacterId) {
    auto row = Tarvik::UserCharacterRepository::FindById(userCharacterId);
    return row ? row->Level() : -1;
}

// Reads the stored party, not the one being edited on screen. Party number 0 is the first party;
// the result is a character group id, which PartyStep takes as an empty slot when it is 0 and as a
// filled one when it is above 0.
std::int64_t FirstPartySlot(int position) {
    for (const auto& party : Tarvik::UserPartyNormalRepository::FindAll())
        if (party->PartyNumber() == 0) return party->FindCharacterGroupIdByPosition(position);
    // No first party at all: -1 keeps this apart from an empty slot's 0.
    return -1;
}

// Takes a pointer to member rather than a button, so nothing of the presenter is held when the
// step is built. The button is resolved at tap time and withheld until Home is in front with its
// buttons armed.
TourMove HomeButton(const std::string& name,
                    engine::Ref<engine::Button> Tarvik::HomePresenter::*field) {
    return TapButton(name, [field]() -> engine::Button* {
        auto* home = Front<Tarvik::HomePresenter>();
        return home && home->ButtonsArmed() ? (home->*field).Get() : nullptr;
    });
}

// Judges by what the player would see: the mission's row is listed under the achievements and its
// receive button is active. A missing screen, panel or row gives false, the same answer as a
// mission already claimed.
bool Claimable(std::int64_t missionId) {
    auto* missions = Front<Tarvik::HomeMissionPresenter>();
    auto* panel = missions ? missions->PanelOf(Tarvik::MissionCategoryType::Achieve) : nullptr;
    // An empty list stands in for a missing panel, so the loop simply does not run.
    for (auto* row : panel ? panel->Cells() : std::vector<Tarvik::MissionListCellPresenter*>{})
        if (row->MissionListCellInfo() &&
            row->MissionListCellInfo()->MasterMission()->Id() == missionId)
            return row->receiveButton && row->receiveButton->GetNode()->ActiveInHierarchy();
    return false;
}

}  // namespace

// Receives one present singly, then the rest at once. Each half hangs on its own noted count, so a
// box with one present skips the second half and an empty box skips both; the closing check runs
// in every case.
TourStep PresentsStep() {
    TourStep step{"presents", "Home", {}, {}};
    auto& m = step.moves;
    m.push_back(HomeButton("presentBoxButton", &Tarvik::HomePresenter::presentBoxButton));
    m.push_back(OnScreen("HomePresentbox"));
    // Tours before received what the box held and nothing new came since: the box is looked
    // at and left.
    m.push_back(Note("receivable", [] {
        // This count serves twice: as the condition for the single receipt and as the base its
        // check subtracts from.
        const std::int64_t receivable = Receivable();
        if (receivable == 0)
            std::cout << "tour: presents: the box is empty, nothing to receive" << std::endl;
        return receivable;
    }));
    m.push_back(
        When("receivable", TapButton("the first present's receiveButton", []() -> engine::Button* {
                 auto* box = Front<Tarvik::HomePresentboxPresenter>();
                 if (!box) return nullptr;
                 // Cells without data or with an inactive button are passed over, so the tap lands
                 // on a present that can be received now.
                 for (auto* cell : box->Cells())
                     if (cell->Data() && cell->receiveButton &&
                         cell->receiveButton->GetNode()->ActiveInHierarchy())
                         return cell->receiveButton.Get();
                 return nullptr;
             })));
    m.push_back(When("receivable", Answer("the present's receipt", 0,
                                          Tarvik::HomePresentboxPresenter::kConfirmTitle)));
    m.push_back(When("receivable", OnScreen("HomePresentbox")));
    // With 3 receivable presents noted, exactly 2 must remain.
    m.push_back(When("receivable", Check("one present received", [](TourContext& context) {
                         return Expect("receivable presents", context.noted["receivable"] - 1,
                                       Receivable());
                     })));
    // Counted after the single receipt, from the list the screen holds. If the only present has
    // just been received this is 0 and the receive-all moves are skipped.
    m.push_back(Note("more", [] {
        auto* box = Front<Tarvik::HomePresentboxPresenter>();
        return box ? static_cast<std::int64_t>(box->PresentboxDataList().size()) : 0;
    }));
    m.push_back(When("more", TapButton("allReceiveButton", []() -> engine::Button* {
                         auto* box = Front<Tarvik::HomePresentboxPresenter>();
                         return box ? box->allReceiveButton.Get() : nullptr;
                     })));
    m.push_back(When(
        "more", Answer("the receipt of all", 0, Tarvik::HomePresentboxPresenter::kConfirmTitle)));
    // Receiving everything can bring in new characters, whose scenes play before the box returns,
    // so a plain wait for the screen would not be enough here.
    m.push_back(When("more", ReadScenesBackTo("HomePresentbox",
                                              "the new characters' scenes, read to their end")));
    // Both the stored rows and the screen's own list must be empty; the second is compared only
    // when the first agrees, so the message names the first mismatch.
    m.push_back(Check("every present received", [](TourContext&) {
        auto* box = Front<Tarvik::HomePresentboxPresenter>();
        if (!box) return std::string("the present box is not in front");
        std::string why = Expect("receivable presents", 0, Receivable());
        if (why.empty()) why = Expect("listed presents", 0, box->PresentboxDataList().size());
        return why;
    }));
    m.push_back(HeaderBack());
    m.push_back(OnScreen("Home"));
    return step;
}

// Claims one achievement and proves it by two effects: the mission is marked received and the
// present box has gained a present. When the achievement is not claimable, the step still opens
// the list and leaves it.
TourStep MissionStep() {
    TourStep step{"missions", "Home", {}, {}};
    auto& m = step.moves;
    // Must be noted before the claim, since the reward lands in the present box and the check
    // expects one more than this.
    m.push_back(Note("receivable", Receivable));
    m.push_back(HomeButton("missionButton", &Tarvik::HomePresenter::missionButton));
    m.push_back(OnScreen("HomeMission"));
    m.push_back(TapButton("achievementButton", []() -> engine::Button* {
        auto* missions = Front<Tarvik::HomeMissionPresenter>();
        return missions ? missions->achievementButton.Get() : nullptr;
    }));
    m.push_back(Until(
        "the achievements listed",
        [](TourContext& context, std::string&) {
            auto* missions = Front<Tarvik::HomeMissionPresenter>();
            // The frame counter comes last in the chain, so it advances only on polls where the
            // achievements are the active category and the screen has settled. This gives the
            // cells a few frames to stand before they are read.
            if (!missions || missions->ActiveCategory() != Tarvik::MissionCategoryType::Achieve ||
                !Settled("HomeMission", context) || ++context.frames < 5)
                return MoveResult::Wait;
            // Noted here and not at the start of the step, because the rows can be judged only
            // once the list is up.
            context.noted["claimable"] = Claimable(kClaimedMission) ? 1 : 0;
            return MoveResult::Done;
        },
        6000));
    m.push_back(When(
        "claimable", TapButton("the achieved mission's receiveButton", []() -> engine::Button* {
            auto* missions = Front<Tarvik::HomeMissionPresenter>();
            // The category is tested again at tap time, so a row is not taken from a panel that is
            // not the active one.
            if (!missions || missions->ActiveCategory() != Tarvik::MissionCategoryType::Achieve)
                return nullptr;
            auto* panel = missions->PanelOf(Tarvik::MissionCategoryType::Achieve);
            for (auto* row :
                 panel ? panel->Cells() : std::vector<Tarvik::MissionListCellPresenter*>{})
                if (row->MissionListCellInfo() &&
                    row->MissionListCellInfo()->MasterMission()->Id() == kClaimedMission)
                    return row->receiveButton.Get();
            return nullptr;
        })));
    m.push_back(When("claimable", Answer("the mission's reward", 0,
                                         Tarvik::HomeMissionPresenter::kRewardTitle)));
    m.push_back(OnScreen("HomeMission"));
    m.push_back(When(
        "claimable",
        Check("the mission claimed, its reward in the present box", [](TourContext& context) {
            if (!MissionReceived(kClaimedMission))
                return "mission " + std::to_string(kClaimedMission) + " is not marked received";
            // For example, 0 receivable presents before the claim must have become 1.
            return Expect("receivable presents", context.noted["receivable"] + 1, Receivable());
        })));
    m.push_back(HeaderBack());
    m.push_back(OnScreen("Home"));
    return step;
}

// Changes nothing: it opens the mission screen, checks the stored daily missions and goes back.
TourStep DailyMissionsStep() {
    TourStep step{"daily missions", "Home", {}, {}};
    auto& m = step.moves;
    m.push_back(HomeButton("missionButton", &Tarvik::HomePresenter::missionButton));
    m.push_back(OnScreen("HomeMission"));
    // The day's battle brought the server's mission rows: yesterday's daily missions stand
    // afresh, neither cleared nor received.
    m.push_back(Check("the daily missions afresh", [](TourContext&) {
        auto daily = Tarvik::MasterMissionRepository::FindAllNormalMission();
        int seen = 0;
        // Matches each master daily mission to the player's rows by id; rows of other kinds find
        // no match and are ignored. A missing master list is read as empty.
        for (const auto& master : daily ? *daily : Tarvik::MasterMissionRepository::RowList{})
            for (const auto& row : Tarvik::UserMissionRepository::FindAll())
                if (master && row && row->MissionId() == master->Id()) {
                    // The first stale row ends the check. A row that is both cleared and received
                    // is reported as received.
                    if (row->IsClear() || row->IsReceived())
                        return "daily mission " + std::to_string(master->Id()) + " is still " +
                               (row->IsReceived() ? "received" : "cleared");
                    ++seen;
                }
        // Without this count, a player with no daily rows would pass, as the loops would find
        // nothing to object to.
        return seen > 0 ? std::string() : std::string("the player holds no daily mission");
    }));
    m.push_back(HeaderBack());
    m.push_back(OnScreen("Home"));
    return step;
}

// Toggles one slot of the first party and saves it, so the step can be repeated on the same
// account: one run fills the slot, the next empties it.
TourStep PartyStep() {
    TourStep step{"party", "Home", {}, {}};
    auto& m = step.moves;
    // Taken before the edit; the closing check needs it to tell which way the slot should have
    // gone.
    m.push_back(Note("slot", [] { return FirstPartySlot(kFilledSlot); }));
    m.push_back(HomeButton("unitButton", &Tarvik::HomePresenter::unitButton));
    m.push_back(OnScreen("Unit"));
    m.push_back(TapButton("the first party's empty slot", []() -> engine::Button* {
        auto* unit = Front<Tarvik::UnitPresenter>();
        auto* page = unit ? unit->unitPagePresenter.Get() : nullptr;
        // The index is 2, so the page needs at least three slots before it can be read.
        if (!page || page->unitCharacterPresenter.size() <= kFilledSlot) return nullptr;
        auto& slot = page->unitCharacterPresenter[kFilledSlot];
        return slot ? slot->characterButton.Get() : nullptr;
    }));
    m.push_back(OnScreen("UnitSelectCharacter"));
    // An empty slot takes the selected member; a filled one (a tour before this one filled it)
    // is emptied: a change either way.
    m.push_back(TapButton("the selection's okButton or removeButton", []() -> engine::Button* {
        auto* select = Front<Tarvik::UnitSelectCharacterPresenter>();
        if (!select || !select->Selected()) return nullptr;
        // Whichever of the two buttons is active tells whether the slot is being filled or
        // emptied; okButton is tried first.
        for (auto* button : {select->okButton.Get(), select->removeButton.Get()})
            if (button && button->GetNode()->ActiveInHierarchy()) return button;
        return nullptr;
    }));
    m.push_back(OnScreen("Unit"));
    m.push_back(HeaderBack());
    // Going back with a changed party raises the save question. Yes has to be answered before
    // Home, or the stored party read below would not show the change.
    m.push_back(Answer("the save question", kYes, Tarvik::UnitPresenter::kSaveTitle));
    m.push_back(OnScreen("Home"));
    m.push_back(Check("the slot changed and saved", [](TourContext& context) {
        const std::int64_t now = FirstPartySlot(kFilledSlot);
        // An unchanged slot is caught first, so the test below deals only with real changes.
        if (now == context.noted["slot"])
            return "slot " + std::to_string(kFilledSlot) + " still holds " + std::to_string(now);
        // The slot must go from empty to filled or from filled to empty. From 0 to 7 both sides
        // are true and it passes; from 7 to 0 both are false and it passes; from 7 to 9 they
        // differ, so swapping one member for another fails.
        return (now > 0) == (context.noted["slot"] == 0)
                   ? std::string()
                   : "slot " + std::to_string(kFilledSlot) + " went from " +
                         std::to_string(context.noted["slot"]) + " to " + std::to_string(now);
    }));
    return step;
}

// Raises one unit by one level, if the held experience allows it. The choosing move sets
// "raisable" on success; without it the tap, the wait and the final check are passed over and the
// step just returns to Home.
TourStep StrengthenStep() {
    TourStep step{"strengthen", "Home", {}, {}};
    auto& m = step.moves;
    // Read before the unit screen is opened, as the base for showing that experience was spent.
    m.push_back(Note("experience", HeldExperience));
    m.push_back(HomeButton("unitButton", &Tarvik::HomePresenter::unitButton));
    m.push_back(OnScreen("Unit"));
    m.push_back(TapButton("the unit screen's growthButton", []() -> engine::Button* {
        auto* unit = Front<Tarvik::UnitPresenter>();
        return unit ? unit->growthButton.Get() : nullptr;
    }));
    m.push_back(OnScreen("UnitStrength"));
    // The unit the screen selects, or the first the held experience can raise, as a tap on
    // its cell would choose it.
    m.push_back(Until(
        "a unit the held experience can raise, chosen",
        [](TourContext& context, std::string& why) {
            auto* strength = Front<Tarvik::UnitStrengthPresenter>();
            if (!strength || !strength->Selected()) return MoveResult::Wait;
            // The screen's own selection is kept when it can be raised; the list is searched only
            // when it cannot.
            if (!strength->GrowthEnabled())
                for (const auto& entry : strength->List())
                    if (entry && entry->GetUserCharacter() &&
                        entry->CanStrengthen(strength->HoldExperience())) {
                        // This changes the selection, which is why Selected() and GrowthEnabled()
                        // are read again below. The loop stops at once, so the first fitting unit
                        // is the one taken.
                        strength->UpdateView(entry, nullptr);
                        break;
                    }
            auto owned = strength->Selected()->GetUserCharacter();
            if (!owned) {
                why = "the selected unit is no held character";
                return MoveResult::Fail;
            }
            // Tours before spent what the battles since brought: the level-up waits for more
            // experience, as a player's would.
            if (!strength->GrowthEnabled()) {
                std::cout << "tour: strengthen: no unit can be raised with "
                          << strength->HoldExperience() << " experience, the level-up passed by"
                          << std::endl;
                // Done rather than Fail: having nothing to raise is an accepted outcome, and
                // "raisable" stays unset.
                return MoveResult::Done;
            }
            context.noted["raisable"] = 1;
            // The id and level are kept because the final check runs at Home, where this screen's
            // selection can no longer be asked.
            context.noted["unit"] = owned->Id();
            context.noted["level"] = strength->Selected()->Level();
            return MoveResult::Done;
        },
        3000));
    m.push_back(When("raisable", TapButton("growthButton", []() -> engine::Button* {
                         auto* strength = Front<Tarvik::UnitStrengthPresenter>();
                         return strength ? strength->growthButton.Get() : nullptr;
                     })));
    m.push_back(When("raisable", Until(
                                     "the level-up shown",
                                     [](TourContext& context, std::string&) {
                                         auto* strength = Front<Tarvik::UnitStrengthPresenter>();
                                         // Waits for the level on screen to pass the noted one, so
                                         // that the step does not leave before the tap has taken
                                         // effect.
                                         return strength && strength->Selected() &&
                                                        strength->Selected()->Level() >
                                                            context.noted["level"]
                                                    ? MoveResult::Done
                                                    : MoveResult::Wait;
                                     },
                                     600)));
    // Leaving sends the level-up.
    m.push_back(HeaderBack());
    m.push_back(OnScreen("Unit"));
    m.push_back(HeaderBack());
    m.push_back(OnScreen("Home"));
    // Stands after the return to Home because the level-up is sent on leaving; the stored rows are
    // compared, not the screen.
    m.push_back(When(
        "raisable", Check("one level more, its experience spent", [](TourContext& context) {
            // Exactly one level is expected: a unit noted at 10 must now be stored at 11, and 12
            // would fail.
            std::string why =
                Expect("unit " + std::to_string(context.noted["unit"]) + " level",
                       context.noted["level"] + 1, CharacterLevel(context.noted["unit"]));
            // Asks only that the experience went down, not by how much. An unchanged amount fails
            // too.
            if (why.empty() && HeldExperience() >= context.noted["experience"])
                why = "experience " + std::to_string(HeldExperience()) + " after the level-up, " +
                      std::to_string(context.noted["experience"]) + " before";
            return why;
        })));
    return step;
}

}  // namespace tarvik_app
