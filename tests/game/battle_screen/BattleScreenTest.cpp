// The battle screen's summon bar, its icons and bot, the buttons' speed and pause rules and
// the hand-over record, on a game battle field of the fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/battle/BattleManager.h"
#include "game/battle_screen/BattleIconController.h"
#include "game/battle_screen/BattlePresenter.h"
#include "game/battle_screen/BattleSlotController.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterPlayerAbilityEffectivenessRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"
#include "game/shell/ui/presenter/MediatorBetweenBattleAndResult.h"
#include "tests/support/battle/GameBattleScene.h"

namespace {

using namespace Tarvik;
using tarvik_test::battle::GameBattleScene;

// Parses a JSON array literal into the row list a repository's Insert takes, one object per row.
// The rows stay plain text, so a mistyped key is not caught at compile time.
engine::JsonListPtr Rows(const std::string& json) {
    return engine::Json::Parse(json).AsList();
}

// The same id is written out as a number in the master and character group rows of Bar below, so
// change them together.
constexpr std::int64_t kArtifact = 200001;

// Asks the compiler whether a type has all three commands. Because P is a template parameter, a
// missing member makes the value false instead of breaking the build, so renaming any of the
// commands on the presenter quietly turns this false as well.
template <class P>
constexpr bool kHasDebugCommands = requires(P& p) {
    p.FprciedWin();
    p.FprciedLose();
    p.Genocide();
};

// A field with the party [103 unit, -, -, -, -, artifact, -, artifact, -, -] on a bar of two rows.
struct Bar {
    // cooldownMsec goes into the master rows of both the unit and the artifact. decleaseCoolTime
    // is a share in ten-thousandths: the default 10000 leaves the cool-down whole, while 8000
    // turns 5000 ms into 4000 ms.
    explicit Bar(int cooldownMsec = 0, int decleaseCoolTime = 10000) {
        MasterCharacterRepository::Insert(Rows(
            R"([{"id":200001,"name":"ballista","typeId":2,"moveSpeed":300,"waitMsec":1000,"hp":100,)"
            R"("attack":20,"knockBackTypeId":1,"sortieCost":40,"cooldownMsec":)" +
            std::to_string(cooldownMsec) +
            R"(},{"id":103,"name":"knight","typeId":1,"moveSpeed":400,"waitMsec":1000,"hp":300,)"
            R"("attack":40,"knockBackTypeId":1,"sortieCost":100,"cooldownMsec":)" +
            std::to_string(cooldownMsec) +
            R"(},{"id":201,"name":"goblin","typeId":1,"moveSpeed":350,"waitMsec":1200,"hp":500,)"
            R"("attack":30,"knockBackTypeId":1,"knockBackActionTypeId":1,"attackTargetCount":1}])"));
        MasterPlayerAbilityEffectivenessRepository::Insert(
            Rows(R"([{"id":1,"playerAbilityId":6,"level":1,"value":)" +
                 std::to_string(decleaseCoolTime) + "}]"));
        UserBasicInfoRepository::Insert(Rows(R"([{"id":1,"userId":5,"gameState":108}])"));
        // Party positions refer to the ids of these group rows, not to character ids: group 1
        // leads to the unit 103 and group 2 to the artifact.
        UserCharacterGroupRepository::Insert(
            Rows(R"([{"id":1,"characterId":103},{"id":2,"characterId":200001}])"));
        // Positions count from 1 and icons from 0, so positions 1, 6 and 8 are Icon(0), Icon(5)
        // and Icon(7). Both artifact positions use the same group, which gives two icons for one
        // character. The positions left out are the empty ones.
        UserPartyNormalRepository::Insert(
            Rows(R"([{"id":1,"partyNumber":1,"position1CharacterGroupId":1,)"
                 R"("position6CharacterGroupId":2,"position8CharacterGroupId":2}])"));
        LocalUserRepository::Insert(Rows(R"([{"id":1,"lastSelectPartyNumber":1}])"));
        scene.Template(103);
        scene.Template(kArtifact);
        scene.Template(201);
        scene.Presenter().SetBattleManager(scene.Manager());

        engine::Node* barNode = engine::Node::Create("BattleSlot");
        engine::Node* iconTemplate = engine::Node::Create("icon_template", barNode);
        iconTemplate->AddComponent<engine::Button>();
        iconTemplate->AddComponent<BattleIconController>();
        engine::Node::Create("icon_none", iconTemplate)->AddComponent<engine::Image>();
        engine::Node* rows = engine::Node::Create("Rows", barNode);
        // The rows lie 40 apart, so a swap has a distance to measure: after a flick the first row
        // is expected near y 40.
        engine::Node::Create("slot_list_0", rows)->SetLocalPosition({0, 0, 0});
        engine::Node::Create("slot_list_1", rows)->SetLocalPosition({0, 40, 0});
        bar = barNode->AddComponent<BattleSlotController>();
        bar->Initialize(&scene.Presenter());
        scene.Start();
        scene.Step();
    }
    // Takes an index counted from zero and dereferences without a check, so the index must name an
    // existing icon. An empty position has an icon too, with character id 0.
    BattleIconController& Icon(std::size_t i) { return *bar->Icon(i); }
    // The tests pass 100000, far above the sortie costs of 100 and 40, so that a refused tap has a
    // cause other than a lack of spirit.
    void Charge(int spirit) { scene.Presenter().BattlePresenterSpiritManager().Charge(spirit); }

