// The party editor over the fake server: page buttons, reset, the save question on leaving
// and the exact ChangeParty body, member selection, auto-formation, spells and names.
#include <set>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/json/Json.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/album/detail/AlbumCharacterFamiliarDetailPresenter.h"
#include "game/album/detail/AlbumCharacterUnitDetailPresenter.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/TempUserPartyNormalRepository.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterSpellEntity.h"
#include "game/data/unit/CharacterData.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"
#include "game/shell/levels/common/CommonPresenter.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/unit/UnitPartySpellPresenter.h"
#include "game/unit/UnitPresenter.h"
#include "game/unit/UnitRecommendPopPresenter.h"
#include "game/unit/UnitRenamePartyNamePresenter.h"
#include "game/unit/UnitSelectCharacterPresenter.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace unit_test {
namespace {

using namespace Tarvik;

// Drives the party editor as a player would: log in, open the screen, tap, run frames until the
// next screen is ready, then compare. Edits go to a temporary copy of the parties, and the tests
// look at three places: that copy, the stored parties and the ChangeParty calls seen by the fake
// server. The copy reaches the server when the player leaves and answers Yes. The helpers build on
// each other, with OpenParty or OpenPartyAgain first, because they set unit_, through which Page
// and the helpers based on it find the editor. Slot and party numbers count from 0 in the code and
// from 1 on screen.
class PartyScreen : public title_test::TitleFixture {
protected:
    // An upper limit in frames for one wait. A wait ends as soon as its condition holds, so the
    // large number costs time just when something does not come.
    static constexpr int kScreenFrames = 20000;
    // An ASSERT that fails inside a helper leaves that helper alone, so the failure is asked for
    // here before going on, and the tests ask again after this call.
    void OpenParty(std::int32_t partyNumber = 0) {
        LogInToHomeWithWorldContent();
        if (HasFatalFailure()) return;
        OpenPartyAgain(partyNumber);
    }
    // Opens the editor for a player who is already logged in, as after leaving it for Home. Party
    // number 2 means the third party.
    void OpenPartyAgain(std::int32_t partyNumber = 0) {
        // The callback is handed over before Start, since it runs while the level loads. It
        // captures the number by value and so does not depend on this call's variables.
        auto& manager =
            Vornex::LevelManager::OnViewDidLoad([partyNumber](Vornex::LevelData& level) {
                return UnitPresenter::InitializeOn(level, partyNumber);
            });
        manager.Start(Vornex::LevelOperation::PushLevel, LevelConfigFor(LevelState::Unit), false);
        ASSERT_TRUE(Ready("Unit"));
        // Looked up in the front level, which is the editor once Ready has returned true.
        unit_ = engine::Ref<UnitPresenter>(
            Vornex::LevelManager::ForefrontLevel()->FindPresenter<UnitPresenter>());
        ASSERT_TRUE(unit_);
    }
    // A screen counts as ready when it has the right name, no transition runs, an event system is
    // active to take input and no dialog covers it. Because of the last condition, Ready also
    // proves that no question was asked on the way.
    bool Ready(const std::string& screen) {
        // On a timeout the right side adds a failure that tells which condition was missing, and
        // the comma operator then makes the whole expression false.
        return client->RunUntil(
                   [&] {
                       return client->CurrentScreen() == screen &&
                              !Vornex::LevelManager::IsTransitioningLevel() &&
                              Vornex::LevelManager::GetActiveEventSystem() &&
                              !client->AnyDialogOnScreen();
                   },
                   kScreenFrames) ||
               (ADD_FAILURE() << client->CurrentScreen() << " moving "
                              << Vornex::LevelManager::IsTransitioningLevel() << " input "
                              << Vornex::LevelManager::GetActiveEventSystem() << " dialog "
                              << (client->TopDialog() ? client->MessageOf(*client->TopDialog())
                                                      : ""),
                false);
    }
    // Waits for a dialog of whatever kind. The caller checks the title or message if it matters
    // which one came up.
    bool DialogShown() {
        return client->RunUntil([&] { return client->TopDialog() != nullptr; }, kScreenFrames);
    }
    // Null when there is no front level or when it holds no P.
    template <class P>
    P* Top() const {
        auto* level = Vornex::LevelManager::ForefrontLevel();
        return level ? level->FindPresenter<P>() : nullptr;
    }
    // Waits by presenter type where Ready waits by screen name, and unlike Ready it does not mind
    // a dialog. After a timeout it returns the result of the last lookup, which is null if P was
    // not in front.
    template <class P>
    P* WaitFor() {
        P* found = nullptr;
        client->RunUntil(
            [&] {
                found = Top<P>();
                return found && !Vornex::LevelManager::IsTransitioningLevel() &&
                       Vornex::LevelManager::GetActiveEventSystem();
            },
            kScreenFrames);
        return found;
    }
    // Returns void because ASSERT_NE needs that. A null button is therefore a fatal failure that
    // callers see through HasFatalFailure.
    void TapButton(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        client->Tap(*button->GetNode());
        client->PlayInput();
    }
    // Taps a button of the editor and waits for the screen of P it opens.
    template <class P>
    P* OpenWith(engine::Button* button) {
        TapButton(button);
        // The failed ASSERT ended TapButton and nothing more; without this check the code would
        // wait the full frame limit for a screen nobody opened.
        if (HasFatalFailure()) return nullptr;
        P* opened = WaitFor<P>();
        EXPECT_NE(opened, nullptr) << "showing " << client->CurrentScreen();
        return opened;
    }
    // The member choice of a slot of the shown party, ready for taps.
    UnitSelectCharacterPresenter* OpenSlot(std::size_t slot) {
        auto* select = OpenWith<UnitSelectCharacterPresenter>(
            Page()->unitCharacterPresenter[slot]->characterButton.Get());
        // Finding the presenter is not enough for taps, so Ready also waits until no dialog is
        // left. If that fails, the caller gets null and can stop with one check.
        return select && Ready("UnitSelectCharacter") ? select : nullptr;
    }
    UnitPagePresenter* Page() const { return unit_->unitPagePresenter.Get(); }
    // Reads the temporary copy, neither the stored parties nor what the page shows. An empty
    // vector means the copy has no such party, which differs from an emptied party with its ten
    // zeros.
    std::vector<std::int64_t> Slots(std::int32_t partyNumber) const {
        auto party = TempUserPartyNormalRepository::FindByPartyNumber(partyNumber);
        return party ? party->CharacterGroupIds() : std::vector<std::int64_t>{};
    }
    // Joins the bodies of the ChangeParty calls into one text. A test that compares the whole text
    // therefore also fails when the body was sent twice.
    std::string PartyBodies() const {
        std::string text;
        for (const auto& call : server->CallsOf("ChangeParty"))
            text += engine::Json::Write(engine::JsonValue(call.Data()));
        return text;
    }
    // Empties the party on the page through the dialog's Yes. This changes the copy, and the tests
    // use it as the quickest way to have something to save.
    void ResetShownParty() {
        TapButton(Page()->resetButton.Get());
        ASSERT_TRUE(DialogShown());
        EXPECT_EQ(client->TitleOf(*client->TopDialog()), UnitPagePresenter::kResetTitle);
        ASSERT_TRUE(client->PressDialogButton(static_cast<int>(Vornex::AlertButtonType::Yes)));
        ASSERT_TRUE(Ready("Unit"));
        client->StepFrames(10);  // the reset acts once its dialog has gone
    }
    // The common header's back button.
    void Back() {
        // The header belongs to the common level, not to the screen in front, so the same button
        // works from the editor, the member choice and the album.
        auto* common = Vornex::LevelManager::CommonLevel()->FindPresenter<CommonPresenter>();
        ASSERT_NE(common, nullptr);
        client->Tap(*common->backButton->GetNode());
        client->PlayInput();
    }
    // Needs a changed copy: with an unchanged one no question comes up and DialogShown runs into
    // its limit. It stops after pressing the answer, since the next thing may be Home or another
    // dialog.
    void LeaveWith(Vornex::AlertButtonType answer) {
        Back();
        ASSERT_TRUE(DialogShown());
        EXPECT_EQ(client->TitleOf(*client->TopDialog()), UnitPresenter::kSaveTitle);
        EXPECT_EQ(client->MessageOf(*client->TopDialog()), UnitPresenter::kSaveMessage);
        ASSERT_TRUE(client->PressDialogButton(static_cast<int>(answer)));
    }

