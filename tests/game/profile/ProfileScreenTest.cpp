// The profile "UserInfo" and the gender change it makes itself, over the fake servers.
#include <gtest/gtest.h>

#include "game/bridges/OfferwallHelper.h"
#include "game/data/user/UserItemRepository.h"
#include "game/profile/userinfo/PlayerInfoPresenter.h"
#include "tests/game/profile/ProfileFixture.h"

namespace {

using Tarvik::PlayerInfoPresenter;

// Checks what the profile shows against the account data, then the gender change, which it makes
// without a screen of its own, and the buttons that lead elsewhere. The first test writes straight
// into the device's tables and steps a frame, with no server call. The gender tests go the full
// way through question, request and reply, and compare the label, the device's account and the
// server's row.
class ProfileScreen : public profile_test::ProfileFixture {};

// The icon drawn from the item's own picture (its name carries the item id).
bool Shows(const engine::Image* image, const std::string& id) {
    // A missing image counts as not showing the item, so the tests fail on it and do not crash.
    return image && image->Sprite().find(id) != std::string::npos;
}

TEST_F(ProfileScreen, ShowsTheAccountAndKeepsItCurrentEachFrame) {
    OpenUserInfo();
    auto* info = Front<PlayerInfoPresenter>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->playerNameText->GetText(), "テスト陰陽師");
    EXPECT_EQ(info->rankText->GetText(), "12");
    EXPECT_EQ(info->genderText->GetText(), "男性");
    EXPECT_EQ(info->birthdayText->GetText(), "7月4日");
    EXPECT_EQ(info->paidGemText->GetText(), "300");
    EXPECT_EQ(info->freeGemText->GetText(), "1,200");
    // The total is the sum of the two counts above, 300 and 1,200.
    EXPECT_EQ(info->totalGemText->GetText(), "1,500");
    // Sex 1 shows the first standing picture, and just one of the two is active.
    EXPECT_TRUE(info->characterStandImageObject0->ActiveSelf());
    EXPECT_FALSE(info->characterStandImageObject1->ActiveSelf());
    EXPECT_TRUE(Shows(info->symbolImageIcon.Get(), "60101")) << info->symbolImageIcon->Sprite();

    // A changed table reaches the labels at the next frame; the birthday is written once.
    auto account = Account();
    // SetField changes the device's own row, so the new labels below come from the screen reading
    // the table again and not from a reply.
    account->SetField(engine::JsonDict{{"name", std::string("新しい名前")}});
    account->SetField(engine::JsonDict{{"rank", std::int64_t{1234}}});
    account->SetField(engine::JsonDict{{"birthday", std::string("1231")}});
    // 90101 is the row behind the free gems. With it at 0 the total falls from 1,500 to the 300
    // paid ones.
    Tarvik::UserItemRepository::FindByItemId(90101)->SetField(
        engine::JsonDict{{"quantity", std::int64_t{0}}});
    client->StepFrames(1);
    EXPECT_EQ(info->playerNameText->GetText(), "新しい名前");
    EXPECT_EQ(info->rankText->GetText(), "1,234");
    EXPECT_EQ(info->freeGemText->GetText(), "0");
    EXPECT_EQ(info->totalGemText->GetText(), "300");
    // The table now holds 1231, but the label keeps the date written when the screen opened.
    EXPECT_EQ(info->birthdayText->GetText(), "7月4日");

    // Symbol 0 stands for 60101; a symbol the player holds no row of keeps the picture.
    account->SetField(engine::JsonDict{{"symbol", std::int64_t{60102}}});
    // The picture moves to 60102 first, so that its return to 60101 for symbol 0 is a real change.
    client->StepFrames(1);
    EXPECT_TRUE(Shows(info->symbolImageIcon.Get(), "60102")) << info->symbolImageIcon->Sprite();
    account->SetField(engine::JsonDict{{"symbol", std::int64_t{0}}});
    client->StepFrames(1);
    EXPECT_TRUE(Shows(info->symbolImageIcon.Get(), "60101")) << info->symbolImageIcon->Sprite();
    // No row has this id, so the picture from the step before stays, and that was 60101.
    account->SetField(engine::JsonDict{{"symbol", std::int64_t{69999}}});
    client->StepFrames(1);
    EXPECT_TRUE(Shows(info->symbolImageIcon.Get(), "60101")) << info->symbolImageIcon->Sprite();

    // Any sex but 1 is the second picture.
    account->SetField(engine::JsonDict{{"sex", std::int64_t{7}}});
    client->StepFrames(1);
    EXPECT_EQ(info->genderText->GetText(), "女性");
    EXPECT_FALSE(info->characterStandImageObject0->ActiveSelf());
    EXPECT_TRUE(info->characterStandImageObject1->ActiveSelf());
}

