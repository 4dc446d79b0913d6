/*
 * Casts battle spells from a hand-built button and checks their effects and cool-down at set frame
 * counts. The fixture inserts spell rows, registers effect templates and wires the button; a cast
 * then loads a row with Initialize, starts the battle and presses the button. What follows depends
 * on the spell: blast damage, knock-back, an attack boost, spirit, a wall or a bus. Two clocks
 * matter, as the cool-down follows the battle's time scale while the blast's delay runs on through
 * a pause. A frame is a sixtieth of a second, so many waits are checked just before and just after
 * their end.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleAssets.h"
#include "game/battle/BattlePoolManager.h"
#include "game/battle/BattleSpellController.h"
#include "game/battle/BusHitCharacterController.h"
#include "game/data/master/MasterCharacterElementRepository.h"
#include "game/data/master/MasterPlayerAbilityEffectivenessRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/master/MasterSpellRepository.h"
#include "tests/support/battle/GameBattleScene.h"

using namespace Tarvik;
using tarvik_test::battle::GameBattleScene;
using State = Vornex::Soldier::StateEnum;

namespace {

// Takes a JSON array and gives the list that the repositories insert.
engine::JsonListPtr Rows(const char* json) {
    return engine::Json::Parse(json).AsList();
}

// The spell button on a battle scene, with the spell rows and templates of the tests.
struct SpellScene {
    GameBattleScene scene;
    BattleSpellController* spell = nullptr;
    engine::Image* cover = nullptr;
    engine::Animator* anime = nullptr;
    engine::Node* templates = nullptr;

    SpellScene() {
        // The meaning of option1 changes with typeId: 120 is the blast's damage, 20000 a factor of
        // 2 in ten-thousandths, 250 an amount of spirit and 77 the damage of the bus. For typeId
        // 3, option2 is a time in milliseconds.
        MasterSpellRepository::Insert(Rows(R"([
            {"id":50101,"typeId":1,"option1":120,"cooldownMsec":3000},
            {"id":50102,"typeId":1,"option1":120,"cooldownMsec":3000},
            {"id":50103,"typeId":1,"option1":120,"cooldownMsec":3000},
            {"id":50201,"typeId":2,"cooldownMsec":3000},
            {"id":50301,"typeId":3,"option1":15000,"option2":5000,"cooldownMsec":1000},
            {"id":50302,"typeId":3,"option1":20000,"option2":1000,"cooldownMsec":1000},
            {"id":50401,"typeId":4,"cooldownMsec":0},
            {"id":50701,"typeId":7,"option1":250,"cooldownMsec":1000},
            {"id":51001,"typeId":10,"option1":1000,"cooldownMsec":1000},
            {"id":51101,"typeId":11,"option1":77,"cooldownMsec":1000}])"));
        // 10000 leaves the cool-down at its full length. Without this row the ability counts as 0
        // and a spell is ready at once.
        MasterPlayerAbilityEffectivenessRepository::Insert(
            Rows(R"([{"id":1,"playerAbilityId":4,"level":1,"value":10000}])"));
        templates = engine::Node::Create("SpellTemplates");
        // The parent is switched off so that the templates under it take no part in the battle
        // themselves.
        templates->SetActive(false);
        auto& assets = BattleAssets::Of(scene.Runtime().Get());
        // Bare nodes are enough here, since the tests look at where an effect is and whether it is
        // active. 50103 has a row but gets no template.
        for (const char* name : {"ba_spell_eff_50101", "ba_spell_eff_50102", "ba_spell_eff_50201_a",
                                 "ba_spell_eff_50201_b", "ba_spell_eff_50301_a",
                                 "ba_spell_eff_50301_b", "ba_spell_eff_50701"})
            assets.AddTemplate(name, engine::Node::Create(name, templates));
        assets.AddTemplate("ba_spell_eff_51001", WallTemplate());
        assets.AddTemplate("ba_spell_eff_51101", BusTemplate());
        assets.AddSprite("ba_spell_50101");

        engine::Node* button = engine::Node::Create("SpellButton");
        cover = engine::Node::Create("ba_magic_00_none", button)->AddComponent<engine::Image>();
        anime = button->AddComponent<engine::Animator>();
        anime->SetController(engine::AnimatorController::LoadFromJson(R"({"name":"spell",
            "layers":[{"name":"Base Layer","defaultState":"cooltime","states":[
            {"name":"cooltime","length":1,"loop":true},{"name":"done","length":1,"loop":true},
            {"name":"use","length":1}]}]})"));
        // The fields are wired by hand before any Initialize, which already sets the sprite of the
        // icon.
        spell = button->AddComponent<BattleSpellController>();
        spell->baMagic00None = cover;
        spell->anime = anime;
        spell->icon = engine::Node::Create("icon", button)->AddComponent<engine::Image>();
        spell->spellIcon = engine::Node::Create("spellIcon", button);
    }

    // A new wall is placed by the 0.2 set on the template; the bone value replaces it a few frames
    // later. The three on_ animations are the stages of the standing wall, and the length of out
    // decides how long a broken one remains.
    engine::Node* WallTemplate() {
        engine::Node* node = engine::Node::Create("wall", templates);
        auto* sk = node->AddComponent<engine::SkeletonAnimation>();
        sk->SetSkeletonDataAsset(engine::SkeletonData::LoadFromJson(R"({"name":"wall",
            "bones":[{"name":"root"},{"name":"null_collision","parent":"root","x":0.4}],
            "animations":[{"name":"in","duration":0.3},{"name":"on_00","duration":1},
            {"name":"on_01","duration":1},{"name":"on_02","duration":1},
            {"name":"out","duration":0.5}]})"));
        node->AddComponent<BattleSoldier>()->SetDamagePositionX(0.2f);
        return node;
    }
    // Unlike the wall, the bus carries no BattleSoldier, just bones and a run animation.
    engine::Node* BusTemplate() {
        engine::Node* node = engine::Node::Create("bus", templates);
        auto* sk = node->AddComponent<engine::SkeletonAnimation>();
        sk->SetSkeletonDataAsset(engine::SkeletonData::LoadFromJson(R"({"name":"bus",
            "bones":[{"name":"root"},{"name":"null_collision","parent":"root","x":2}],
            "animations":[{"name":"run","duration":1}]})"));
        return node;
    }
    std::string AnimeState() { return anime->GetCurrentAnimatorClipInfo(0).front().clipName; }
    // The enemy stands still and does no damage, so a test sees only what the spell does to it.
    BattleSoldier* Enemy(float x, std::int64_t enemyId = 2001) {
        BattleSoldier* e = scene.SortieEnemy(201, enemyId, x);
        e->SetMoveSpeedPerSeconds(0);
        e->SetAttackPower(0);
        return e;
    }
    // No frame passes between the three calls, so frame counts in the tests start at the press.
    void Cast(std::int64_t id) {
        spell->Initialize(id);
        scene.Start();
        spell->PressedButton();
    }
    // Gives the first wall among the registered soldiers, or null when there is none.
    engine::Node* Wall() {
        for (Vornex::Soldier* s : scene.Manager().GetSoldierController().RegisteredSoldiers())
            if (s->ContainsSoldierTag("PlayerWall")) return s->GetNode();
        return nullptr;
    }
};

TEST(BattleSpellCoolDown, CountsBattleTimeAndIsExactForTheAbility) {
    // The ability is in ten-thousandths: 3000 × 8500 / 10000 = 2550.
    EXPECT_EQ(BattleSpellController::CoolDownLength(3000, 10000), 3000.0f);
    EXPECT_EQ(BattleSpellController::CoolDownLength(3000, 8500), 2550.0f);
    // A product past 32 bits still comes out whole.
    EXPECT_EQ(BattleSpellController::CoolDownLength(2000000000, 20000), 4e9f);
    EXPECT_EQ(BattleSpellController::CoolDownLength(3000, 0), 0.0f);

    SpellScene s;
    s.spell->Initialize(50101);
    EXPECT_EQ(s.spell->State(), BattleSpellState::Init);
    EXPECT_EQ(s.spell->icon->Sprite(), "ba_spell_50101");
    s.scene.Start();
    s.spell->StartCoolDownTimer();
    s.spell->StartCoolDownTimer();  // the first cool-down stops; one counts
    EXPECT_EQ(s.spell->State(), BattleSpellState::Wait);
    s.scene.Step(90);  // 1.5 s
    // Two cool-downs counting together would have used up all 3000 by now; 1500 shows that one is
    // running.
    EXPECT_NEAR(s.spell->Timer(), 1500, 20);
    EXPECT_NEAR(s.cover->FillAmount(), 0.5f, 0.01f);
    s.scene.Manager().GetTimeKeeper().SetTimeScale(0);
    s.scene.Step(300);
    EXPECT_NEAR(s.spell->Timer(), 1500, 20);  // a pause holds the cover
    EXPECT_EQ(s.anime->Speed(), 0);
    s.scene.Manager().GetTimeKeeper().SetTimeScale(2);
    // 1500 ms are left. At double speed that takes 45 frames, and one more covers rounding.
    s.scene.Step(46);
    EXPECT_EQ(s.spell->State(), BattleSpellState::Ready);
    EXPECT_EQ(s.cover->FillAmount(), 1);
    // State and cover have already changed; the button's animation is checked one frame later.
    s.scene.Step();
    EXPECT_EQ(s.AnimeState(), "done");
}

// With no effectiveness rows the length is 3000 × 0 / 10000 = 0, and StartCoolDownTimer reaches
// Ready before it returns.
TEST(BattleSpellCoolDown, AbilityZeroMakesTheSpellReadyInTheSameFrame) {
    SpellScene s;
    MasterPlayerAbilityEffectivenessRepository::DeleteAll();
    s.spell->Initialize(50201);
    s.scene.Start();
    s.spell->StartCoolDownTimer();
    EXPECT_EQ(s.spell->State(), BattleSpellState::Ready);
    EXPECT_EQ(s.spell->GaugePower(), 0);
}

// Without a row neither the timer nor the button may act: both calls must leave the state as it
// was.
TEST(BattleSpellCoolDown, AMissingRowStaysInInitAndDoesNothing) {
    SpellScene s;
    s.spell->Initialize(99999);
    s.scene.Start();
    s.spell->StartCoolDownTimer();
    s.spell->PressedButton();
    s.scene.Step(5);
    EXPECT_EQ(s.spell->State(), BattleSpellState::Init);
    EXPECT_EQ(s.spell->Spell(), nullptr);
}

TEST(BattleSpellEffects, TheBlastWaitsRealTimeThroughAPauseAndSparesSteelAndKnockBacks) {
    SpellScene s;
    // The element row exists only while the first enemy sorties. The element is settled at the
    // sortie, so one of three soldiers of character 201 is steel and the other two are not.
    MasterCharacterElementRepository::Insert(Rows(R"([{"id":1,"characterId":201,"elementId":4}])"));
    BattleSoldier* steel = s.Enemy(3);
    MasterCharacterElementRepository::DeleteAll();
    BattleSoldier* plain = s.Enemy(1.5f);
    BattleSoldier* flying = s.Enemy(4);
    s.Cast(50101);
    // This knock-back starts after the cast, so the soldier is spared by a check made when the
    // damage lands and not when targets are chosen.
    flying->StartKnockBacking();
    s.scene.Manager().GetTimeKeeper().SetTimeScale(0);
    EXPECT_TRUE(s.spell->EffectObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(s.spell->EffectObject()->Position().x, 1.5f);  // the nearest enemy
    // 47 frames are 0.783 s and 49 are 0.817 s, on either side of the wait.
    s.scene.Step(47);
    EXPECT_EQ(plain->Hp(), 1000);
    s.scene.Step(2);  // 0.8 real seconds, paused or not
    // The 120 of option1 leaves 880 of 1000, while steel loses a single point.
    EXPECT_EQ(plain->Hp(), 880);
    EXPECT_EQ(steel->Hp(), 999);
    EXPECT_EQ(flying->Hp(), 1000);
    s.scene.Step(61);
    EXPECT_FALSE(s.spell->EffectObject()->ActiveSelf());
}

// With no target, 50102 falls back to the enemy gate at x = 5, while 50103 keeps its effect object
// switched off. The enemy that arrives later must stay unharmed for 200 frames in both cases.
TEST(BattleSpellEffects, BlastsWithoutEnemiesShowAtTheEnemyGateAndOtherIdsShowNothing) {
    for (std::int64_t id : {50102, 50103}) {
        SpellScene s;
        s.Cast(id);
        EXPECT_EQ(s.spell->EffectObject()->ActiveSelf(), id == 50102) << id;
        if (id == 50102) {
            EXPECT_FLOAT_EQ(s.spell->EffectObject()->Position().x, 5);
        }
        BattleSoldier* late = s.Enemy(1);
        s.scene.Step(200);
        EXPECT_EQ(late->Hp(), 1000);  // targets are taken at the cast
    }
}

TEST(BattleSpellEffects, TheKnockBackSpellPushesEveryEnemyAfterItsWait) {
    SpellScene s;
    BattleSoldier* a = s.Enemy(2);
    BattleSoldier* b = s.Enemy(3);
    s.Cast(50201);
    EXPECT_FLOAT_EQ(s.spell->EffectObject()->Position().y, 1.13f);
    // 74 frames are 1.233 s and 76 are 1.267 s, so the wait ends between them. This spell pushes
    // without hurting, which is why hp is still 1000 afterwards.
    s.scene.Step(74);
    EXPECT_FALSE(a->IsDamaging());
    s.scene.Step(2);
    EXPECT_TRUE(a->IsDamaging());
    EXPECT_TRUE(b->IsDamaging());
    EXPECT_EQ(a->Hp(), 1000);
    EXPECT_EQ(a->GetNode()->ChildCount() > 0, true);  // the after mark
}

TEST(BattleSpellEffects, AttackUpLastsAtLeastThreeSecondsAndSparesAReusedSoldier) {
    SpellScene s;
    BattleSoldier* unit = s.scene.SortiePlayer(101, -3);
    BattleSoldier* dying = s.scene.SortiePlayer(102, -3);
    unit->SetMoveSpeedPerSeconds(0);
    dying->SetMoveSpeedPerSeconds(0);
    s.Cast(50302);  // ×2 for 1 s: the boost still lasts 3 s
    // After 61 frames the boost is in place. The 20000 of option1 has become the factor 2, and the
    // true flag keeps it from being used up by an attack.
    s.scene.Step(61);
    ASSERT_EQ(unit->AttackMultiplyList().size(), 1u);
    EXPECT_EQ(unit->AttackMultiplyList()[0], (std::pair<bool, float>{true, 2.0f}));
    EXPECT_EQ(dying->AttackMultiplyList().size(), 1u);
    // Another boost-like pair the spell did not add stays.
    unit->AttackMultiplyList().emplace_back(true, 2.0f);
    // The pair added just before equals the spell's own, so the end of the boost must take away
    // one pair and not all that match: three become two.
    unit->AttackMultiplyList().emplace_back(false, 2.0f);
    // One soldier dies and its figure sorties again with a pair of its own.
    BattlePoolManager::Of(s.scene.Runtime().Get()).DeleteCharacter(dying->GetNode());
    BattleSoldier* again = s.scene.SortiePlayer(102, -3);
    ASSERT_EQ(again, dying);
    // This pair has the same value as the spell's, so comparing values is not enough: the ended
    // boost must also notice that the figure is on a new sortie.
    again->AttackMultiplyList().emplace_back(true, 2.0f);
    // 161 frames or about 2.7 s after the cast, the 1 s of option2 is long over and the boost
    // still holds.
    s.scene.Step(100);
    EXPECT_EQ(unit->AttackMultiplyList().size(), 3u);  // the effect went after 1 s, not the boost
    // At 251 frames, about 4.2 s after the cast, the boost has ended.
    s.scene.Step(90);
    EXPECT_EQ(unit->AttackMultiplyList().size(), 2u);
    EXPECT_EQ(again->AttackMultiplyList().size(), 1u);
    EXPECT_EQ(s.spell->spellIcon->ChildCount(), 0u);
}

TEST(BattleSpellEffects, SpiritUpChargesAfterItsWaitWithOrWithoutTheGaugeIcon) {
    for (bool withIcon : {true, false}) {
        SpellScene s;
        // Only its name links this node to the spell, so it has to exist before the cast. When it
        // is absent the charge must still arrive.
        engine::Node* gauge = withIcon ? engine::Node::Create("ba_icon_spirit") : nullptr;
        s.Cast(50701);
        if (gauge) {
            EXPECT_EQ(gauge->ChildCount(), 1u);
        }
        // 35 frames are 0.583 s and 37 are 0.617 s, so the charge comes between them, in one
        // piece.
        s.scene.Step(35);
        EXPECT_EQ(s.scene.Presenter().Spirit(), 0);
        s.scene.Step(2);
        EXPECT_EQ(s.scene.Presenter().Spirit(), 250);
        EXPECT_EQ(s.spell->State(), BattleSpellState::Wait);
    }
}

TEST(BattleSpellEffects, TheWallStandsBeforeTheFrontSoldierAndShowsItsStages) {
    SpellScene s;
    s.Cast(51001);
    engine::Node* first = s.Wall();
    ASSERT_NE(first, nullptr);
    // No player soldier: the player gate (−5) + 0.71 less the template's own 0.2.
    EXPECT_FLOAT_EQ(first->LocalPosition().x, -5 + 0.7f + 0.01f - 0.2f);
    s.scene.Step(3);
    auto* wall = first->GetComponent<BattleSoldier>();
    EXPECT_FLOAT_EQ(wall->DamagePositionX(), 0.4f * 0.25f);  // read from the bones, then scaled
    EXPECT_EQ(wall->OrderInLayer(), 5);
    // 250 hp bring the wall to the last of its three stages.
    wall->SetHp(250);
    s.scene.Step(2);
    EXPECT_EQ(wall->Skeleton()->State()->GetCurrent(0)->Animation().name, "on_02");
    // A second wall stands 0.01 in front of the first one's hit point.
    wall->SetCachedLocalPosition({-3, 0, 0});
    s.spell->PressedButton();
    engine::Node* second = nullptr;
    for (Vornex::Soldier* x : s.scene.Manager().GetSoldierController().RegisteredSoldiers())
        if (x->ContainsSoldierTag("PlayerWall") && x->GetNode() != first) second = x->GetNode();
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->LocalPosition().x, -3 + 0.1f + 0.01f - 0.2f);

    wall->SetHp(0);
    wall->Die();
    EXPECT_EQ(wall->Skeleton()->State()->GetCurrent(0)->Animation().name, "out");
    // The reference turns false once the node is destroyed, which a plain pointer could not show.
    // The out animation of 0.5 s takes 30 frames, so the wall is still there after 29 and gone
    // after 32.
    engine::Ref<engine::Node> gone(first);
    s.scene.Step(29);
    EXPECT_TRUE(gone);
    s.scene.Step(3);
    EXPECT_FALSE(gone);
}

// Unlike the blast, the bus also takes soldiers in a knock-back, and it goes on picking up enemies
// that arrive after the cast. A BusHitCharacterController on the enemy marks it as one the bus can
// hit.
TEST(BattleSpellEffects, TheBusRunsOverEnemiesAlreadyKnockedBackAndLateArrivals) {
    SpellScene s;
    BattleSoldier* early = s.Enemy(-3);
    BattleSoldier* flying = s.Enemy(0);
    flying->StartKnockBacking();
    s.Cast(51101);
    EXPECT_NE(flying->GetNode()->GetComponent<BusHitCharacterController>(), nullptr);
    s.scene.Step(5);
    BattleSoldier* late = s.Enemy(3.5f);
    s.scene.Step(1);
    EXPECT_NE(late->GetNode()->GetComponent<BusHitCharacterController>(), nullptr);
    // By the time the enemy at 3.5 loses hp, those at −3 and 0 have been run over too, each for
    // the 77 of option1.
    s.scene.Runtime().RunUntil([&] { return late->Hp() < 1000; }, 200);
    EXPECT_EQ(early->Hp(), 1000 - 77);
    EXPECT_EQ(flying->Hp(), 1000 - 77);
    EXPECT_EQ(late->Hp(), 1000 - 77);
    // Paused, the bus stands.
    s.scene.Manager().GetTimeKeeper().SetTimeScale(0);
    s.scene.Step(10);
    s.scene.Manager().GetTimeKeeper().SetTimeScale(1);
    // 200 frames let the run finish. The controller is then gone from the enemy, and its hp show
    // that no second hit landed.
    s.scene.Step(200);
    EXPECT_EQ(late->GetNode()->GetComponent<BusHitCharacterController>(), nullptr);
    EXPECT_EQ(late->Hp(), 1000 - 77);  // once
}

}  // namespace

namespace {

TEST(BattleSpellEffects, WithoutTheirTemplatesNoWallAndNoBusButTheSpellRecharges) {
    for (std::int64_t id : {51001, 51101}) {
        SpellScene s;
        // Null takes the place of the template that the fixture registered, so the cast finds
        // nothing to build from.
        BattleAssets::Of(s.scene.Runtime().Get())
            .AddTemplate("ba_spell_eff_" + std::to_string(id), nullptr);
        BattleSoldier* e = s.Enemy(0);
        s.Cast(id);
        // The cool-down of 1000 ms begins with the press although nothing appears. It takes 60
        // frames, so the spell is ready after 62.
        EXPECT_EQ(s.spell->State(), BattleSpellState::Wait);
        s.scene.Step(62);
        EXPECT_EQ(s.Wall(), nullptr);
        EXPECT_EQ(e->GetNode()->GetComponent<BusHitCharacterController>(), nullptr);
        EXPECT_EQ(s.spell->State(), BattleSpellState::Ready) << id;
    }
}

}  // namespace
