// The screens the profile opens: the name pop, the symbol choice, the favourite list, the held
// items and the birthday pop, each change made and refused over the fake servers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/InputField.h"
#include "game/api/profile/ChangeNameHttpClient.h"
#include "game/api/profile/SetProfileBirthdayHttpClient.h"
#include "game/api/profile/SetProfileFavoriteCharaHttpClient.h"
#include "game/profile/api/SetProfileSymbolHttpClient.h"
#include "game/profile/userinfo/PlayerInfoBirthdayPresenter.h"
#include "game/profile/userinfo/PlayerInfoFavouriteListPresenter.h"
#include "game/profile/userinfo/PlayerInfoItemListPresenter.h"
#include "game/profile/userinfo/PlayerInfoNamePresenter.h"
#include "game/profile/userinfo/PlayerInfoPresenter.h"
#include "game/profile/userinfo/PlayerInfoSymbolPresenter.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/validation/NameValidator.h"
#include "tests/game/profile/ProfileFixture.h"

namespace {

using namespace Tarvik;

// Opens each screen that hangs off the profile, makes a change there and compares three places:
// the screen, the account held on the device and the fake server's world. Most tests start with
// OpenUserInfo and then tap through, while OpenBirthdayPop does both steps itself. Settled and
// DialogUp stand between the steps, because screens, dialogs and replies take frames to arrive.
// Answer takes the button's id: 1 closes a notice, 2 is Yes and 3 is No.
class ProfileChanges : public profile_test::ProfileFixture {
protected:
    // Gives null when the pop does not come to rest in time, so callers assert on the result
    // before using it. The profile must be in front when this is called.
    PlayerInfoNamePresenter* OpenNamePop() {
        TapIn("UserInfo", "playerNameChangeButton");
        if (!Settled("UserInfoPlayerName")) return nullptr;
        return Front<PlayerInfoNamePresenter>();
    }
    // Types the text into the open name pop and taps Yes.
    void EnterName(const std::string& text) {
        // Returns as soon as Yes is tapped. The caller waits for the outcome it expects: the
        // profile again, or a dialog.
        auto* pop = OpenNamePop();
        ASSERT_NE(pop, nullptr);
        pop->inputField->SetText(text);
        TapIn("UserInfoPlayerName", "yesButton");
    }
    // The birthday pop over the profile (no screen of the game opens it).
    PlayerInfoBirthdayPresenter* OpenBirthdayPop() {
        // Logs in and opens the profile itself, so a test that uses this must not call
        // OpenUserInfo before it.
        OpenUserInfo();
        Vornex::LevelManager::PushSubLevel(Tarvik::LevelConfigFor(LevelState::UserInfoBirthDay),
                                           true);
        if (!Settled("UserInfoBirthDay")) return nullptr;
        return Front<PlayerInfoBirthdayPresenter>();
    }
};

TEST_F(ProfileChanges, ANameIsSentAndShownWhileNoSendsNothing) {
    OpenUserInfo();
    auto* pop = OpenNamePop();
    ASSERT_NE(pop, nullptr);
    // Text is typed before No is tapped, so the test shows that it is thrown away and not just
    // that an empty entry sends nothing.
    pop->inputField->SetText("晴明");
    TapIn("UserInfoPlayerName", "noButton");
    ASSERT_TRUE(Settled("UserInfo"));
    EXPECT_EQ(Sent("ChangeName"), 0);

    // Full-width spaces are no one-byte characters.
    for (const std::string& name : {std::string("安倍晴明"), std::string("　　")}) {
        // The second name is two U+3000 spaces. They count neither as blank nor as one-byte, so
        // the name goes through.
        EnterName(name);
        ASSERT_TRUE(Settled("UserInfo"));
        // The server's row and the profile's label are both compared, as either could change
        // without the other.
        EXPECT_EQ(ServerAccountText("name"), name);
        EXPECT_EQ(Front<PlayerInfoPresenter>()->playerNameText->GetText(), name);
    }
}

TEST_F(ProfileChanges, EveryRefusedNameClosesThePopAndShowsWhyWithNothingSent) {
    OpenUserInfo();
    // All cases but the empty one share this message, since malformed UTF-8 is reported as a
    // one-byte character.
    const std::string oneByte =
        NameValidator::Message(NameValidator::ForbiddenType::ContainsOneByteChar);
    struct Case {
        const char* what;
        std::string name;
        std::string message;
    };
    // One-byte does not mean one byte in UTF-8: half-width katakana and U+F8F0 take three bytes
    // each and are still refused. The broken sequences stand before, after or between good
    // characters, so a check that looked only at the start or the end would miss some.
    const Case cases[] = {
        {"empty", "", NameValidator::Message(NameValidator::ForbiddenType::BlankInputField)},
        {"ASCII spaces", "  ", oneByte},
        {"half-width katakana", "ｾｲﾒｲ", oneByte},
        {"private-use one-byte", "晴\xEF\xA3\xB0", oneByte},
        {"encoded surrogate", "晴\xED\xA0\x80", oneByte},
        {"encoded low surrogate", "\xED\xBF\xBF明", oneByte},
        {"overlong slash", "晴\xC0\xAF", oneByte},
        {"overlong three bytes", "\xE0\x81\x81明", oneByte},
        {"overlong あ in four bytes", "\xF0\x80\x83\x81", oneByte},
        {"above U+10FFFF", "晴\xF4\x90\x80\x80", oneByte},
        {"five-byte lead", "晴\xF8\x88\x80\x80\x80", oneByte},
        {"cut at the end", "晴\xE6\x98", oneByte},
        {"cut in the middle", "晴\xE6\x98明", oneByte},
        {"stray continuation", "\x80晴", oneByte},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterName(c.name);
        // Has to come before the text is read, as DialogTitle and DialogMessage give an empty
        // string when no dialog is up.
        ASSERT_TRUE(DialogUp());
        EXPECT_EQ(DialogTitle(), "名前入力エラー");
        EXPECT_EQ(DialogMessage(), c.message);
        EXPECT_EQ(client->SubLevelCount(), 0);  // the pop went first
        Answer(1);
        // The next case taps a button of the profile, so the profile must be in front and taking
        // input again.
        ASSERT_TRUE(Settled("UserInfo"));
    }
    // Counted once after the loop, so a single call from any of the cases would show.
    EXPECT_EQ(Sent("ChangeName"), 0);
    EXPECT_EQ(Sent("SetProfileSex"), 0);
    EXPECT_EQ(ServerAccountText("name"), "テスト陰陽師");
}

TEST_F(ProfileChanges, TheEntryStopsAtANamesLengthAndDropsEmoji) {
    OpenUserInfo();
    auto* pop = OpenNamePop();
    ASSERT_NE(pop, nullptr);
    std::string pasted;
    // At three bytes a character this is 1,050,000 bytes of text, far beyond what a player would
    // type.
    for (int i = 0; i < 350000; ++i) pasted += "あ";
    pop->inputField->SetText(pasted);
    // The entry cuts the text and does not reject it, and what remains is exactly the limit.
    EXPECT_EQ(NameValidator::Length(pop->inputField->GetText()),
              static_cast<std::size_t>(NameValidator::kNameLengthLimit));
    // SetText replaces the earlier text. The four-byte emoji goes and the characters on both sides
    // of it stay.
    pop->inputField->SetText("晴\xF0\x9F\x98\x80明");
    EXPECT_EQ(pop->inputField->GetText(), "晴明");
}

TEST_F(ProfileChanges, ANameLongerThanANameMayBeIsRefusedEvenPastTheEntrysLimit) {
    OpenUserInfo();
    auto* pop = OpenNamePop();
    ASSERT_NE(pop, nullptr);
    std::string name;
    for (int i = 0; i < 10000; ++i) name += "あ";
    // With 0 the entry keeps all 10,000 characters, so the refusal below can come only from the
    // name check behind Yes.
    pop->inputField->SetCharacterLimit(0);  // an entry without its limit
    pop->inputField->SetText(name);
    TapIn("UserInfoPlayerName", "yesButton");
    ASSERT_TRUE(DialogUp());
    EXPECT_EQ(DialogMessage(), NameValidator::Message(NameValidator::ForbiddenType::TooLong));
    Answer(1);
    ASSERT_TRUE(Settled("UserInfo"));
    EXPECT_EQ(Sent("ChangeName"), 0);
}

TEST_F(ProfileChanges, ANameTheServerRefusesKeepsThePopOpenAndTheAccount) {
    OpenUserInfo();
    // Set before the name is entered, because the fault applies to the next ChangeName call.
    Refuse("ChangeName");
    EnterName("晴明");
    ASSERT_TRUE(DialogUp());
    Answer(1);
    // Unlike a name refused on the device, which closes the pop first, a refusal by the server
    // leaves it open for another try.
    ASSERT_TRUE(Settled("UserInfoPlayerName"));
    // The device must not take over the new name before the server has accepted it.
    EXPECT_EQ(Account()->Name().value_or(""), "テスト陰陽師");
    EXPECT_EQ(ServerAccountText("name"), "テスト陰陽師");
}

TEST_F(ProfileChanges, TheSymbolScreenListsTheHeldSymbolsAndSendsTheChosenOne) {
    OpenUserInfo();
    TapIn("UserInfo", "symbolChangeButton");
    ASSERT_TRUE(Settled("UserInfoSymbol"));
    auto* screen = Front<PlayerInfoSymbolPresenter>();
    ASSERT_NE(screen, nullptr);
    // The account's own first; the row of quantity 0 has no cell.
    std::vector<std::int64_t> ids;
    for (const auto& cell : screen->SymbolCells()) ids.push_back(cell->UserItemId());
    // 60103 is the row held at quantity 0, hence the gap between 60102 and 60104.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{60101, 60102, 60104}));
    // The mark for the symbol in use and the selection are separate states. They start on the same
    // cell, and a tap moves the selection.
    EXPECT_TRUE(screen->SymbolCells()[0]->currentSetObject->ActiveSelf());
    EXPECT_TRUE(screen->SymbolCells()[0]->IsSelected());
    EXPECT_FALSE(screen->SymbolCells()[1]->currentSetObject->ActiveSelf());
    EXPECT_EQ(screen->symbolNameText->GetText(), "称号「見習い陰陽師」");

    // Cell 2 is 60104, the last of the three ids above.
    client->Tap(*screen->SymbolCells()[2]->symbolCellButton->GetNode());
    client->PlayInput();
    ASSERT_TRUE(client->RunUntil([&] { return screen->SymbolCells()[2]->IsSelected(); }, 600));
    // One cell is selected at a time, so choosing another must release the first.
    EXPECT_FALSE(screen->SymbolCells()[0]->IsSelected());
    EXPECT_EQ(screen->symbolDescriptionText->GetText(), "式神と心を通わせた陰陽師の称号");

    // No sends nothing; Yes sends and goes back to the profile.
    TapIn("UserInfoSymbol", "okButton");
    ASSERT_TRUE(DialogUp());
    // The question names the symbol in use first and the chosen one second.
    EXPECT_EQ(DialogMessage(), PlayerInfoSymbolPresenter::ConfirmMessage("称号「見習い陰陽師」",
                                                                         "称号「式神の友」"));
    Answer(3);
    EXPECT_EQ(Sent("SetProfileSymbol"), 0);
    // After No the screen keeps its selection, so OK can be tapped again without choosing anew.
    TapIn("UserInfoSymbol", "okButton");
    Answer(2);
    ASSERT_TRUE(Settled("UserInfo"));
    EXPECT_EQ(ServerAccount("symbol"), 60104);
    // The profile redraws its icon on a frame, so one has to pass before the picture's name is
    // read.
    client->StepFrames(1);
    EXPECT_NE(Front<PlayerInfoPresenter>()->symbolImageIcon->Sprite().find("60104"),
              std::string::npos);
}

TEST_F(ProfileChanges, WithoutARowOfItsSymbolTheScreenSelectsTheFirstHeldOne) {
    StartServer();
    // The world is edited before the login, so the client loads the account with this symbol
    // already set.
    server->EditWorld([](engine::JsonDict& world) {
        auto& rows = *world.At("tables").AsDict()->At("userBasicInfo").AsList();
        rows.front().AsDict()->Set("symbol", std::int64_t{60103});  // held at quantity 0
    });
    OpenUserInfo();
    TapIn("UserInfo", "symbolChangeButton");
    ASSERT_TRUE(Settled("UserInfoSymbol"));
    auto* screen = Front<PlayerInfoSymbolPresenter>();
    ASSERT_NE(screen, nullptr);
    // Asserted first because the next line reads through the pointer.
    ASSERT_NE(screen->CurrentSelectedSymbol(), nullptr);
    EXPECT_EQ(screen->CurrentSelectedSymbol()->ItemId(), 60101);
    EXPECT_TRUE(screen->SymbolCells()[0]->IsSelected());
    // With the fallback selected there is something to send, so OK must be usable.
    EXPECT_TRUE(screen->okButton->IsInteractable());
}

TEST_F(ProfileChanges, TheFavouriteListLeavesOutTheFavouriteAndChangesItAfterTwoDialogs) {
    OpenUserInfo();
    TapIn("UserInfo", "favouriteCharacterChangeButton");
    ASSERT_TRUE(Settled("UserInfoFavoiriteList"));
    auto* list = Front<PlayerInfoFavouriteListPresenter>();
    ASSERT_NE(list, nullptr);
    const auto& rows = list->unitGridDataPresenter->UnitGridCellDataList();
    // Both checks are needed before front(): the list itself may be null, and front() on an empty
    // one is undefined.
    ASSERT_TRUE(rows && !rows->empty());
    // 1004 is the favourite this account starts with.
    for (const auto& row : *rows) EXPECT_NE(row->GetMasterCharacter()->Id(), 1004);
    auto chosen = rows->front();
    // Read now, because the list screen has been left by the time the server's column is compared.
    const std::int64_t chosenId = chosen->GetMasterCharacter()->Id();

    // No keeps the list; Yes sends, then the success dialog must close before the pop.
    list->StartCoroutine(list->OnClickCharacterCell(chosen));
    ASSERT_TRUE(DialogUp());
    EXPECT_EQ(DialogTitle(), "お気に入りキャラクターの変更");
    Answer(3);
    EXPECT_EQ(Sent("SetProfileFavoriteChara"), 0);
    // The same row is chosen again, which shows that No left the list usable.
    list->StartCoroutine(list->OnClickCharacterCell(chosen));
    Answer(2);
    ASSERT_TRUE(DialogUp());
    EXPECT_NE(DialogMessage().find("お気に入りキャラクターを変更しました"), std::string::npos);
    // Gives the screen time to leave by itself, which it must not do while the success dialog is
    // up.
    client->StepFrames(30);
    EXPECT_EQ(client->CurrentScreen(), "UserInfoFavoiriteList");
    Answer(1);
    ASSERT_TRUE(Settled("UserInfo"));
    EXPECT_EQ(ServerAccount("favoriteCharaId"), chosenId);
}

TEST_F(ProfileChanges, TheItemListShowsEachTabsRowsByIdWithPlainQuantities) {
    OpenUserInfo();
    TapIn("UserInfo", "itemListButton");
    ASSERT_TRUE(Settled("UserInfoItemList"));
    auto* items = Front<PlayerInfoItemListPresenter>();
    ASSERT_NE(items, nullptr);
    // Reads the rows anew at each call, so the same helper serves both tabs.
    auto ids = [&] {
        std::vector<std::int64_t> out;
        for (const auto& row : items->Rows()) out.push_back(row->ItemId());
        return out;
    };
    // The first tab's rows, in rising order of item id.
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{30101, 30103, 30104, 30201, 30202, 30203, 30801,
                                                40101, 40102}));
    TapIn("UserInfoItemList", "materialItemButton");
    // Waits for the tab to change, as the rows read before that would still be the first tab's.
    ASSERT_TRUE(client->RunUntil(
        [&] {
            return items->ViewType() ==
                   PlayerInfoItemListPresenter::UserItemViewType::ForgeMaterial;
        },
        600));
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{20101, 20102}));  // quantity 0 listed too
    client->StepFrames(5);
    std::vector<std::string> quantities;
    // The ids above come from the list's data, while this reads the labels on the cells. Inactive
    // cells are skipped, since their text does not belong to a row on show.
    for (engine::Node* n : items->userItemListScroller->GetNode()->Descendants(false))
        if (n->Name() == "quantity_text" && n->ActiveInHierarchy())
            quantities.push_back(n->GetComponent<engine::Text>()->GetText());
    std::sort(quantities.begin(), quantities.end());  // cells are recycled in no order
    // The quantity is written without a thousands separator, unlike the profile's gem counts,
    // where 1200 reads 1,200.
    EXPECT_EQ(quantities, (std::vector<std::string>{"0", "12345"}));
}

