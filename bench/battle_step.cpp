// Cost of the battle's combat step with a field of fighting soldiers and live effects.
#include <benchmark/benchmark.h>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Node.h"
#include "engine/json/Json.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "framework/battle/BattleManager.h"
#include "framework/battle/Soldier.h"
#include "game/battle/BattlePoolManager.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/EffectManager.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterEnemyRepository.h"
#include "game/data/master/MasterKnockBackTypeRepository.h"

using namespace engine;
using namespace Vornex;

namespace {

// Strikes at the start of each attack and ends it the next step; never dies.
class BenchSoldier : public Soldier {
    ENGINE_COMPONENT(BenchSoldier)
public:
    bool striking = false;
    void Attack() override { striking = true; }
    void Progress() override {
        if (State() != StateEnum::Attacking) return;
        if (striking) {
            striking = false;
            AddAttackData(AttackData::CreateForFrontAttack(*this, 1, 1), {"1", "0"});
        } else {
            FinishAttacking();
        }
    }
};

struct Field {
    Runtime runtime;
    BattleManager* manager = nullptr;

    Field(int soldiers, int effects) {
        manager = Node::Create("BattleManager")->AddComponent<BattleManager>();
        manager->SeedRandom(1);
        for (int i = 0; i < soldiers; ++i) {
            const bool player = i % 2 == 0;
            Node* node = Node::Create(player ? "unit" : "enemy");
            auto* s = node->AddComponent<BenchSoldier>();
            if (player)
                s->SetTags({"Player"}, {"Enemy"});
            else
                s->SetTags({"Enemy"}, {"Player"});
            s->SetGotoRight(player);
            s->SetHp(1'000'000'000);
            s->SetAttackRange(2);
            s->SetAttackInterval(0.1f);
            s->SetAttackPower(1);
            s->SetAttackCount(1);
            s->SetMoveSpeedPerSeconds(0.5f);
            s->SetDamagePositionX(0.2f);
            // Two overlapping fronts, with many equal positions.
            const float x = (player ? -1.0f : 1.0f) * static_cast<float>(i % 10) * 0.1f;
            manager->AddSoldier(s, {x, 0, 0}, Vector3::One());
        }
        for (int i = 0; i < effects; ++i) {
            Node* node = Node::Create("effect");
            node->AddComponent<Animator>();
            node->AddComponent<ParticleSystem>()->Play();
            manager->AddChild(*node, {static_cast<float>(i % 7), 0, 0}, Vector3::One());
        }
        manager->StartBattle();
        for (int i = 0; i < 30; ++i) runtime.Step(1.0f / 60);  // into the fight
    }
};

void BM_CombatStep(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), 100);
    for (auto _ : state) field.manager->UpdateBattle(1.0f / 60);
    state.counters["soldiers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_CombatStep)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

// The whole engine frame around it: animators and particle systems advance too.
void BM_BattleFrame(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), 100);
    for (auto _ : state) field.runtime.Step(1.0f / 60);
}
BENCHMARK(BM_BattleFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

// Pause and quick play: re-applying the scale to every timeline.
void BM_SetTimeScale(benchmark::State& state) {
    Field field(200, 100);
    float scale = 1;
    for (auto _ : state) {
        scale = scale == 1 ? 2.0f : 1.0f;
        field.manager->GetTimeKeeper().SetTimeScale(scale);
    }
}
BENCHMARK(BM_SetTimeScale)->Unit(benchmark::kMicrosecond);

// The same fields with the game's soldiers: skeletons with two hit events per attack, and
// fifty knock-back thresholds 20 hit points apart so knock-backs keep coming.
struct GameField {
    Runtime runtime;
    BattleManager* manager = nullptr;

    explicit GameField(int soldiers) {
        using namespace Tarvik;
        MasterCharacterRepository::Insert(Json::Parse(R"([
            {"id":1,"typeId":1,"moveSpeed":250,"waitMsec":100,"hp":100000,"attack":1,
             "knockBackTypeId":1,"knockBackActionTypeId":2,"targetCount":1},
            {"id":2,"typeId":1,"moveSpeed":250,"waitMsec":100,"hp":100000,"attack":1,
             "knockBackTypeId":1,"knockBackActionTypeId":1,"targetCount":1}])")
                                              .AsList());
        MasterEnemyRepository::Insert(
            Json::Parse(R"([{"id":2,"characterId":2,"hp":100000,"attack":1,"knockBackTypeId":1}])")
                .AsList());
        std::string rows = "[";
        for (int k = 1; k <= 50; ++k)
            rows += (k > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(k) +
                    ",\"knockBackTypeId\":1,\"knockBackHpRatio\":" + std::to_string(10000 - 2 * k) +
                    "}";
        MasterKnockBackTypeRepository::Insert(Json::Parse(rows + "]").AsList());
        LocalUserSettingReository::DeleteAll();
        manager = Node::Create("BattleManager")->AddComponent<BattleManager>();
        manager->SeedRandom(1);
        Node::Create("EffectPool")->AddComponent<EffectManager>();
        Node* templates = Node::Create("Templates");
        templates->SetActive(false);
        auto data = SkeletonData::LoadFromJson(R"({"name":"bench","bones":[{"name":"root"},
            {"name":"null_attack","parent":"root","x":2},{"name":"null_collision","parent":"root","x":0.2},
            {"name":"null_shadow","parent":"root"}],"slots":[{"name":"shadow_01","bone":"null_shadow"}],
            "animations":[{"name":"wait","duration":1},{"name":"move","duration":1},
            {"name":"damage","duration":0.5},{"name":"attack","duration":0.2,
            "events":[{"name":"hit","time":0.05},{"name":"hit","time":0.1}]}]})");
        Node* figure = Node::Create("figure", templates);
        figure->AddComponent<SkeletonAnimation>()->SetSkeletonDataAsset(data);
        figure->AddComponent<BattleSoldier>();
        auto& pool = BattlePoolManager::Of(runtime);
        for (int i = 0; i < soldiers; ++i) {
            const bool player = i % 2 == 0;
            const std::int64_t id = player ? 1 : 2;
            auto* s = pool.Dequeue(*figure, id)->GetComponent<BattleSoldier>();
            s->Initialize(id, 0);
            s->EnemyId = player ? 0 : 2;
            s->SetSortieParameter(
                player ? std::vector<std::string>{"Player"} : std::vector<std::string>{"Enemy"}, 1);
            s->SetSortieBone();
            const float x = (player ? -1.0f : 1.0f) * static_cast<float>(i % 10) * 0.1f;
            manager->AddSoldier(s, {x, 0, 0}, Vector3::One());
        }
        manager->StartBattle();
        for (int i = 0; i < 30; ++i) runtime.Step(1.0f / 60);
    }
};

void BM_BattleSoldierFrame(benchmark::State& state) {
    GameField field(static_cast<int>(state.range(0)));
    for (auto _ : state) field.runtime.Step(1.0f / 60);
    state.counters["soldiers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_BattleSoldierFrame)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
