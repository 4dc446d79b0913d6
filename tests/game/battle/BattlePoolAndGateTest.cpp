/*
 * Runs the battle's figure pool, gate life display, effect pool and character spawner inside a
 * GameBattleScene, which each test using one builds for itself. The pool reached through
 * BattlePoolManager::Of is the one the scene's spawner fills, so the spawner test can look into it
 * to see what was made ahead. Gate stages and delayed effect returns are checked after scene.Step
 * has moved the frames on. The enum predicates are plain calls and need no scene.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/AssetBundle.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "framework/crypto/Encrypt.h"
#include "framework/data/PathManager.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/ext/ExIO.h"
#include "game/battle/BattleEnums.h"
#include "game/battle/BattleGateLifeController.h"
#include "game/battle/BattlePoolManager.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/BuiltInFigure.h"
#include "game/battle/EffectManager.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "tests/support/battle/GameBattleScene.h"

using namespace Tarvik;
using tarvik_test::battle::FixtureSkeleton;
using tarvik_test::battle::GameBattleScene;

namespace {

TEST(BattlePoolManager, HandsOutTheFirstFreeFigureInCreationOrderAndNeverADestroyedOne) {
    GameBattleScene scene;
    auto& pool = BattlePoolManager::Of(scene.Runtime().Get());
    engine::Node* figureTemplate = scene.Template(101);
    engine::Node* a = pool.Dequeue(*figureTemplate, 101);
    engine::Node* b = pool.Dequeue(*figureTemplate, 101);
    ASSERT_NE(a, b);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->Name(), figureTemplate->Name());
    EXPECT_EQ(a->Parent(), pool.Parent());
    EXPECT_EQ(pool.Parent()->Name(), "CharactersPool");
    // A new figure is fitted with the shadow and damage attachments its skeleton has.
    auto* skeleton = a->GetComponent<engine::SkeletonAnimation>()->GetSkeleton();
    ASSERT_TRUE(skeleton->FindSlot("shadow_01")->GetAttachment());
    EXPECT_EQ(skeleton->FindSlot("shadow_01")->GetAttachment()->material,
              BattlePoolManager::kShadowMaterial);
    EXPECT_EQ(skeleton->FindSlot("damage_02")->GetAttachment()->material,
              BattlePoolManager::kDamageMaterial);

    engine::Node* c = pool.Dequeue(*figureTemplate, 101);  // both in use: a third one
    EXPECT_EQ(pool.Figures(101).size(), 3u);
    // Returned in the reverse of creation order on purpose: a queue of returned figures would hand
    // out b first, while the pool must give a and then b.
    pool.DeleteCharacter(b);
    pool.DeleteCharacter(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->LocalPosition().x, 0);
    EXPECT_EQ(pool.Dequeue(*figureTemplate, 101), a);
    EXPECT_EQ(pool.Dequeue(*figureTemplate, 101), b);

    // c goes back to the pool before it is destroyed, so with a and b in use the only free entry
    // is a dead node. Dequeue has to pass it over and build d, and the count of 3 (a, b, d) shows
    // that the dead entry was dropped rather than kept beside the new one.
    pool.DeleteCharacter(c);
    engine::DestroyImmediate(c);
    engine::Node* d = pool.Dequeue(*figureTemplate, 101);
    EXPECT_NE(d, c);
    EXPECT_FALSE(d->IsDestroyed());
    EXPECT_EQ(pool.Figures(101).size(), 3u);

    // A battle's end forgets the figures; the next battle starts a new pool.
    pool.ClearCache();
    EXPECT_TRUE(pool.Figures(101).empty());
}

TEST(BattlePoolManager, ANewRootForgetsTheFiguresOfTheOldOne) {
    GameBattleScene scene;
    auto& pool = BattlePoolManager::Of(scene.Runtime().Get());
    engine::Node* figureTemplate = scene.Template(101);
    pool.Enqueue(*figureTemplate, 101);
    // Figures are parented to this node, so they go with it. The list is read before the test asks
    // for the parent again, and that later call has to supply a new root, at x 1000.
    engine::DestroyImmediate(pool.Parent());
    EXPECT_TRUE(pool.Figures(101).empty());
    EXPECT_EQ(pool.Parent()->Position().x, 1000);
}

// A gate base: an animator under a node named after the gate, and its gauge image.
struct Gate {
    engine::Node* node = nullptr;
    engine::Animator* animator = nullptr;
    engine::Image* gauge = nullptr;
    BattleGateLifeController* life = nullptr;
    explicit Gate(int gateType) {
        node = engine::Node::Create("Gate");
        // The state names below are this node's name plus a stage suffix, "_01" to "_04". The life
        // controller is handed neither the animator nor the gauge, so the node names and their
        // nesting have to match what it looks for.
        engine::Node* body = engine::Node::Create("Obj_gate_e_01", node);
        engine::Node* anim = engine::Node::Create("anim", body);
        animator = anim->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::LoadFromJson(R"({
            "name":"gate","layers":[{"name":"Base Layer","defaultState":"Obj_gate_e_01_01",
            "states":[{"name":"Obj_gate_e_01_01","length":1,"loop":true},
                      {"name":"Obj_gate_e_01_02","length":1,"loop":true},
                      {"name":"Obj_gate_e_01_03","length":1,"loop":true},
                      {"name":"Obj_gate_e_01_04","length":1,"loop":true}]}]})"));
        gauge = engine::Node::Create("ba_obj_gate_life_01", node)->AddComponent<engine::Image>();
        life = node->AddComponent<BattleGateLifeController>();
        // Set before the tests call Initialize. Type 1 produces the GateEnemy effect and type 0
        // the GateUnit one.
        life->gateType = gateType;
    }
    // Reads the first clip of layer 0, so a state must be playing: front() on an empty list is
    // undefined. The tests step a frame after a change of life before they read it.
    std::string Clip() const { return animator->GetCurrentAnimatorClipInfo(0).front().clipName; }
};

TEST(BattleGateLifeController, EntersEachStageOnceWithItsEffect) {
    GameBattleScene scene;
    Gate gate(1);
    gate.life->Initialize(1000);
    EXPECT_FLOAT_EQ(gate.gauge->FillAmount(), 1);
    // This is the size of the pool for the type, not a tally of hits: an effect that has been
    // returned can be handed out again without adding to it.
    auto hits = [&] { return scene.Effects().Pooled(EffectManager::EffectType::GateEnemy).size(); };
    // Damage takes the life that is left, not the amount lost: 600 of 1000 is 0.6, and the later
    // 90 fills the gauge to 0.09.
    gate.life->Damage(600);  // no stage above one half
    EXPECT_EQ(hits(), 0u);
    gate.life->Damage(100);  // straight to "_03"
    gate.life->Damage(90);   // same frame, same stage
    scene.Step();
    EXPECT_EQ(gate.Clip(), "Obj_gate_e_01_03");
    // The fall from 0.6 to 0.1 skips "_02" and still yields one effect, for the stage reached. The
    // calls with 90 and 80 stay in "_03" and add none.
    EXPECT_EQ(hits(), 1u);
    EXPECT_FLOAT_EQ(gate.gauge->FillAmount(), 0.09f);
    gate.life->Damage(80);
    scene.Step();
    EXPECT_EQ(hits(), 1u);
    gate.life->Damage(0);
    scene.Step();
    EXPECT_EQ(gate.Clip(), "Obj_gate_e_01_04");
    EXPECT_EQ(hits(), 2u);
    gate.life->Recover(1000);
    scene.Step();
    EXPECT_EQ(gate.Clip(), "Obj_gate_e_01_01");
    EXPECT_FLOAT_EQ(gate.gauge->FillAmount(), 1);
    EXPECT_EQ(gate.life->MaxHp(), 1000);
}

TEST(BattleGateLifeController, APlayersGateShowsItsOwnHitAndNoFullHpShowsAnEmptyGauge) {
    GameBattleScene scene;
    Gate gate(0);
    gate.life->Initialize(100);
    gate.life->Damage(20);
    EXPECT_EQ(scene.Effects().Pooled(EffectManager::EffectType::GateUnit).size(), 1u);
    // With a full life of 0 the ratio would be 0/0, and with -5 it would be -5/-5 = 1, a full
    // gauge. Both must give exactly 0.
    for (int full : {0, -5}) {
        gate.life->Initialize(full);
        EXPECT_EQ(gate.gauge->FillAmount(), 0) << full;
    }
}

TEST(BattleEnums, PredicatesNameTheirOneValue) {
    EXPECT_TRUE(ItemBattleTypeExtensions::IsInBattle(ItemBattleType::InBattle));
    EXPECT_FALSE(ItemBattleTypeExtensions::IsInBattle(ItemBattleType::Result));
    EXPECT_TRUE(ItemBattleTypeExtensions::IsResult(ItemBattleType::Result));
    EXPECT_TRUE(KnockBackActionTypeExtensions::IsBlowOff(KnockBackActionType::BlowOff));
    EXPECT_FALSE(KnockBackActionTypeExtensions::IsBlowOff(KnockBackActionType::Slide));
    EXPECT_TRUE(KnockBackActionTypeExtensions::IsSlide(KnockBackActionType::Slide));
}

}  // namespace

namespace {

TEST(EffectManager, ALateReturnMeantForAnEarlierUseLeavesTheEffectWithItsNewOwner) {
    GameBattleScene scene;
    EffectManager& effects = scene.Effects();
    engine::Node* effect = effects.Dequeue(EffectManager::EffectType::DamageBasic);
    effect->SetActive(true);
    // Leaves a return pending for one second, which the immediate return on the next line
    // overtakes. The effect is then free and is handed out again while the old return is still to
    // come.
    effects.DeleteEffect(effect, 1.0f);
    effects.DeleteEffect(effect);  // its soldier sortied again and returned it at once
    EXPECT_EQ(effects.Dequeue(EffectManager::EffectType::DamageBasic), effect);
    effect->SetActive(true);
    // At 60 frames a second the old return falls due at frame 60, so 70 frames go past it. The
    // effect staying active shows that a pending return counts only for the use it was made in.
    scene.Step(70);
    EXPECT_TRUE(effect->ActiveSelf());
    effects.DeleteEffect(effect, 0.5f);
    // A return made during the current use still works: half a second is 30 frames at that rate,
    // and one more lets it take effect.
    scene.Step(31);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST(CharacterSpawner, TakesEachFigureFromItsMasterRowsTemplateOrTheBuiltInOne) {
    GameBattleScene scene;
    Vornex::PathManager::Initialize();
    std::filesystem::create_directories(Vornex::SaveLocationConstants::AssetBundle());
    // 301 has a row and a downloaded figure, 302 a row only; 303 has no row.
    MasterCharacterRepository::Insert(
        engine::Json::Parse(R"([{"id":301,"typeId":1},{"id":302,"typeId":1}])").AsList());
    // The bundle's file is named by the MD5 of the asset name, while the asset inside keeps the
    // plain name. Both carry the character id, and the spawner finds the figure only if they
    // match.
    const std::string bundle = Vornex::Encrypt::MD5ToString("chr_unit_301");
    engine::AssetBundleWriter writer(bundle);
    // The layout's name differs from the asset's, so a node called "Figure301" can only have come
    // from this bundle.
    writer.AddText("chr_unit_301", ".layout.json", R"({"name":"Figure301"})");
    writer.Write(Vornex::ExIO::PathCombine(Vornex::SaveLocationConstants::AssetBundle(), bundle));

    auto& pool = BattlePoolManager::Of(scene.Runtime().Get());
    scene.Spawner().PoolCharacter(301);
    ASSERT_EQ(pool.Figures(301).size(), 1u);
    engine::Node* pooled = pool.Figures(301).front();
    EXPECT_EQ(pooled->Name(), "Figure301");
    EXPECT_FALSE(pooled->ActiveSelf());
    EXPECT_EQ(scene.Spawner().Spawn(301), pooled);
    EXPECT_TRUE(pooled->ActiveSelf());
    // The pooled figure is in use by now, so this spawn needs a second one, built from the same
    // downloaded template.
    EXPECT_EQ(scene.Spawner().Spawn(301)->Name(), "Figure301");

    // A row without a figure fights with the built-in one; no row, no soldier.
    scene.Spawner().PoolCharacter(302);
    ASSERT_EQ(pool.Figures(302).size(), 1u);
    engine::Node* standIn = scene.Spawner().Spawn(302);
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn, pool.Figures(302).front());
    EXPECT_NE(standIn->GetComponent<BattleSoldier>(), nullptr);
    auto* skeleton = standIn->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    // In the character's own palette, the one its stand and icon wear.
    EXPECT_EQ(skeleton->SkeletonDataAsset(), BuiltInFigure::SkeletonOf(302));
    // Neighbouring ids get different skeletons, and the choice repeats every kPalettes ids.
    // SkeletonOf needs no master row, as 303 has none.
    EXPECT_NE(BuiltInFigure::SkeletonOf(302), BuiltInFigure::SkeletonOf(303));
    EXPECT_EQ(BuiltInFigure::SkeletonOf(302),
              BuiltInFigure::SkeletonOf(302 + BuiltInFigure::kPalettes));
    // Without a master row pooling adds nothing and Spawn returns null, so callers must check the
    // result.
    scene.Spawner().PoolCharacter(303);
    EXPECT_EQ(scene.Spawner().Spawn(303), nullptr);
    EXPECT_TRUE(pool.Figures(303).empty());
}

}  // namespace