TEST_F(ProfileChanges, TheBirthdayWheelsFollowTheMonthAndSendOnlyRealDays) {
    auto* pop = OpenBirthdayPop();
    ASSERT_NE(pop, nullptr);
    // Pages count from zero and the text from one, so the opening pages 0 and 0 give 0101.
    EXPECT_EQ(pop->ComposedBirthday(), "0101");

    // February while the 31st is selected: rows 29 to 31 go and the day moves to the 28th.
    pop->SetDayPage(30);
    client->StepFrames(1);
    // Page 1 is February. The day wheel adjusts over the following frames, not inside this call.
    pop->SetMonthPage(1);
    client->StepFrames(2);
    EXPECT_FALSE(pop->day29->ActiveSelf());
    EXPECT_FALSE(pop->day31->ActiveSelf());
    EXPECT_EQ(pop->ComposedBirthday(), "0228");
    // March brings the rows back, but the day stays on the 28th: the 31st chosen earlier is not
    // restored.
    pop->SetMonthPage(2);
    client->StepFrames(2);
    EXPECT_TRUE(pop->day31->ActiveSelf());
    EXPECT_EQ(pop->ComposedBirthday(), "0328");

    // Page 11 is December and page 30 the 31st, the last day the wheels can give.
    pop->SetMonthPage(11);
    pop->SetDayPage(30);
    client->StepFrames(2);
    EXPECT_EQ(pop->ComposedBirthday(), "1231");
    TapIn("UserInfoBirthDay", "yesButton");
    ASSERT_TRUE(Settled("UserInfo"));
    EXPECT_EQ(ServerAccountText("birthday"), "1231");
}