TEST_F(ProfileScreen, TheGenderIsAskedThenSentAndTheScreenFollowsTheReply) {
    OpenUserInfo();
    auto* info = Front<PlayerInfoPresenter>();
    ASSERT_NE(info, nullptr);

    // No sends nothing.
    TapIn("UserInfo", "genderChangeButton");
    ASSERT_TRUE(DialogUp());
    EXPECT_EQ(DialogTitle(), "性別の変更");
    EXPECT_EQ(DialogMessage(), "性別を女性にします。\nよろしいですか？");
    Answer(3);
    // A request could still leave some frames after the dialog has closed, so the count is read
    // later.
    client->StepFrames(30);
    EXPECT_EQ(Sent("SetProfileSex"), 0);

    TapIn("UserInfo", "genderChangeButton");
    Answer(2);
    // The label follows the reply, so once it has changed the server's row can be read without a
    // further wait.
    ASSERT_TRUE(
        client->RunUntil([&] { return info->genderText->GetText() == "女性"; }, kPatientFrames));
    EXPECT_EQ(ServerAccount("sex"), 2);
    EXPECT_TRUE(info->characterStandImageObject1->ActiveSelf());

    // Back the other way: the label now offers 男性 and sends 1.
    ASSERT_TRUE(Settled("UserInfo"));
    TapIn("UserInfo", "genderChangeButton");
    ASSERT_TRUE(DialogUp());
    // The question offers the opposite of the gender now set, which shows that the screen took
    // over the reply.
    EXPECT_EQ(DialogMessage(), "性別を男性にします。\nよろしいですか？");
    Answer(2);
    ASSERT_TRUE(
        client->RunUntil([&] { return info->genderText->GetText() == "男性"; }, kPatientFrames));
    EXPECT_EQ(ServerAccount("sex"), 1);
}

TEST_F(ProfileScreen, ARefusedGenderChangeShowsTheServersDialogAndChangesNothing) {
    OpenUserInfo();
    auto* info = Front<PlayerInfoPresenter>();
    ASSERT_NE(info, nullptr);
    // Must come before Yes, as it is the next SetProfileSex call that gets refused.
    Refuse("SetProfileSex");
    TapIn("UserInfo", "genderChangeButton");
    // Answers the screen's own question. The dialog waited for next is a second one, raised by the
    // refused reply.
    Answer(2);
    ASSERT_TRUE(DialogUp());  // the result code's own dialog
    Answer(1);
    ASSERT_TRUE(Settled("UserInfo"));
    EXPECT_EQ(info->genderText->GetText(), "男性");
    // Label, device and server must agree on the old value, or the screen would show a change that
    // never took place.
    EXPECT_EQ(Account()->Sex(), 1);
    EXPECT_EQ(ServerAccount("sex"), 1);
}

TEST_F(ProfileScreen, EachButtonOpensItsScreenAndTheItemListIsCounted) {
    OpenUserInfo();
    struct Case {
        const char* button;
        const char* screen;
        int levels;  // main levels once it stands
    };
    // The name pop is a sub-level, so the main levels stay at two, Home and the profile. The
    // others are pushed as a third.
    for (Case c : {Case{"symbolChangeButton", "UserInfoSymbol", 3},
                   Case{"favouriteCharacterChangeButton", "UserInfoFavoiriteList", 3},
                   Case{"itemListButton", "UserInfoItemList", 3},
                   Case{"playerNameChangeButton", "UserInfoPlayerName", 2}}) {
        SCOPED_TRACE(c.button);
        TapIn("UserInfo", c.button);
        ASSERT_TRUE(Settled(c.screen));
        EXPECT_EQ(client->LevelCount(), c.levels);
        // The count tells how the screen was opened, and it has to be closed the same way: popping
        // a main level for the name pop would take away the profile under it.
        if (c.levels == 2)
            Vornex::LevelManager::PopSubLevel();
        else
            Vornex::LevelManager::PopLevel(true);
        ASSERT_TRUE(Settled("UserInfo"));
    }
    // The item list was opened once among the four screens, so exactly one such event with value 0
    // is expected.
    int counted = 0;
    for (const auto& event : Tarvik::OfferwallHelper::SentEvents())
        if (event.category == Tarvik::CustomEventType::UserInformation &&
            event.name == Tarvik::CustomEventName::UserInfoItemButtonTapCount && event.value == 0)
            ++counted;
    EXPECT_EQ(counted, 1);
}

}  // namespace