    // The editor that the helpers work on. A test that gets the editor back from another screen
    // may have to look it up again, as the long-tap test does.
    engine::Ref<UnitPresenter> unit_;
};

TEST_F(PartyScreen, PageButtonsNumberThePartiesAndLeavingUnchangedAsksNothing) {
    OpenParty();
    ASSERT_FALSE(HasFatalFailure());
    const auto& pages = unit_->PageButtons();
    ASSERT_EQ(pages.size(), 3u);  // the account opens three parties
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i]->numberText->GetText(), std::to_string(i + 1));
        // Exactly one button has the active look, that of party 0, which is the default of
        // OpenParty.
        EXPECT_EQ(pages[i]->IsActiveLook(), i == 0);
    }
    EXPECT_EQ(Page()->partyNameText->GetText(), "第一部隊");
    TapButton(pages[2]->pageButton.Get());
    ASSERT_TRUE(Ready("Unit"));
    // The third button carries the text "3" but stands for party number 2. The choice is noted
    // both with the copy and in the local user data.
    EXPECT_EQ(TempUserPartyNormalRepository::PartyNumber(), 2);
    EXPECT_EQ(LocalUserRepository::LastSelectPartyNumber(), 2);
    EXPECT_TRUE(pages[2]->IsActiveLook());
    EXPECT_FALSE(pages[0]->IsActiveLook());
    EXPECT_EQ(Page()->partyNameText->GetText(), "第三部隊");
    EXPECT_EQ(Page()->unitCharacterPresenter[0]->UserCharacterGroup()->Id(), 21);
    // Slots 0 to 4 take units and 5 to 9 familiars, so index 5 is the first familiar. Index 2
    // holds no group and gives null.
    EXPECT_EQ(Page()->unitCharacterPresenter[5]->UserCharacterGroup()->Id(), 36);
    EXPECT_EQ(Page()->unitCharacterPresenter[2]->UserCharacterGroup(), nullptr);

    Back();
    // Ready refuses a screen with a dialog on it, so reaching Home shows that no save question
    // came up. Turning the page alone does not count as a change.
    ASSERT_TRUE(Ready("Home"));
    EXPECT_TRUE(server->CallsOf("ChangeParty").empty());
}

