// Cost of the battle's combat step with a field of fighting soldiers and live effects.
#include <benchmark/benchmark.h>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "framework/battle/BattleManager.h"
#include "framework/battle/Soldier.h"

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

}  // namespace
