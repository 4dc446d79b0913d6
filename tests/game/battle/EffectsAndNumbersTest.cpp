/*
 * Exercises the pooled battle effects, the damage numbers that come from the same pool, and the
 * sparks and sounds a hit picks by its look. A pooled node is taken by Dequeue but counts as free
 * until it is made active; DeleteEffect frees it at once or after a delay. Show is the short way
 * to a playing number: it dequeues one, hangs it on a parent and plays it, and the number returns
 * to the pool by itself when its animation ends. Tests step the scene by hand, 60 frames to the
 * second, so delays and lifetimes can be checked in frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Node.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldLabel.h"
#include "framework/battle/AttackData.h"
#include "framework/ext/ExColor.h"
#include "game/battle/BattleAssets.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/BattleSound.h"
#include "game/battle/DamageLabelControllerTest.h"
#include "game/battle/DamageLabelPresenter.h"
#include "game/battle/EffectManager.h"
#include "game/battle/LabelController.h"
#include "game/battle/SoldierEffectManager.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/battle/GameBattleScene.h"

using namespace Tarvik;
using tarvik_test::battle::GameBattleScene;
using E = EffectManager::EffectType;

namespace {

// A node is free while it is inactive, so the two Dequeue calls before SetActive return the same
// pointer. The delayed give-back belongs to a's first use: the immediate ones end that use, a is
// handed out again, and 90 frames (1.5 s) carry the clock past the 1 s delay to show that the
// second use survives it.
TEST(EffectPool, HandsOutTheFirstFreeNodeAndSkipsLateGiveBacks) {
    GameBattleScene scene;
    EffectManager& pool = scene.Effects();
    engine::Node* a = pool.Dequeue(E::DeadUnit);
    EXPECT_EQ(pool.Dequeue(E::DeadUnit), a) << "not shown yet: still free";
    a->SetActive(true);
    engine::Node* b = pool.Dequeue(E::DeadUnit);
    b->SetActive(true);
    pool.DeleteEffect(a, 1.0f);  // a late give-back of a's first use
    pool.DeleteEffect(a);        // given back at once (a death, say)
    pool.DeleteEffect(a);        // and again: harmless
    EXPECT_EQ(pool.Dequeue(E::DeadUnit), a) << "first in creation order";
    a->SetActive(true);
    a->SetParent(b, false);
    scene.Runtime().StepFrames(90);
    EXPECT_TRUE(a->ActiveSelf()) << "the late give-back left the new use alone";
    EXPECT_EQ(a->Parent(), b);
    // a hangs under b here, so destroying b takes both nodes. The pool must drop the two dead
    // entries and still be able to make a new node.
    engine::Destroy(b);
    scene.Step();
    EXPECT_EQ(pool.Pooled(E::DeadUnit).size(), 0u) << "destroyed nodes leave their list";
    EXPECT_NE(pool.Dequeue(E::DeadUnit), nullptr);
}

// The odd indices survive the destruction, so 50 of the first 100 nodes remain and 60 more make
// 110: made[1] to made[99] at places 0 to 49, made[100] at place 50. Creation order, free nodes
// and pending give-backs must all hold while the pool closes the gaps.
TEST(EffectPool, ALargeKindKeepsCreationOrderAndHandOutsAcrossDroppedNodes) {
    GameBattleScene scene;
    EffectManager& pool = scene.Effects();
    std::vector<engine::Node*> made;
    // Activates the node at once; otherwise the next Dequeue would return the same one and made
    // would fill up with a single pointer.
    auto showNext = [&] {
        engine::Node* n = pool.Dequeue(E::DeadEnemy);
        n->SetActive(true);
        return n;
    };
    for (int i = 0; i < 100; ++i) made.push_back(showNext());
    // DestroyImmediate needs no frame step, so the give-backs that follow already meet a list with
    // dead entries in it.
    for (int i = 0; i < 100; i += 2) engine::DestroyImmediate(made[static_cast<std::size_t>(i)]);
    pool.DeleteEffect(made[51], 1.0f);  // due later, for its first use
    pool.DeleteEffect(made[71], 1.0f);  // due later, but 71 is handed out again below
    pool.DeleteEffect(made[71]);
    pool.DeleteEffect(made[31]);
    EXPECT_EQ(showNext(), made[31]);
    EXPECT_EQ(showNext(), made[71]);
    // Enough new nodes that the destroyed ones' places are dropped.
    for (int i = 0; i < 60; ++i) made.push_back(showNext());
    const auto pooled = pool.Pooled(E::DeadEnemy);
    ASSERT_EQ(pooled.size(), 110u);
    EXPECT_EQ(pooled[0], made[1]);
    EXPECT_EQ(pooled[49], made[99]);
    EXPECT_EQ(pooled[50], made[100]);
    // Returned as 91, 33, 150 and handed out as 33, 91, 150: the place in the pool decides, not
    // the time of return.
    pool.DeleteEffect(made[91]);
    pool.DeleteEffect(made[33]);
    pool.DeleteEffect(made[150]);
    EXPECT_EQ(showNext(), made[33]) << "first in creation order";
    EXPECT_EQ(showNext(), made[91]);
    EXPECT_EQ(showNext(), made[150]);
    scene.Runtime().StepFrames(90);
    EXPECT_FALSE(made[51]->ActiveSelf()) << "its late give-back came";
    EXPECT_TRUE(made[71]->ActiveSelf()) << "the late give-back left the new use alone";
    const auto now = pool.Pooled(E::DeadEnemy);
    // Of the 110 nodes just made[51] is inactive. Its delayed give-back met the use it was meant
    // for, while made[71] had been returned and shown again before its own came due.
    EXPECT_EQ(std::count_if(now.begin(), now.end(), [](auto* n) { return n->ActiveSelf(); }), 109);
}

// Registering second under first's path and calling Initialize again must retire the node made
// from first. That node was never shown, so it would otherwise still be the first free one and
// come out of the next Dequeue.
TEST(EffectPool, InitializeReplacesTheTemplatesAndAMissingOneIsDrawnWithItsPictureAndReportedOnce) {
    GameBattleScene scene;
    tarvik_test::LogCapture logs;
    auto& assets = BattleAssets::Of(scene.Runtime().Get());
    engine::Node* first = engine::Node::Create("ba_dead_enemy_01");
    first->SetActive(false);
    assets.AddTemplate("AssetBundle/Battle/Effect/Prefab/ba_dead_enemy_01", first);
    EffectManager& pool = scene.Effects();
    pool.Initialize();
    EXPECT_EQ(pool.GetNode()->Position().x, 1000);
    EXPECT_EQ(pool.Dequeue(E::DeadEnemy)->Name(), "ba_dead_enemy_01");
    engine::Node* second = engine::Node::Create("ba_dead_enemy_02");
    second->SetActive(false);
    assets.AddTemplate("AssetBundle/Battle/Effect/Prefab/ba_dead_enemy_01", second);
    pool.Initialize();
    EXPECT_EQ(pool.Dequeue(E::DeadEnemy)->Name(), "ba_dead_enemy_02");
    // A missing template: a stand-in drawing the effect's kit picture (or the placeholder),
    // said once.
    engine::Node* standIn = pool.Dequeue(E::SkillClear);
    standIn->SetActive(true);
    pool.Dequeue(E::SkillClear);
    auto* picture = standIn->GetComponent<engine::SkeletonRenderer>();
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->SkeletonDataAsset()->slots.size(), 1u);
    EXPECT_FALSE(picture->SkeletonDataAsset()->slots.front().attachment.empty());
    int reports = 0;
    // The comparison yields 1 for a warning that contains the text and 0 for one that doesn't, so
    // the sum is the number of reports.
    for (const auto& line : logs.Warnings()) reports += line.find("3150") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(logs.Errors().empty());
    EXPECT_NE(pool.Dequeue(E::DamageText)->GetComponent<DamageLabelControllerTest>(), nullptr)
        << "the number is made without an asset";
}

TEST(HitLooks, SparksAndSoundsByLook) {
    using S = SoundNameEnum;
    // A sound field counts where the flag before it is true; elsewhere {} fills the place and
    // isn't compared. In these rows a look sounds at the target or at the attacker, never at both:
    // look 2 gives a cut spark and a katana at the target, look 10 a gun spark and a shot at the
    // attacker.
    struct Case {
        int look;
        E spark;
        bool targetSounds;
        S target;
        bool attackerSounds;
        S attacker;
    } cases[] = {
        {1, E::DamageBasic, true, S::SeFist001, false, {}},
        {2, E::DamageCut, true, S::SeKatana001, false, {}},
        {6, E::DamageHit, true, S::SeFist001, false, {}},
        {9, E::DamageBow, true, S::SeBow001, false, {}},
        {10, E::DamageGun, false, {}, true, S::SeGun001},
        {12, E::DamageExprosion, false, {}, true, S::SeBeam001},
        {17, E::DamageWind, false, {}, true, S::SeWind001},
        {18, E::DamageBasic, false, {}, true, S::SePoison001},
        {19, E::DamageBasic, true, S::SeStaff001, false, {}},
        {0, E::DamageBasic, true, S::SeFist001, false, {}},
    };
    for (const auto& c : cases) {
        S target{}, attacker{};
        bool sounds = false;
        // SparkOf returns the spark and hands back the target's sound through its two other
        // arguments; AttackSoundOf returns whether the attacker sounds and fills in which. Look 0
        // ends with the same result as look 1.
        EXPECT_EQ(SoldierEffectManager::SparkOf(c.look, target, sounds), c.spark) << c.look;
        EXPECT_EQ(sounds, c.targetSounds) << c.look;
        if (sounds) {
            EXPECT_EQ(target, c.target) << c.look;
        }
        EXPECT_EQ(SoldierEffectManager::AttackSoundOf(c.look, attacker), c.attackerSounds)
            << c.look;
        if (c.attackerSounds) {
            EXPECT_EQ(attacker, c.attacker) << c.look;
        }
    }
    EXPECT_EQ(ExAttackStyle::ToName(AttackStyle::Healer), "回復");
    // Values that are no attack style give a fixed text and don't fail, tried at 0 and at 6.
    EXPECT_EQ(ExAttackStyle::ToName(static_cast<AttackStyle>(0)), "error!");
    EXPECT_EQ(ExAttackStyle::ToName(static_cast<AttackStyle>(6)), "error!");
}

TEST(HitLooks, ATrioPicksOneOfThreeFromTheBattlesSource) {
    GameBattleScene scene;
    BattleSoldier* unit = scene.SortiePlayer(101, 0);
    std::vector<SoundNameEnum> played;
    auto sub = BattleSound::Of(scene.Runtime().Get())
                   .OnPlayedAsObservable()
                   .Subscribe([&](SoundNameEnum s) { played.push_back(s); });
    // With an even pick the chance that one given sound stays out of sixty draws is (2/3)^60,
    // under one in a billion, so the check that all three were heard is stable.
    for (int i = 0; i < 60; ++i) SoldierEffectManager::AttackEffectSelect(*unit, 10);
    // Adds nothing to played, which is why the size below is 60 and not 61.
    SoldierEffectManager::AttackEffectSelect(*unit, 2);  // a katana sounds at the target only
    sub.Dispose();
    ASSERT_EQ(played.size(), 60u);
    std::vector<int> seen(3);
    // The three sounds follow each other in the enumeration from SeGun001, so the difference is 0,
    // 1 or 2. For a different sound at() throws, which fails the test.
    for (SoundNameEnum s : played)
        ++seen.at(static_cast<int>(s) - static_cast<int>(SoundNameEnum::SeGun001));
    for (int n : seen) EXPECT_GT(n, 0);
}

// Plain pointers into one pooled node. They stay valid after the number ends, because the node
// goes back to the pool and isn't destroyed, but after another Show they may describe that newer
// number.
struct NumberProbe {
    engine::Node* node;
    DamageLabelControllerTest* number;
    engine::WorldLabel* text;
};

NumberProbe Show(GameBattleScene& scene, engine::Node* parent, float sx, int value, int style) {
    // The parent comes before the scale, and false keeps the node's local values. A negative sx
    // gives a mirrored number. The node isn't activated here: PlayEffect leaves it active and
    // running.
    engine::Node* n = scene.Effects().Dequeue(E::DamageText);
    n->SetParent(parent, false);
    n->SetLocalScale({sx, 0.1f, 0.1f});
    auto* number = n->GetComponent<DamageLabelControllerTest>();
    number->PlayEffect(value, {0, 1, 0}, style);
    return {n, number, n->GetComponent<engine::WorldLabel>()};
}

TEST(DamageNumbers, StylesByKind) {
    struct Case {
        int style;
        float size;
        const char* top;
        std::size_t moveKeys, scaleKeys, alphaKeys;
    } cases[] = {
        {0, 25, "FFFFFFFF", 6, 3, 3}, {4, 35, "FFC1C1FF", 6, 7, 3},  {5, 20, "C3F1FFFF", 5, 5, 3},
        {6, 35, "FFED87FF", 6, 7, 3}, {14, 20, "83FFBAFF", 4, 3, 5}, {999, 20, "E3E3E3FF", 6, 3, 3},
    };
    GameBattleScene scene;
    engine::Node* holder = engine::Node::Create("holder");
    // One pooled number shown in every style in turn shows exactly the new one.
    for (const auto& c : cases) {
        NumberProbe p = Show(scene, holder, 0.1f, 0, c.style);
        EXPECT_EQ(p.text->Text(), "0");
        EXPECT_EQ(p.text->FontSize(), c.size) << c.style;
        EXPECT_TRUE(p.text->useGradient);
        const engine::Color top = Vornex::ExColor::HexToColor(c.top);
        EXPECT_FLOAT_EQ(p.text->gradientTop.g, top.g) << c.style;
        EXPECT_EQ(p.number->moveCurve.Keys().size(), c.moveKeys) << c.style;
        EXPECT_EQ(p.number->scaleCurve.Keys().size(), c.scaleKeys) << c.style;
        EXPECT_EQ(p.number->alphaCurve.Keys().size(), c.alphaKeys) << c.style;
        // 25 frames outlast a number's 20, so the next Show gets the same node back. Keys left
        // over from the style before would then spoil the counts, such as 6 move keys for style 4
        // followed by 5 for style 5.
        scene.Runtime().StepFrames(25);
    }
}

TEST(DamageNumbers, LiveTwentyFramesMirroredAndTheHealFades) {
    GameBattleScene scene;
    engine::Node* holder = engine::Node::Create("holder");
    NumberProbe heal = Show(scene, holder, -0.1f, 152, 14);
    EXPECT_FLOAT_EQ(heal.text->Alpha(), 0) << "a heal starts invisible";
    int frames = 0;
    bool mirrored = true;
    // The cap of 40 stops the loop for a number that doesn't end, and the count then fails against
    // 20. Zero passes the sign test because a scale may shrink to nothing without turning over.
    while (heal.node->ActiveSelf() && frames < 40) {
        mirrored = mirrored && heal.node->LocalScale().x <= 0;
        scene.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 20) << "twenty steps of 0.05, the first at the show";
    EXPECT_TRUE(mirrored);
    // An ended number leaves the holder for the pool's own node, so it no longer depends on the
    // life of the object it was shown on.
    EXPECT_EQ(heal.node->Parent(), scene.Effects().GetNode());
    // Style 14 again, on the node just returned, so the alpha must run anew from its invisible
    // start. Six steps of 0.05 give the rate 0.3.
    NumberProbe hit = Show(scene, holder, 0.1f, 5, 14);
    scene.Runtime().StepFrames(6);  // rate 0.3: within the heal's full visibility
    EXPECT_NEAR(hit.text->Alpha(), 1.0f, 1e-3f);
}

TEST(DamageNumbers, ASoldierShowsTwoAndSteelTurnsAllButCriticalsGrey) {
    GameBattleScene scene;
    BattleSoldier* e = scene.SortieEnemy(201, 2001, 1);
    // The steel body stays on for the whole test, so the critical hit below has to win over it and
    // not merely be tested without it.
    e->CharacterElementList() = {Vornex::Soldier::kSteelBodyElement};
    auto numbers = [&] {
        std::vector<engine::Node*> out;
        for (std::size_t i = 0; i < e->GetNode()->ChildCount(); ++i)
            if (e->GetNode()->GetChild(i)->Name() == SoldierEffectManager::kDamageLabelName)
                out.push_back(e->GetNode()->GetChild(i));
        return out;
    };
    auto texts = [&] {
        std::vector<std::string> out;
        for (engine::Node* n : numbers())
            out.push_back(n->GetComponent<engine::WorldLabel>()->Text());
        // Sorted, so the check depends on which numbers are left and not on their order among the
        // children.
        std::sort(out.begin(), out.end());
        return out;
    };
    SoldierEffectManager::DamageLabel(*e, 1);
    SoldierEffectManager::DamageLabel(*e, 2);
    // The third call has to remove the number 1 itself, since no frame is stepped before the
    // check.
    SoldierEffectManager::DamageLabel(*e, 3);
    EXPECT_EQ(texts(), (std::vector<std::string>{"2", "3"})) << "the oldest went at once";
    EXPECT_LT(numbers().front()->LocalScale().x, 0) << "an enemy's number reads left to right";
    Vornex::AttackData hit({0, 0, 0}, 1, 5, 1, std::vector<std::string>{"Enemy"});
    // The second word tells DamageStyle the kind of hit: Critical gives 6 even on steel,
    // SpecialAttack gives the steel style.
    hit.Parameters() = {"101", "Critical"};
    e->DamagedAttackDataList().push_back(hit);
    EXPECT_EQ(SoldierEffectManager::DamageStyle(*e), 6);
    hit.Parameters() = {"101", "SpecialAttack"};
    EXPECT_EQ(SoldierEffectManager::DamageStyle(*e), DamageLabelControllerTest::kSteelBodyStyle);
    e->DamagedAttackDataList().clear();
}

}  // namespace

namespace {

// The tool is handed its template but no camera, so one tagged MainCamera is set up for it. The
// template is switched off so that it serves as a pattern and doesn't run itself.
TEST(DamageLabelPresenter, ThrowsANumberWhereTheSecondaryButtonGoesDown) {
    tarvik_test::battle::GameBattleScene scene;
    engine::ScriptedInput input(scene.Runtime().Get());
    engine::Node* cameraNode = engine::Node::Create("Main Camera");
    cameraNode->SetTag("MainCamera");
    cameraNode->AddComponent<engine::Camera>();
    engine::Node* labelTemplate = engine::Node::Create("ThrownNumber");
    labelTemplate->AddComponent<Tarvik::LabelController>();
    labelTemplate->SetActive(false);
    auto* tool = engine::Node::Create("Tool")->AddComponent<Tarvik::DamageLabelPresenter>();
    tool->labelTemplate = labelTemplate;
    input.ClickMouseButton({100, 100}, 0);  // the primary button throws nothing
    scene.Step(3);
    EXPECT_EQ(tool->Thrown(), 0);
    input.ClickMouseButton({100, 100}, 1);
    // Three frames, not one: a throw repeated in a later frame would raise the count past 1.
    scene.Step(3);
    EXPECT_EQ(tool->Thrown(), 1) << "once per press";
}

}  // namespace
