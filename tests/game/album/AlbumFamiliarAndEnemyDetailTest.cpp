// The familiar and enemy detail screens on the fixture world: their two tabs, the figure, and
// the rows they read.
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"
#include "game/album/detail/AlbumCharacterEnemyDetailPresenter.h"
#include "game/album/detail/AlbumCharacterFamiliarDetailPresenter.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "tests/game/album/AlbumDetailFixture.h"

namespace album_test {
namespace {

using Familiar = AlbumCharacterFamiliarDetailPresenter;
using Enemy = AlbumCharacterEnemyDetailPresenter;

class AlbumFamiliarAndEnemyDetail : public AlbumDetail {
protected:
    static constexpr std::int64_t kSalamander = 33;  // familiar 3101: a passive skill, its profile
    static constexpr std::int64_t kTome = 36;        // artifact 1101: no skill, no profile
    static constexpr std::int64_t kOgre = 2;         // enemy 9003, defeated 27 times, a slider
    static constexpr std::int64_t kImp = 1;          // enemy 9001, never defeated
};

TEST_F(AlbumFamiliarAndEnemyDetail, AFamiliarShowsItsOwnNamesItsSkillAndOnlyItsCharacterText) {
    Familiar* detail = Open<Familiar>(LevelState::AlbumDetailCharacter_Familiar, kSalamander);
    ASSERT_NE(detail, nullptr);
    auto& header = *detail->albumIconAndNamePresenter;
    EXPECT_EQ(TextOf(header.characterCategoryNameText), "火トカゲ");
    EXPECT_EQ(TextOf(header.characterNameText), "");
    EXPECT_EQ(TextOf(header.characterNameRubyText), "");
    auto& status = *detail->albumDetailStatusViewPresenter->albumCharacterStatusPresenter;
    EXPECT_EQ(TextOf(status.levelText), "15<color=#009944FF> + 1</color>");
    EXPECT_EQ(TextOf(status.rangeText), "150");
    auto& skill = *detail->albumDetailStatusViewPresenter->albumUnitFirstSkillPresenter;
    EXPECT_EQ(TextOf(skill.firstSkillNameText), "炎の鱗");
    EXPECT_FALSE(Shown(skill.skillAttackDataObject));  // passive: no attack figures
    EXPECT_EQ(detail->voiceButton.Get(), nullptr);

    client->StepFrames(2);
    EXPECT_TRUE(Shown(detail->skeletonDataWindow));
    // The profile tab twice stays lit; the figure keeps standing on both tabs.
    TapButton(detail->profileButton.Get());
    TapButton(detail->profileButton.Get());
    EXPECT_EQ(SpriteOf(detail->profileButton), "Kit/tab_on");
    EXPECT_EQ(SpriteOf(detail->statusButton), "Kit/tab_off");
    EXPECT_TRUE(Shown(detail->albumDetailProfileViewPresenter));
    EXPECT_FALSE(Shown(detail->albumDetailStatusViewPresenter));
    EXPECT_TRUE(Shown(detail->skeletonDataWindow));
    auto& profile = *detail->albumDetailProfileViewPresenter;
    EXPECT_EQ(TextOf(profile.characterDetailText),
              "火山の麓に棲む小さなトカゲ。\n怒ると尾の炎が青くなる。");
    EXPECT_FALSE(Shown(profile.weaponDetail));

    TapButton(detail->statusButton.Get());
    EXPECT_EQ(SpriteOf(detail->statusButton), "Kit/tab_on");
    EXPECT_TRUE(Shown(detail->albumDetailStatusViewPresenter));
    for (auto& e : client->log.Errors()) ADD_FAILURE() << e;
}

// An artifact opened from the unit screens uses the familiar screen: its own name in the
// category labels, no character names, and without a profile row the layout's text.
TEST_F(AlbumFamiliarAndEnemyDetail, AnArtifactUsesTheFamiliarScreen) {
    Familiar* detail = Open<Familiar>(LevelState::AlbumDetailCharacter_Familiar, kTome);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TextOf(detail->albumIconAndNamePresenter->characterCategoryNameText), "見習い式神");
    EXPECT_EQ(TextOf(detail->albumIconAndNamePresenter->characterNameText), "");
    EXPECT_FALSE(detail->albumDetailStatusViewPresenter->albumUnitFirstSkillPresenter->GetNode()
                     ->ActiveSelf());
    EXPECT_EQ(TextOf(detail->albumDetailProfileViewPresenter->characterDetailText), "");
    TapButton(detail->changeAnimationButton.Get());
    EXPECT_EQ(detail->AnimationIndex(), 1);
}

TEST_F(AlbumFamiliarAndEnemyDetail, AnEnemyShowsItsDefeatsTargetsStyleAndProfile) {
    Enemy* detail = Open<Enemy>(LevelState::AlbumDetailCharacter_Enemy, kOgre);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TextOf(detail->albumIconAndNamePresenter->characterCategoryNameText), "大鬼");
    EXPECT_EQ(TextOf(detail->albumIconAndNamePresenter->characterNameText), "");
    auto& status = *detail->albumDetailStatusViewPresenter->albumEnemyStatusPresenter;
    EXPECT_EQ(TextOf(status.defeatCountText), "27");
    EXPECT_EQ(TextOf(status.attackTargetCountText), "1");
    EXPECT_EQ(TextOf(status.attackStyleText), "近距離");
    // A slider: its curve stays on the ground and travels back.
    EXPECT_EQ(detail->knockBackMotion->cuveY.KeyCount(), 2u);
    EXPECT_NEAR(detail->knockBackMotion->cuveX.Evaluate(0.5f), 70, 1e-3f);