    // Constructed before the constructor body runs, which already uses its presenter and manager.
    GameBattleScene scene;
    BattleSlotController* bar = nullptr;
};

TEST(MediatorBetweenBattleAndResult, TallyKeepsFirstDefeatOrderAndInitKeepsTheFlags) {
    tarvik_test::TestRuntime rt;
    auto& m = MediatorBetweenBattleAndResult::Of(rt.Get());
    EXPECT_TRUE(m.GetListOfDefeatedEnemyKey().empty());
    EXPECT_TRUE(m.GetListOfDefeatedEnemyValue().empty());
    // Keys and values are parallel lists: 7 is met three times and keeps its first place, giving
    // keys 7, 3, 9 with counts 3, 1, 1.
    for (std::int64_t id : {7, 3, 7, 9, 7}) m.AdditionTheDefeatedEnemy(id, 1);
    EXPECT_EQ(m.GetListOfDefeatedEnemyKey(), (std::vector<std::int64_t>{7, 3, 9}));
    EXPECT_EQ(m.GetListOfDefeatedEnemyValue(), (std::vector<int>{3, 1, 1}));

    // Without an index the call sets all three slots; the next one clears only the middle slot,
    // leaving true, false, true.
    m.SetIsClearChallenge(true);
    m.SetIsClearChallenge(1, false);
    m.SetIsClearChallenge(3, false);  // outside the three slots: nothing
    EXPECT_EQ(m.GetIsClearChallenge(), (std::array<bool, 3>{true, false, true}));
    m.SetIsFirstClear(true);
    m.SetResultData(engine::JsonDict{{"exp", 10}});
    // Init empties the tally and the result data, while the first-clear and challenge flags set
    // above must outlive it.
    m.Init();
    EXPECT_TRUE(m.GetListOfDefeatedEnemyKey().empty());
    EXPECT_FALSE(m.GetResultData().has_value());
    EXPECT_TRUE(m.GetIsFirstClear());
    EXPECT_TRUE(m.GetIsClearChallenge(2));
}

TEST(BattleIcon, UnitRanksUpToFiveThenRefusesWhileItLives) {
    Bar b;
    BattleIconController& unit = b.Icon(0);
    ASSERT_EQ(unit.CharacterId(), 103);
    b.Charge(100000);
    b.scene.Step();
    ASSERT_EQ(unit.GetBattleIconState(), BattleIconState::Ready);
    const int before = b.scene.Presenter().GetSpiritValue();
    ASSERT_TRUE(unit.SlotIconClicked());
    // First tap: pays the master cost, rank 1, the next tap costs the first factor (1.0).
    EXPECT_EQ(before - b.scene.Presenter().GetSpiritValue(), 100);
    EXPECT_EQ(unit.Rank(), 1);
    EXPECT_EQ(unit.Cost(), 100);
    ASSERT_NE(unit.Soldier(), nullptr);
    // The price of the following tap, read after taps two to five: the master cost 100 times 1.1,
    // 1.2, 1.3 and 1.3 again. The last one repeats because the fifth tap reaches the top rank.
    const int expectedCost[] = {110, 120, 130, 130};
    for (int tap = 0; tap < 4; ++tap) {
        // Even with no cool-down the icon needs frames to come back to Ready before it takes
        // another tap.
        b.scene.Step(2);
        ASSERT_TRUE(unit.SlotIconClicked()) << "tap " << tap + 2;
        EXPECT_EQ(unit.Cost(), expectedCost[tap]);
    }
    EXPECT_EQ(unit.Rank(), 5);
    // The same wait as between the earlier taps, so the refusal comes from the rank and not from
    // an icon still charging.
    b.scene.Step(2);
    EXPECT_FALSE(unit.SlotIconClicked());
    EXPECT_EQ(unit.Looks().rank, "max");
}

TEST(BattleIcon, CoolDownRunsOnBattleTimeAndZeroEndsAtOnce) {
    {
        // 5000 ms at 8000 ten-thousandths is the 4000 ms the timer starts from.
        Bar b(5000, 8000);
        b.Charge(100000);
        b.scene.Step();
        BattleIconController& unit = b.Icon(0);
        ASSERT_TRUE(unit.SlotIconClicked());
        EXPECT_FLOAT_EQ(unit.Timer(), 4000);
        b.scene.Manager().GetTimeKeeper().SetTimeScale(0);
        b.scene.Step(30);
        EXPECT_FLOAT_EQ(unit.Timer(), 4000);  // paused: the cool-down stands
        EXPECT_EQ(unit.GetBattleIconState(), BattleIconState::Charge);
        b.scene.Manager().GetTimeKeeper().SetTimeScale(2);
        b.scene.Step(60);  // one real second at double speed: two seconds of battle
        // 4000 ms less two seconds of battle. One frame at double speed is about 33 ms, so the
        // tolerance of 40 allows a single frame of difference.
        EXPECT_NEAR(unit.Timer(), 2000, 40);
        EXPECT_NEAR(unit.GaugePower(), 0.5f, 0.01f);
        // 70 frames at double speed are about 2333 ms, more than the 2000 or so still left.
        b.scene.Step(70);
        EXPECT_NE(unit.GetBattleIconState(), BattleIconState::Charge);
    }
    {
        Bar b(0);  // no cool-down: over at once, no division by zero
        b.Charge(100000);
        b.scene.Step();
        BattleIconController& artifact = b.Icon(5);
        ASSERT_TRUE(artifact.SlotIconClicked());
        // Read before any further frame: with a cool-down of zero the gauge is full and the
        // overlay gone within the tap itself.
        EXPECT_EQ(artifact.GaugePower(), 1.0f);
        EXPECT_EQ(artifact.OverlayFill(), 0.0f);
        b.scene.Step(2);
        EXPECT_EQ(artifact.GetBattleIconState(), BattleIconState::Ready);
        EXPECT_TRUE(artifact.SlotIconClicked());
    }
}

TEST(BattleIcon, EmptyPositionStaysInInitAndNeverSummons) {
    Bar b;
    b.Charge(100000);
    b.scene.Step(3);
    BattleIconController& empty = b.Icon(1);
    EXPECT_EQ(empty.CharacterId(), 0);
    EXPECT_EQ(empty.GetBattleIconState(), BattleIconState::Init);
    EXPECT_FALSE(empty.SlotIconClicked());
}

TEST(BattleSlot, BotWalksTheArtifactRowAndRestartsAfterASummon) {
    // 10000 ms are 600 frames, while the test runs about 24, so an artifact once summoned stays in
    // Charge to the end.
    Bar b(10000);  // long cool-downs: each artifact summons once
    b.Charge(100000);
    b.scene.Step();
    b.bar->SetIsBotOn(true);
    // Beat 1: position 6 summons.
    b.scene.Step(6);
    EXPECT_EQ(b.Icon(5).GetBattleIconState(), BattleIconState::Charge);
    // The summon sent the walk back to the head of the artifact row, so the next beat looks at
    // position 6 again.
    EXPECT_EQ(b.bar->BotPosition(), 0);
    // Then position 6 is cooling, 7 is empty, 8 summons at the third beat.
    b.scene.Step(6 * 2);
    EXPECT_NE(b.Icon(7).GetBattleIconState(), BattleIconState::Charge);
    b.scene.Step(6);
    EXPECT_EQ(b.Icon(7).GetBattleIconState(), BattleIconState::Charge);
    // The bot never taps a unit.
    EXPECT_EQ(b.Icon(0).Soldier(), nullptr);
}

TEST(BattleSlot, TwoFlicksRestoreTheRowsAndAPausedFlickDoesNothing) {
    Bar b;
    engine::Node* row0 = b.bar->slotList[0].Get();
    // The row in front is the last sibling, although this one was created first.
    ASSERT_EQ(row0->GetSiblingIndex(), 1);
    EXPECT_TRUE(b.Icon(0).IsFront());
    b.bar->PositionSwap();
    // Placement, sibling order and IsFront change within the call; only the row's position slides
    // over the next frames, hence the steps before y is read.
    EXPECT_FALSE(b.bar->NormalPlacement());
    EXPECT_EQ(row0->GetSiblingIndex(), 0);
    EXPECT_TRUE(b.Icon(5).IsFront());
    b.scene.Step(20);
    EXPECT_NEAR(row0->LocalPosition().y, 40, 1);
    b.bar->PositionSwap();
    EXPECT_TRUE(b.bar->NormalPlacement());
    b.scene.Manager().GetTimeKeeper().SetTimeScale(0);
    b.bar->PositionSwap();
    EXPECT_TRUE(b.bar->NormalPlacement());
}

TEST(BattleSlot, ArtifactLimitShowsTheNoticeAndNeverBlocksAUnit) {
    Bar b;
    engine::Node* notice = engine::Node::Create("upper_limit_text", b.scene.Presenter().GetNode());
    notice->SetActive(false);
    b.scene.Presenter().upperLimitText = engine::Ref<engine::Node>(notice);
    // These artifacts enter the field directly, without the bar, so neither spirit nor a cool-down
    // limits them. They fill the field exactly to the limit, and the next tap is the first one
    // over it.
    for (int i = 0; i < BattleIconController::ArtifactLimit; ++i)
        ASSERT_NE(b.scene.SortiePlayer(kArtifact, -5 + 0.01f * i), nullptr);
    b.Charge(100000);
    b.scene.Step();
    EXPECT_FALSE(b.Icon(5).SlotIconClicked());
    EXPECT_TRUE(notice->ActiveSelf());
    EXPECT_NEAR(b.scene.Presenter().ViewUpperLimitTextSec(), 1, 0.02);
    EXPECT_TRUE(b.Icon(0).SlotIconClicked());
    // 70 frames outlast the one second for which the notice is shown.
    b.scene.Step(70);
    EXPECT_FALSE(notice->ActiveSelf());
}

// Every soldier's position and hit points, sampled every few frames of a battle.
struct Sample {
    float x, y;
    int hp;
    // Compares the floats exactly, with no tolerance: a replay has to match and not merely come
    // close.
    bool operator==(const Sample&) const = default;
};
using Frames = std::vector<std::vector<Sample>>;

// A battle of taps on the bar and the bot against a stream of enemies, from that seed.
Frames PlayBattle(std::uint32_t seed) {
    Bar b(500);
    // The manager and the engine each have their own random source. Both are seeded before the
    // first frame of the battle, as a source left unseeded could make two runs differ.
    b.scene.Manager().SeedRandom(static_cast<int>(seed));
    engine::Random::InitState(seed);
    b.Charge(100000);
    b.bar->SetIsBotOn(true);
    Frames frames;
    for (int frame = 0; frame < 600; ++frame) {
        if (frame % 90 == 0) b.scene.SortieEnemy(201, 2001, 6 - 0.01f * frame / 90, frame % 2);
        // Taps at frames 10, 55, 100 and so on. The result is ignored, since a refused tap is part
        // of the replay too.
        if (frame % 45 == 10) b.Icon(0).SlotIconClicked();
        b.scene.Step();
        // Keeps frames 0, 10, up to 590, which makes 60 samples.
        if (frame % 10 != 0) continue;
        std::vector<Sample> sample;
        // The order of registration counts as well, because samples are compared index by index.
        for (Vornex::Soldier* s : b.scene.Manager().GetSoldierController().RegisteredSoldiers()) {
            const engine::Vector3 at = s->GetNode()->Position();
            sample.push_back({at.x, at.y, s->Hp()});
        }
        frames.push_back(std::move(sample));
    }
    return frames;
}

TEST(BattleDeterminism, SameSeedAndTapsGiveTheSameFramesTwice) {
    const Frames first = PlayBattle(1234);
    const Frames second = PlayBattle(1234);
    ASSERT_EQ(first.size(), second.size());
    // Stops at the first sample that differs, which tells when the two runs parted.
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "sample " << i;
    // The battle did something worth comparing: soldiers moved and took damage.
    bool moved = false, hurt = false;
    for (std::size_t i = 1; i < first.size(); ++i) {
        // The number of soldiers changes during the battle, so only indexes present in both
        // samples are read.
        for (std::size_t k = 0; k < std::min(first[i].size(), first[i - 1].size()); ++k) {
            moved = moved || first[i][k].x != first[i - 1][k].x;
            hurt = hurt || first[i][k].hp < first[i - 1][k].hp;
        }
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(hurt);
    EXPECT_GT(first.back().size(), 3u);
}

TEST(BattlePresenter, DebugCommandsExistOnlyInDeveloperBuilds) {
    // Fails in both directions: when the commands exist in a build that is not a developer build,
    // and when a developer build lacks one of them.
    EXPECT_EQ(kHasDebugCommands<BattlePresenter>, BattlePresenter::kDeveloperBuild);
}

}  // namespace
