// The battle talk over the fake server's battle, its rows read from the downloaded table: a summon
// with a talk row answered by a character on the field shows its two bubbles a second apart, a row
// whose answerer is not on the field shows nothing, a row already queued is not queued again, a
// monologue skips its answer, and the column leaves after three idle seconds and comes back empty.
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle_screen/BattleChatPresenter.h"
#include "game/battle_screen/BattleIconController.h"
#include "game/battle_screen/BattleSlotController.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterCharacterBattleTalkRepository.h"
#include "tests/game/battle_screen/BattleOverServerFixture.h"

namespace {

using namespace Tarvik;
using battle_screen_test::BattleOverServer;

std::string TextOf(engine::Node* bubble) {
    for (engine::Node* n : bubble->Descendants(false))
        if (n->Name() == "chat_text") return n->GetComponent<engine::Text>()->GetText();
    return "";
}

class BattleTalk : public BattleOverServer {
protected:
    void SetUp() override {
        BattleOverServer::SetUp();
        if (HasFatalFailure()) return;
        // The master load leaves the talk table out: the battle reads it from the download.
        MasterCharacterBattleTalkRepository::DeleteAll();
    }
    BattleChatPresenter* Chat() {
        return client->Runtime().FindObjectOfType<BattleChatPresenter>();
    }
    void Summon(std::size_t icon) {
        BattleIconController* unit = presenter->battleSlotController->Icon(icon);
        ASSERT_NE(unit, nullptr);
        presenter->BattlePresenterSpiritManager().Charge(1000);
        ASSERT_TRUE(client->RunUntil(
            [&] {
                return unit->GetBattleIconState() == BattleIconState::Ready &&
                       unit->SlotIconClicked();
            },
            600));
    }
};

TEST_F(BattleTalk, ASummonTalksWithTheFieldAndTheColumnLeavesWhenIdle) {
    if (HasFatalFailure()) return;
    LocalUserSettingReository::UpdateBattleTalkAndSave(true);
    StartStage(101, false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(client->RunUntil([&] { return Manager().HasBattleStarted(); }, 3000));
    ASSERT_NE(MasterCharacterBattleTalkRepository::FindById(2601), nullptr);
    BattleChatPresenter* chat = Chat();
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(chat->Column(), nullptr);

    // 1002's only Sally row is answered by a character not on the field: nothing queued.
    Summon(1);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(chat->Queue().empty());
    // 1001 answers itself once it stands on the field.
    Summon(0);
    if (HasFatalFailure()) return;
    ASSERT_EQ(chat->Queue().size(), 2u);
    // The same row asked again before it plays is not queued twice.
    chat->RequestChat(static_cast<int>(CharacterTalkType::Sally), 1001);
    EXPECT_EQ(chat->Queue().size(), 2u);

    ASSERT_TRUE(client->RunUntil([&] { return chat->Bubbles().size() == 1; }, 120));
    EXPECT_EQ(chat->Bubbles()[0]->Name(), "FirstChat_1001");
    EXPECT_EQ(TextOf(chat->Bubbles()[0]), "行くぞ！");
    auto* rect = chat->Bubbles()[0]->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 200);
    // The answer a second later, one step above.
    client->StepFrames(30);
    EXPECT_EQ(chat->Bubbles().size(), 1u);
    ASSERT_TRUE(client->RunUntil([&] { return chat->Bubbles().size() == 2; }, 60));
    EXPECT_EQ(chat->Bubbles()[1]->Name(), "SecondChat_1001");
    EXPECT_EQ(TextOf(chat->Bubbles()[1]), "遅れるなよ！");
    EXPECT_FLOAT_EQ(chat->Bubbles()[1]->GetComponent<engine::RectTransform>()->AnchoredPosition().y,
                    300);

    // Three idle ticks, then the column slides out and comes back empty to where it was; asked
    // to leave again while it leaves, it still finishes in its own time.
    ASSERT_TRUE(client->RunUntil([&] { return chat->ExitRunning(); }, 60 * 6));
    ASSERT_TRUE(client->RunUntil(
        [&] {
            chat->DeleteAllCell();
            return !chat->ExitRunning();
        },
        static_cast<int>(60 * BattleChatPresenter::exitDuration) + 10));
    ASSERT_TRUE(client->RunUntil([&] { return chat->Bubbles().empty(); }, 10));
    client->StepFrames(2);
    auto* column = chat->Column()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(column->AnchoredPosition().x, chat->ColumnHome().x);
    EXPECT_EQ(column->AnchoredPosition().y, chat->ColumnHome().y);

    // A spell talk needs no answerer; its empty answer is skipped without an idle tick.
    chat->RequestChat(static_cast<int>(CharacterTalkType::Spell), 1002);
    ASSERT_EQ(chat->Queue().size(), 2u);
    ASSERT_TRUE(client->RunUntil([&] { return chat->Bubbles().size() == 1; }, 120));
    EXPECT_EQ(TextOf(chat->Bubbles()[0]), "術を放つ！");
    ASSERT_TRUE(client->RunUntil([&] { return chat->Queue().empty(); }, 120));
    EXPECT_EQ(chat->CurrentOutTime(), 0);
    EXPECT_EQ(chat->Bubbles().size(), 1u);
    EXPECT_TRUE(client->log.Errors().empty()) << client->log.Errors().front();
}

TEST_F(BattleTalk, SwitchedOffNoRequestHasAnyEffect) {
    if (HasFatalFailure()) return;
    LocalUserSettingReository::UpdateBattleTalkAndSave(false);
    StartStage(101, false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(client->RunUntil([&] { return Manager().HasBattleStarted(); }, 3000));
    Summon(0);
    if (HasFatalFailure()) return;
    BattleChatPresenter* chat = Chat();
    chat->RequestChat(static_cast<int>(CharacterTalkType::Spell), 1002);
    EXPECT_TRUE(chat->Queue().empty());
    EXPECT_TRUE(chat->Requests().empty());
    client->StepFrames(120);
    EXPECT_TRUE(chat->Bubbles().empty());
}

}  // namespace
