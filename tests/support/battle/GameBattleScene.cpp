/*
 * Sets up what the game's battle soldiers need to run in a test: master and local rows, a seeded
 * manager, effects, skills, presenters and generated skeletons. Template builds one figure per
 * character, and Prepare draws a figure from the pool by it and runs the soldier's Sortie.
 * SortiePlayer and SortieEnemy then add the soldier to the field, activate it and spawn its
 * effect, while PrepareEnemy leaves those steps to its caller. Gates are made directly, without
 * template or pool. Start sets the clock running and begins the battle.
 */
#include "tests/support/battle/GameBattleScene.h"

#include <sstream>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/json/Json.h"
#include "game/battle/BattlePoolManager.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterCharacterElementRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterCharacterSkillRepository.h"
#include "game/data/master/MasterEnemyRepository.h"
#include "game/data/master/MasterEnemySkillRepository.h"
#include "game/data/master/MasterKnockBackTypeRepository.h"
#include "game/data/master/MasterSkillRepository.h"
#include "game/data/master/MasterStageRepository.h"

namespace tarvik_test::battle {

using namespace Tarvik;

namespace {
engine::JsonListPtr Rows(const char* json) {
    return engine::Json::Parse(json).AsList();
}
}  // namespace

// Writes the skeleton as JSON text and loads it through the normal parser. The name goes in
// unescaped, so it must hold no quotes or backslashes.
std::shared_ptr<const engine::SkeletonData> FixtureSkeleton::Build(const std::string& name) const {
    std::ostringstream j;
    j << R"({"name":")" << name << R"(","bones":[{"name":"root"},)"
      << R"({"name":"null_attack","parent":"root","x":)" << attackRange << "},";
    // A negative nonAttackRange leaves the null_attack2 bone out altogether; 0 still creates it.
    if (nonAttackRange >= 0)
        j << R"({"name":"null_attack2","parent":"root","x":)" << nonAttackRange << "},";
    j << R"({"name":"null_collision","parent":"root","x":)" << collision << "},"
      << R"({"name":"null_top","parent":"root","x":0.05,"y":1.2},)"
      << R"({"name":"null_center","parent":"root","x":0.02,"y":0.6},)"
      << R"({"name":"null_shadow","parent":"root"}],)"
      << R"("slots":[{"name":"shadow_01","bone":"null_shadow"},{"name":"damage_01","bone":"root"},)"
      << R"({"name":"damage_02","bone":"root"}],"animations":[)"
      << R"({"name":"wait","duration":1},{"name":"move","duration":0.5},)";
    // Writes one animation with a "hit" event per entry of hitTimes, so times of 0.2 and 0.4 give
    // two hits. With no times the event list is empty but still valid JSON.
    auto attack = [&](const char* animation) {
        j << R"({"name":")" << animation << R"(","duration":)" << attackDuration
          << R"(,"events":[)";
        for (std::size_t i = 0; i < hitTimes.size(); ++i)
            j << (i ? "," : "") << R"({"name":"hit","time":)" << hitTimes[i] << "}";
        j << "]}";
    };
    attack("attack");
    if (withSkill) {
        j << ",";
        attack("skill");
    }
    // The attack animation is written without a trailing comma, so each optional animation brings
    // its own leading one.
    if (withDamage) j << R"(,{"name":"damage","duration":0.5})";
    j << "]}";
    return engine::SkeletonData::LoadFromJson(j.str(), name);
}

// The rows go into the tables before any component is created. Enemies 2001 and 2002 share
// character 201 but have their own hp and attack.
GameBattleScene::GameBattleScene(bool useRealSkills) {
    MasterCharacterRepository::Insert(Rows(R"([
        {"id":101,"name":"swordsman","typeId":1,"moveSpeed":400,"waitMsec":1000,"hp":300,
         "attack":40,"knockBackTypeId":1,"knockBackActionTypeId":1,"attackEffectTypeId":2,
         "attackTargetCount":1},
        {"id":102,"name":"lancer","typeId":1,"moveSpeed":300,"waitMsec":1200,"hp":1000,
         "attack":25,"knockBackTypeId":1,"knockBackActionTypeId":2,"attackEffectTypeId":1,
         "attackTargetCount":0},
        {"id":201,"name":"goblin","typeId":1,"moveSpeed":350,"waitMsec":1200,"hp":500,
         "attack":30,"knockBackTypeId":1,"knockBackActionTypeId":1,"attackEffectTypeId":3,
         "attackTargetCount":1}])"));
    MasterEnemyRepository::Insert(Rows(R"([
        {"id":2001,"characterId":201,"hp":1000,"attack":30,"knockBackTypeId":1,"gainSpiritPower":15},
        {"id":2002,"characterId":201,"hp":101,"attack":33,"knockBackTypeId":2,"gainSpiritPower":40}])"));
    MasterKnockBackTypeRepository::Insert(Rows(R"([
        {"id":1,"knockBackTypeId":1,"knockBackHpRatio":7000},
        {"id":2,"knockBackTypeId":1,"knockBackHpRatio":3000}])"));
    MasterStageRepository::Insert(Rows(R"([{"id":1,"distance":1000}])"));
    // Emptying the skill and element tables keeps rows inserted earlier out of this scene's
    // battles.
    MasterCharacterSkillRepository::DeleteAll();
    MasterEnemySkillRepository::DeleteAll();
    MasterSkillRepository::DeleteAll();
    MasterCharacterElementRepository::DeleteAll();
    LocalBattleRepository::Insert(Rows(R"([{"id":1,"stageId":1}])"));
    LocalUserSettingReository::Insert(
        Rows(R"([{"id":1,"isEnabledBattleDamage":true,"isEnabledBattleTalk":true}])"));

    field = engine::Node::Create("BattleManager");
    manager = field->AddComponent<Vornex::BattleManager>();
    // A fixed seed serves as the default; GameBattleFixture seeds the manager again with its own.
    manager->SeedRandom(1);
    engine::Node* pool = engine::Node::Create("EffectPool");
    effects = pool->AddComponent<EffectManager>();
    engine::Node* scene = engine::Node::Create("BattleScene");
    // One of the two skill managers is created and the other pointer is not set here. The scripted
    // one goes with a null skill damage handler, while the real one binds itself to the manager.
    if (useRealSkills) {
        realSkills = scene->AddComponent<SkillManager>();
        realSkills->BindTo(*manager);
    } else {
        skills = scene->AddComponent<ScriptedSkillManager>();
        manager->SetSkillDamage(nullptr);
    }
    spawner = scene->AddComponent<CharacterSpawner>();
    presenter = scene->AddComponent<BattlePresenter>();
    chat = scene->AddComponent<BattleChatPresenter>();
    // Templates hang under an inactive node, so they serve as patterns and take no part in the
    // battle themselves.
    templates = engine::Node::Create("Templates");
    templates->SetActive(false);
    BattlePoolManager::Of(runtime.Get()).ClearCache();
}

// OnDie may capture a fixture or test object that is destroyed before the scene, so it is cleared
// on the soldiers still registered.
GameBattleScene::~GameBattleScene() {
    for (Vornex::Soldier* s : manager->GetSoldierController().RegisteredSoldiers())
        if (auto* b = dynamic_cast<BattleSoldier*>(s)) b->OnDie = nullptr;
}

// The first call for a character fixes its figure; later calls return that node and ignore the
// skeleton passed. A special skeleton must therefore be given before the character's first sortie.
engine::Node* GameBattleScene::Template(std::int64_t characterId, const FixtureSkeleton& skeleton) {
    for (auto& [id, node] : figureTemplates)
        if (id == characterId) return node;
    engine::Node* node = engine::Node::Create("chr_" + std::to_string(characterId), templates);
    auto* sk = node->AddComponent<engine::SkeletonAnimation>();
    sk->SetSkeletonDataAsset(skeleton.Build(node->Name()));
    node->AddComponent<BattleSoldier>();
    figureTemplates.emplace_back(characterId, node);
    // The spawner gets the same node, so figures it makes for this character share the pattern
    // used here.
    spawner->SetTemplate(characterId, node);
    return node;
}

// Returns a soldier that is ready but not on the field, or null when Sortie gives no depth; the
// figure then goes back to the pool so that it is not left over. The depth is written to z only if
// the caller asks for it.
BattleSoldier* GameBattleScene::Prepare(std::int64_t characterId, std::int64_t enemyId,
                                        const std::vector<std::string>& tags, int lane, float ratio,
                                        float* z) {
    engine::Node* figure =
        BattlePoolManager::Of(runtime.Get()).Dequeue(*Template(characterId), characterId);
    auto* soldier = figure->GetComponent<BattleSoldier>();
    BattleSoldier::SortieSpec spec;
    spec.characterId = characterId;
    spec.lane = lane;
    spec.tags = tags;
    spec.strengthRatio = ratio;
    spec.enemyId = enemyId;
    const std::optional<float> depth = soldier->Sortie(spec);
    if (!depth) {
        BattlePoolManager::Of(runtime.Get()).DeleteCharacter(figure);
        return nullptr;
    }
    if (z) *z = *depth;
    return soldier;
}

BattleSoldier* GameBattleScene::SortiePlayer(std::int64_t characterId, float x, int lane,
                                             float ratio) {
    float z = 0;
    BattleSoldier* s = Prepare(characterId, 0, {"Player"}, lane, ratio, &z);
    if (!s) return nullptr;
    // The soldier is registered with its position before it is activated, and the spawn effect
    // follows once it stands there.
    manager->AddSoldier(s, {x, 0, z}, {1, 1, 1});
    s->GetNode()->SetActive(true);
    s->SpawnEffect();
    return s;
}

// No depth is handed out here, so a caller that adds the soldier to the field has to get z itself,
// as GameBattleFixture does through SetSortiePositionZ.
BattleSoldier* GameBattleScene::PrepareEnemy(std::int64_t characterId, std::int64_t enemyId,
                                             int lane, float ratio) {
    return Prepare(characterId, enemyId, {"Enemy", Vornex::SoldierTag::Entry(enemyId)}, lane,
                   ratio);
}

// Same steps as SortiePlayer, but with an enemy id, a tag made from that id and a starting x scale
// of 0.
BattleSoldier* GameBattleScene::SortieEnemy(std::int64_t characterId, std::int64_t enemyId, float x,
                                            int lane, float ratio) {
    float z = 0;
    BattleSoldier* s = Prepare(characterId, enemyId, {"Enemy", Vornex::SoldierTag::Entry(enemyId)},
                               lane, ratio, &z);
    if (!s) return nullptr;
    manager->AddSoldier(s, {x, 0, z}, {0, 1, 1});
    s->GetNode()->SetActive(true);
    s->SpawnEffect();
    return s;
}

// Damage position and hit points are set after InitializeBase, so the values given here are the
// last ones written. Current and default hp start equal, meaning a full gate.
BattleSoldier* GameBattleScene::MakeGate(bool player, float x, int hp) {
    engine::Node* node = engine::Node::Create(player ? "PlayerBase" : "EnemyBase");
    auto* gate = node->AddComponent<BattleSoldier>();
    if (player)
        gate->SetTags({"Player", "PlayerBase"}, {});
    else
        gate->SetTags({"Enemy", "EnemyBase"}, {});
    gate->SetGotoRight(player);
    gate->InitializeBase();
    gate->SetDamagePositionX(0.7f);
    gate->SetHp(hp);
    gate->SetDefaultHp(hp);
    manager->AddSoldier(gate, {x, 0, 0},
                        player ? engine::Vector3{1, 1, 1} : engine::Vector3{-1, 1, 1});
    return gate;
}

// Both constructors of the scene's parts and gates leave the battle unstarted; the time scale is
// set to 1 before StartBattle so that it begins with the clock at normal speed.
void GameBattleScene::Start() {
    manager->GetTimeKeeper().SetTimeScale(1);
    manager->StartBattle();
}

}  // namespace tarvik_test::battle