TEST_F(PartyScreen, YesSendsEveryPartyOfTheCopyInTheServersForm) {
    OpenParty();
    ASSERT_FALSE(HasFatalFailure());
    ResetShownParty();
    // A reset party still has its ten slots, now with 0 as the group id of an empty one.
    EXPECT_EQ(Slots(0), std::vector<std::int64_t>(10, 0));
    EXPECT_EQ(Page()->partyNameText->GetText(), "第一部隊");  // the name stays
    EXPECT_TRUE(server->CallsOf("ChangeParty").empty());      // nothing sent while editing
    LeaveWith(Vornex::AlertButtonType::Yes);
    ASSERT_TRUE(Ready("Home"));
    // Just the first party was edited, yet the body carries the three of them in order of party
    // number. The comparison is on the text, so the order of the keys counts too, and the adjacent
    // raw strings join into one.
    EXPECT_EQ(
        PartyBodies(),
        R"({"PartyList":[)"
        R"({"PartyNumber":0,"CharacterGroupIds":[0,0,0,0,0,0,0,0,0,0],"Name":"第一部隊","SpellId":0},)"
        R"({"PartyNumber":1,"CharacterGroupIds":[21,22,0,0,0,36,0,0,0,0],"Name":"第二部隊","SpellId":0},)"
        R"({"PartyNumber":2,"CharacterGroupIds":[21,22,0,0,0,36,0,0,0,0],"Name":"第三部隊","SpellId":50101}]})");
    // After the save the stored row has the edit as well, so opening the editor again would start
    // from the emptied party.
    auto stored = UserPartyNormalRepository::FindAll();
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored[0]->Position1CharacterGroupId(), 0);
    EXPECT_EQ(TempUserPartyNormalRepository::Count(), 0);  // the copy went with the screen
}

TEST_F(PartyScreen, NoRestoresTheStoredPartiesAndSelectsTheFirst) {
    OpenParty(2);
    ASSERT_FALSE(HasFatalFailure());
    // The editor was opened with number 2, so the third button is the active one from the start.
    EXPECT_TRUE(unit_->PageButtons()[2]->IsActiveLook());
    ResetShownParty();
    LeaveWith(Vornex::AlertButtonType::No);
    ASSERT_TRUE(Ready("Home"));
    EXPECT_TRUE(server->CallsOf("ChangeParty").empty());
    // The selection goes back to party 0 although party 2 was being edited.
    EXPECT_EQ(TempUserPartyNormalRepository::PartyNumber(), 0);
    // Slot 6 of the third party was emptied in the copy alone; the stored row keeps group 36.
    EXPECT_EQ(UserPartyNormalRepository::FindAll()[2]->Position6CharacterGroupId(), 36);
}