// The wheels turn under a player's swipe: up a day later, down a day earlier, a page a swipe.
TEST_F(ProfileChanges, ASwipeTurnsTheDayWheelAPage) {
    auto* pop = OpenBirthdayPop();
    ASSERT_NE(pop, nullptr);
    // The swipes build on each other: 0101 becomes 0102, then 0103, and the downward one returns
    // to 0102.
    const struct {
        float dy;
        const char* composed;
    } swipes[] = {{60, "0102"}, {60, "0103"}, {-60, "0102"}};
    for (const auto& swipe : swipes) {
        // Worked out again for each swipe from where the wheel stands on the screen.
        const auto from = engine::ScriptedInput::ScreenPointOf(*pop->pageScrollDay->GetNode());
        client->input.Drag(from, {from.x, from.y + swipe.dy}, 3);
        client->PlayInput();
        client->StepFrames(40);  // the snap plays out
        EXPECT_EQ(pop->ComposedBirthday(), swipe.composed) << "after a swipe of " << swipe.dy;
    }
}

TEST_F(ProfileChanges, TheServerRefusesWhatAPlayerCannotHaveAndTheDeviceKeepsTheAccount) {
    OpenUserInfo();
    struct Case {
        const char* what;
        std::shared_ptr<TarvikHttpClient> client;
    };
    // These requests go out without the screens, whose lists and checks would not let a player
    // make them, so the server's own refusal is what is tested. The long name is ten characters
    // and one more.
    const Case cases[] = {
        {"a symbol held at quantity 0", std::make_shared<SetProfileSymbolHttpClient>(60103)},
        {"an item that is no symbol", std::make_shared<SetProfileSymbolHttpClient>(30101)},
        {"a character not owned", std::make_shared<SetProfileFavoriteCharaHttpClient>(999999)},
        {"a name of eleven characters",
         std::make_shared<ChangeNameHttpClient>("ああああああああああい")},
        {"a day February lacks", std::make_shared<SetProfileBirthdayHttpClient>("0230")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The callback holds its own share of the flag, so the flag outlives this turn of the loop
        // if the coroutine still runs.
        auto done = std::make_shared<bool>(false);
        TarvikHttpClient::Callback onSuccess = [done](auto) -> engine::Task {
            *done = true;
            return {};
        };
        Vornex::LevelManager::Get().StartCoroutine(c.client->CallRetryAPI(onSuccess));
        ASSERT_TRUE(DialogUp());  // the result code's dialog
        Answer(1);
        ASSERT_TRUE(Settled("UserInfo"));
        // Checked after the dialog has gone and the profile has settled, so a success callback
        // that came late would be seen too.
        EXPECT_FALSE(*done);
    }
    // Fetched after all the refusals, so one look covers whatever any of them might have changed
    // on the device.
    auto account = Account();
    EXPECT_EQ(account->Symbol(), 60101);
    EXPECT_EQ(account->FavoriteCharaId(), 1004);
    EXPECT_EQ(account->Name().value_or(""), "テスト陰陽師");
    EXPECT_EQ(account->Birthday().value_or(""), "0704");
    EXPECT_EQ(ServerAccount("symbol"), 60101);
    EXPECT_EQ(ServerAccount("favoriteCharaId"), 1004);
}

}  // namespace