    TapButton(detail->profileButton.Get());
    auto& profile = *detail->albumDetailProfileViewPresenter;
    EXPECT_TRUE(Shown(profile.characterDetailText));
    EXPECT_EQ(TextOf(profile.characterDetailText),
              "森の奥に棲む大鬼。\n大きな棍棒で旅人を追い払う。");
    EXPECT_EQ(TextOf(profile.weaponDetailText), "鬼の棍棒");
    EXPECT_FALSE(Shown(profile.weaponDetail));
    for (auto& e : client->log.Errors()) ADD_FAILURE() << e;
}

// Never defeated reads 0; every target reads 999 on an enemy.
TEST_F(AlbumFamiliarAndEnemyDetail, AnEnemyNeverDefeatedAndOneThatHitsEveryTarget) {
    ASSERT_NE(Open<Enemy>(LevelState::AlbumDetailCharacter_Enemy, kOgre), nullptr);
    MasterCharacterRepository::UpdateById(
        engine::Json::Parse(R"({"id":9001,"attackTargetCount":0})").AsDict());
    Close();
    Enemy* detail = Open<Enemy>(LevelState::AlbumDetailCharacter_Enemy, kImp);
    ASSERT_NE(detail, nullptr);
    auto& status = *detail->albumDetailStatusViewPresenter->albumEnemyStatusPresenter;
    EXPECT_EQ(TextOf(status.defeatCountText), "0");
    EXPECT_EQ(TextOf(status.attackTargetCountText), "999");
    // Without its own profile rows the enemy keeps the layout's texts.
    EXPECT_EQ(TextOf(detail->albumDetailProfileViewPresenter->characterDetailText), "");
}

// Unknown rows: the screens stand as laid out and their buttons fail nothing.
TEST_F(AlbumFamiliarAndEnemyDetail, UnknownRowsLeaveTheScreensAsLaidOut) {
    Enemy* enemy = Open<Enemy>(LevelState::AlbumDetailCharacter_Enemy, 999);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->Row(), nullptr);
    TapEach({enemy->statusButton.Get(), enemy->profileButton.Get()});
    EXPECT_FALSE(enemy->changeAnimationButton->GetNode()->ActiveSelf());
    EXPECT_FALSE(enemy->knockBackButton->GetNode()->ActiveSelf());
    Close();
    Familiar* familiar = Open<Familiar>(LevelState::AlbumDetailCharacter_Familiar, 999);
    ASSERT_NE(familiar, nullptr);
    EXPECT_EQ(familiar->Row(), nullptr);
    TapEach({familiar->profileButton.Get()});
    EXPECT_FALSE(familiar->changeAnimationButton->GetNode()->ActiveSelf());
    for (auto& e : client->log.Errors()) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace album_test