TEST_F(PartyScreen, ARefusedSaveKeepsTheEditsAndARetriedOneGoesThrough) {
    OpenParty();
    ASSERT_FALSE(HasFatalFailure());
    ResetShownParty();
    // The server answers with a result code in place of a success, which is a different path from
    // the failing status used further down.
    server->InjectFault("ChangeParty", {.kind = tarvik_test::FakeGameServer::FaultKind::ResultCode,
                                        .resultCode = 23});
    LeaveWith(Vornex::AlertButtonType::Yes);
    // The result code's own dialog; the player stays with the edits and the stored parties.
    ASSERT_TRUE(DialogShown());
    ASSERT_TRUE(client->PressDialogButton(client->TopDialog()->ButtonInfoList().front().Id));
    ASSERT_TRUE(Ready("Unit"));
    // Both sides are checked: the copy keeps the ten zeros of the edit, while the stored first
    // slot still holds group 21.
    EXPECT_EQ(Slots(0), std::vector<std::int64_t>(10, 0));
    EXPECT_EQ(UserPartyNormalRepository::FindAll()[0]->Position1CharacterGroupId(), 21);

    server->InjectFault("ChangeParty", {.kind = tarvik_test::FakeGameServer::FaultKind::Status500});
    // The copy still differs from the stored parties, so leaving brings up the same save question
    // again.
    LeaveWith(Vornex::AlertButtonType::Yes);
    ASSERT_TRUE(DialogShown());  // the retry dialog
    // The last button sends the request again. The dialog of the result code above was closed with
    // its first one.
    ASSERT_TRUE(client->PressDialogButton(client->TopDialog()->ButtonInfoList().back().Id));
    ASSERT_TRUE(Ready("Home"));
    // There were three attempts: one refused, one failed with status 500 and one retried. The
    // server took over the change once.
    EXPECT_EQ(server->AppliedCount("ChangeParty"), 1);
    EXPECT_EQ(UserPartyNormalRepository::FindAll()[0]->Position1CharacterGroupId(), 0);
}

TEST_F(PartyScreen, ASlotNamingAGroupNoLongerOwnedShowsEmptyAndIsSentAsZero) {
    // The server is started and its world edited before the login inside OpenParty, so the client
    // receives the changed row with its first data.
    StartServer();
    server->EditWorld([](engine::JsonDict& world) {
        auto& parties = *world.Find("tables")->AsDict()->Find("userPartyNormal")->AsList();
        // 999 is a group id the account does not own. It goes into the raw row of the first party
        // at position 3, which is slot index 2.
        parties[0].AsDict()->Set("position3CharacterGroupId", 999);
    });
    OpenParty();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Page()->unitCharacterPresenter[2]->UserCharacterGroup(), nullptr);
    Back();  // an untouched copy still equals the stored rows
    ASSERT_TRUE(Ready("Home"));
    EXPECT_TRUE(server->CallsOf("ChangeParty").empty());

    // The login has already happened, so just the screen is opened again.
    OpenPartyAgain();
    // Changing the spell directly on the copy is enough to make it differ, so that the save
    // question appears and a body is sent.
    TempUserPartyNormalRepository::SelectedParty()->UpdateSpellId(50102);
    LeaveWith(Vornex::AlertButtonType::Yes);
    ASSERT_TRUE(Ready("Home"));
    // Looks for the part of the first party alone. Its third number is 0 where the stored row has
    // 999, so the unowned id is not sent back.
    EXPECT_NE(
        PartyBodies().find(
            R"("CharacterGroupIds":[21,22,0,0,0,0,0,0,0,0],"Name":"第一部隊","SpellId":50102)"),
        std::string::npos)
        << PartyBodies();
}

TEST_F(PartyScreen, SelectionPlacesAMemberClearingItsCategoryAndRemoveEmptiesTheSlot) {
    OpenParty();
    ASSERT_FALSE(HasFatalFailure());
    // An empty unit slot: every candidate shows OK, never Remove.
    auto* select = OpenSlot(2);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->ViewType(), UnitViewType::Weapon);
    EXPECT_FALSE(select->evolutionButton->GetNode()->ActiveSelf());
    ASSERT_FALSE(select->Candidates().empty());
    for (const auto& view : select->Candidates())
        EXPECT_TRUE(view->GetMasterCharacter()->IsUnit()) << view->MasterCharacterId();
    ASSERT_NE(select->Selected(), nullptr);
    // The first candidate is chosen without a tap, which is why OK can be shown right away.
    EXPECT_EQ(select->Selected(), select->Candidates().front());
    EXPECT_TRUE(select->okButton->GetNode()->ActiveSelf());
    EXPECT_FALSE(select->removeButton->GetNode()->ActiveSelf());
    EXPECT_EQ(select->unitSelectView->characterNameText->GetText(),
              select->Selected()->GetCharacterName());

    // Group 21 stands in slot 1: choosing it for slot 3 moves it.
    std::shared_ptr<CharacterData> member;
    // The candidates are views of owned groups, so the member is found by group id and not by
    // master.
    for (const auto& view : select->Candidates())
        if (view->UserCharacterGroup()->Id() == 21) member = view;
    ASSERT_NE(member, nullptr);
    // Chooses the member by a direct call. The OK button afterwards is tapped for real, since
    // writing the slot is what is tested.
    select->UpdateView(member, nullptr);
    TapButton(select->okButton.Get());
    ASSERT_TRUE(Ready("Unit"));
    // The party was 21, 22 and then zeros. Slot 3 receives 21 and slot 1 is cleared, so the same
    // member does not stand in two places.
    EXPECT_EQ(Slots(0), (std::vector<std::int64_t>{0, 22, 21, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Page()->unitCharacterPresenter[2]->UserCharacterGroup()->Id(), 21);
    EXPECT_EQ(Page()->unitCharacterPresenter[0]->UserCharacterGroup(), nullptr);

    // The member's own slot: it heads the list, selected, with Remove in place of OK.
    select = OpenSlot(1);
    ASSERT_NE(select, nullptr);
    ASSERT_NE(select->Selected(), nullptr);
    EXPECT_EQ(select->Selected()->UserCharacterGroup()->Id(), 22);
    EXPECT_FALSE(select->okButton->GetNode()->ActiveSelf());
    EXPECT_TRUE(select->removeButton->GetNode()->ActiveSelf());
    TapButton(select->removeButton.Get());
    ASSERT_TRUE(Ready("Unit"));
    // Removing writes 0 into slot 2 and nothing moves up: 21 stays at index 2.
    EXPECT_EQ(Slots(0), (std::vector<std::int64_t>{0, 0, 21, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(PartyScreen, ThePanelsFigureFollowsTheSelectionAndTheEmptyLookShowsAShadow) {
    OpenParty();
    ASSERT_FALSE(HasFatalFailure());
    auto* select = OpenSlot(2);
    ASSERT_NE(select, nullptr);
    UnitSelectView& panel = *select->unitSelectView;
    SkeletonGraphicPlayer& player = *panel.skeletonGraphicPlayer;
    engine::SkeletonGraphic& graphic = *player.skeletonGraphic;
    // Describes the animation on track 0, or gives an empty text when none runs. The suffix for
    // one that does not loop makes a comparison with plain "wait" check the looping as well.
    const auto playing = [&] {
        auto entry = graphic.State() ? graphic.State()->GetCurrent(0) : nullptr;
        return entry ? entry->Animation().name + (entry->Loop() ? "" : " (once)") : "";
    };
    // The loop below uses the candidates 0 and 1, so there must be two.
    ASSERT_GE(select->Candidates().size(), 2u);

    // Each of the fixture's characters shows its downloaded figure (the fake content's, named
    // after its bundle), in motion, and the rest of the panel is its own, not the former
    // selection's.
    for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{0}}) {
        const auto& view = select->Candidates()[i];
        select->UpdateView(view, nullptr);
        // Gives the panel a few frames to put up the figure before it is looked at.
        client->StepFrames(3);
        SCOPED_TRACE(view->MasterCharacterId());
        EXPECT_EQ(panel.FigureCharacterId(), view->MasterCharacterId());
        // Stops before the name is read through a null pointer.
        ASSERT_NE(player.SkeletonData(), nullptr);
        EXPECT_EQ(player.SkeletonData()->name,
                  "chr_unit_" + std::to_string(view->MasterCharacterId()));
        EXPECT_TRUE(graphic.Enabled());
        EXPECT_TRUE(graphic.IsValid());
        EXPECT_EQ(graphic.color, engine::Color::White());
        EXPECT_EQ(playing(), "wait");
        EXPECT_EQ(panel.characterNameText->GetText(), view->GetCharacterName());
        EXPECT_EQ(panel.costText->GetText(),
                  std::to_string(view->GetMasterCharacter()->SortieCost()));
    }

    // Nothing to show: the stand-in in shadow with the question marks, never the last figure's
    // look.
    panel.SetData(nullptr);
    // 0 stands for no character. The graphic stays valid, so a figure is still drawn, just in the
    // shadow colour.
    EXPECT_EQ(panel.FigureCharacterId(), 0);
    EXPECT_EQ(graphic.color, UnitSelectView::kUnknownFigureColor);
    EXPECT_TRUE(graphic.IsValid());
    EXPECT_EQ(panel.characterNameText->GetText(), UnitSelectView::kUnknownName);
    EXPECT_EQ(panel.costText->GetText(), UnitSelectView::kUnknownValue);
}

TEST_F(PartyScreen, FamiliarSlotsOfferOnlyFamiliarsAndArtifactsWithTheEvolutionSwitch) {
    OpenParty();
    ASSERT_FALSE(HasFatalFailure());
    // Index 5 is the first familiar slot, so the view type changes from Weapon. The evolution
    // button, hidden for a unit slot, is shown here.
    auto* select = OpenSlot(5);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->ViewType(), UnitViewType::FamiliarAndArticat);
    EXPECT_TRUE(select->evolutionButton->GetNode()->ActiveSelf());
    for (const auto& view : select->Candidates())
        EXPECT_FALSE(view->GetMasterCharacter()->IsUnit()) << view->MasterCharacterId();
    Back();  // the slot stays as it was
    ASSERT_TRUE(Ready("Unit"));
    // The choice screen starts with a candidate selected, but leaving it by Back writes nothing:
    // slot 6 of the first party is still 0.
    EXPECT_EQ(Slots(0)[5], 0);
}

TEST_F(PartyScreen, AutoFormationProposesTenSlotsAndYesWritesThemAll) {
    OpenParty(1);
    ASSERT_FALSE(HasFatalFailure());
    auto* pop = OpenWith<UnitRecommendPopPresenter>(Page()->recommendButton.Get());
    ASSERT_NE(pop, nullptr);
    // Taken as a copy, because it is still needed after the pop-up has closed, for the comparison
    // at the end.
    const auto proposal = pop->Proposal();
    ASSERT_EQ(proposal.size(), 10u);
    EXPECT_EQ(proposal, UnitRecommend::Build());
    std::set<std::int64_t> unitCategories, familiarCategories;
    for (std::size_t i = 0; i < 10; ++i) {
        // A slot without a fitting character may stay null in the proposal, so it is skipped here.
        if (!proposal[i]) continue;
        auto master = proposal[i]->MasterCharacter();
        // The first five places must be units and the last five must not be.
        EXPECT_EQ(master->IsUnit(), i < 5) << i;
        auto& seen = i < 5 ? unitCategories : familiarCategories;
        // insert gives false for a category that is already in the set, so this fails on the
        // second character of one category. Units and familiars have sets of their own, so one of
        // each may share a category.
        EXPECT_TRUE(seen.insert(proposal[i]->MasterCharacterCategoryId()).second) << i;
    }
    // Five different categories among the units also mean that none of the five unit slots was
    // left empty. For the familiars no such number is asked.
    EXPECT_EQ(unitCategories.size(), 5u);
    // The shown cells follow the proposal: a filled one shows the level.
    EXPECT_FALSE(pop->unitRecommendUnitCell[0]->levelText->GetText().empty());
    TapButton(pop->noButton.Get());
    ASSERT_TRUE(Ready("Unit"));
    // No closes the pop-up without touching the copy: party 1 still has its former members.
    EXPECT_EQ(Slots(1), (std::vector<std::int64_t>{21, 22, 0, 0, 0, 36, 0, 0, 0, 0}));

    // Opened a second time from the same data. The result is compared with the proposal of the
    // first opening, so both have to be equal.
    pop = OpenWith<UnitRecommendPopPresenter>(Page()->recommendButton.Get());
    ASSERT_NE(pop, nullptr);
    TapButton(pop->yesButton.Get());
    ASSERT_TRUE(Ready("Unit"));
    std::vector<std::int64_t> expected;
    // An empty place is written as 0, the same sign an emptied slot has.
    for (auto& row : proposal) expected.push_back(row ? row->Id() : 0);
    EXPECT_EQ(Slots(1), expected);
    // The formation replaces the members; the party's name is left as it was.
    EXPECT_EQ(TempUserPartyNormalRepository::SelectedParty()->Name().value_or(""), "第二部隊");
}

TEST_F(PartyScreen, SpellChoiceListsOwnedSpellsByItemIdAndOkWritesTheChoice) {
    OpenParty(2);
    ASSERT_FALSE(HasFatalFailure());
    auto* spell = OpenWith<UnitPartySpellPresenter>(Page()->spellButton.Get());
    ASSERT_NE(spell, nullptr);
    ASSERT_TRUE(Ready("UnitPartySpell"));
    std::vector<std::int64_t> ids;
    for (auto& cell : spell->Cells()) ids.push_back(cell->Spell()->Id());
    // Held in the order 50103, 50101, 50199 (no spell row), 50102.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{50101, 50102, 50103}));
    // Checks the size before the cells are used by index.
    ASSERT_EQ(spell->Cells().size(), 3u);
    EXPECT_TRUE(spell->Cells()[0]->setMarkImage->ActiveSelf());  // the party's spell
    EXPECT_FALSE(spell->Cells()[1]->setMarkImage->ActiveSelf());
    EXPECT_EQ(spell->spellNameText->GetText(), "火炎の術");

    client->Tap(*spell->Cells()[1]->spellButton->GetNode());
    client->PlayInput();
    EXPECT_EQ(spell->ChosenSpell()->Id(), 50102);
    EXPECT_EQ(spell->spellNameText->GetText(), "疾風の術");
    // The marker is moved by giving it the chosen cell as its parent. It shows the current choice,
    // while the set mark shows what the party has.
    EXPECT_EQ(spell->selectionMarker->Parent(), spell->Cells()[1]->GetNode());
    EXPECT_TRUE(spell->Cells()[0]->setMarkImage->ActiveSelf());  // the set mark stays
    TapButton(spell->okButton.Get());
    ASSERT_TRUE(Ready("Unit"));
    EXPECT_EQ(TempUserPartyNormalRepository::SelectedParty()->SpellId(), 50102);
    // OK writes to the copy alone, so the change is still open and has to be saved on leaving.
    EXPECT_TRUE(TempUserPartyNormalRepository::IsChanged());
}

TEST_F(PartyScreen, RenameRefusesForbiddenAndSingleByteNamesAndDefaultsAnEmptyOne) {
    OpenParty(2);
    ASSERT_FALSE(HasFatalFailure());
    // Waits for the presenter of the pop-up, which is new for each case, and gives null if it does
    // not appear.
    auto open = [&]() -> UnitRenamePartyNamePresenter* {
        client->Tap(*Page()->partyNameButton->GetNode());
        client->PlayInput();
        return WaitFor<UnitRenamePartyNamePresenter>();
    };
    struct Case {
        std::string typed;
        bool refused;
    };
    // A space, a single-byte digit, half-width kana and the word バカ are refused. The same word in
    // hiragana goes through, so it is the written characters that are compared and not their
    // sound.
    for (const Case& c : {Case{"部隊 二", true}, Case{"部隊2", true}, Case{"ﾌﾞﾀｲ", true},
                          Case{"バカ部隊", true}, Case{"ばか部隊", false}}) {
        auto* rename = open();
        ASSERT_NE(rename, nullptr) << c.typed;
        // The field starts empty and the present name is shown as its placeholder, so the player
        // does not edit the old text.
        EXPECT_EQ(rename->inputField->GetText(), "");
        // Read again in each round, since a refused name must leave exactly this value behind.
        const std::string before =
            TempUserPartyNormalRepository::SelectedParty()->Name().value_or("");
        EXPECT_EQ(rename->placeHolderText->GetText(), before);
        rename->inputField->SetText(c.typed);
        TapButton(rename->yesButton.Get());
        if (c.refused) {
            ASSERT_TRUE(DialogShown()) << c.typed;
            EXPECT_EQ(client->TitleOf(*client->TopDialog()),
                      UnitRenamePartyNamePresenter::kForbiddenTitle);
            ASSERT_TRUE(client->PressDialogButton(static_cast<int>(Vornex::AlertButtonType::Ok)));
        }
        ASSERT_TRUE(Ready("Unit")) << c.typed;
        EXPECT_EQ(TempUserPartyNormalRepository::SelectedParty()->Name().value_or(""),
                  c.refused ? before : c.typed);
    }
    // The label on the page has the one name that was accepted.
    EXPECT_EQ(Page()->partyNameText->GetText(), "ばか部隊");

    auto* rename = open();
    ASSERT_NE(rename, nullptr);
    rename->inputField->SetText("隊\xF0\x9F\x98\x80");  // an emoji never stays
    // The text is read back at once, with no frame in between, so the field drops the character
    // while the text is being set.
    EXPECT_EQ(rename->inputField->GetText(), "隊");
    rename->inputField->SetText("");
    TapButton(rename->yesButton.Get());
    ASSERT_TRUE(Ready("Unit"));
    // An empty name is no error; it becomes a default with the party's number, 2 + 1, in a
    // full-width digit. It is not the earlier name 第三部隊.
    EXPECT_EQ(TempUserPartyNormalRepository::SelectedParty()->Name().value_or(""), "第３番隊");

    rename = open();
    ASSERT_NE(rename, nullptr);
    rename->inputField->SetText("別名");
    TapButton(rename->noButton.Get());
    ASSERT_TRUE(Ready("Unit"));
    // No drops the typed name, so the default of the step before is still there.
    EXPECT_EQ(TempUserPartyNormalRepository::SelectedParty()->Name().value_or(""), "第３番隊");
}

TEST_F(PartyScreen, SlotsCaptionTheirMemberAndALongTapOpensItsAlbumDetail) {
    OpenParty(1);
    ASSERT_FALSE(HasFatalFailure());
    // Party 2: a unit in slot 1, a familiar in slot 6, slot 3 empty.
    auto& unitSlot = *Page()->unitCharacterPresenter[0];
    auto& familiarSlot = *Page()->unitCharacterPresenter[5];
    auto& emptySlot = *Page()->unitCharacterPresenter[2];
    for (UnitCharacterPresenter* slot : {&unitSlot, &familiarSlot}) {
        auto group = slot->UserCharacterGroup();
        ASSERT_NE(group, nullptr);
        // Compared with the text the character row makes of its own level, so the test does not
        // depend on the levels in the fake account.
        EXPECT_EQ(slot->characterLevelText->GetText(), group->UserCharacter()->LevelToString());
        EXPECT_EQ(slot->characterCostText->GetText(),
                  std::to_string(group->MasterCharacter()->SortieCost()));
    }
    EXPECT_EQ(emptySlot.characterLevelText->GetText(), "");
    EXPECT_EQ(emptySlot.characterCostText->GetText(), "");

    // Presses at the place of the slot's button and keeps holding, where TapButton would give a
    // short tap.
    const auto hold = [&](UnitCharacterPresenter& slot) {
        client->input.PressAndHold(
            engine::ScriptedInput::ScreenPointOf(*slot.characterButton->GetNode()), 60);
        client->PlayInput();
    };
    // A long tap on an empty slot opens nothing.
    hold(emptySlot);
    // Ready would be true at once, before a wrongly opened screen could show. These frames give it
    // the time to appear.
    client->StepFrames(30);
    ASSERT_TRUE(Ready("Unit"));
    // The same presenter as before is in front, not another editor opened over it.
    EXPECT_EQ(Top<UnitPresenter>(), unit_.Get());

    hold(unitSlot);
    auto* unitDetail = WaitFor<AlbumCharacterUnitDetailPresenter>();
    ASSERT_NE(unitDetail, nullptr);
    ASSERT_NE(unitDetail->Group(), nullptr);
    // Group 21 is the unit in slot 1 of the second party, so the detail belongs to the held slot.
    EXPECT_EQ(unitDetail->Group()->Id(), 21);
    EXPECT_EQ(unitDetail->AlbumType(), SelectedAlbumType::Unit);
    EXPECT_EQ(unitDetail->albumIconAndNamePresenter->characterCategoryNameText->GetText(),
              CharacterData(unitDetail->Group()).GetCharacterName());
    Back();
    ASSERT_TRUE(Ready("Unit"));
    // Takes the editor from the front level again after the album has closed. The slot references
    // above came from the earlier lookup, so the next hold goes through unit_ and does not use
    // familiarSlot.
    unit_ = engine::Ref<UnitPresenter>(Top<UnitPresenter>());

    hold(*unit_->unitPagePresenter->unitCharacterPresenter[5]);
    auto* familiarDetail = WaitFor<AlbumCharacterFamiliarDetailPresenter>();
    ASSERT_NE(familiarDetail, nullptr);
    // The familiar screen gives its character through Row where the unit screen has Group; the id
    // is the group id of slot 6 in both the party and the detail.
    ASSERT_NE(familiarDetail->Row(), nullptr);
    EXPECT_EQ(familiarDetail->Row()->Id(), 36);
    Back();
    ASSERT_TRUE(Ready("Unit"));
    // The editor came back on the same party, unchanged.
    EXPECT_EQ(TempUserPartyNormalRepository::PartyNumber(), 1);
}

}  // namespace
}  // namespace unit_test
