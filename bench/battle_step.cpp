// Cost of the battle's combat step with a field of fighting soldiers and live effects.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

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
#include "game/battle/CharacterSpawner.h"
#include "game/battle/DamageLabelControllerTest.h"
#include "game/battle/EffectManager.h"
#include "game/battle/EnemySource.h"
#include "game/battle/SkillManager.h"
#include "game/battle/SpiritManager.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterCharacterElementRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterCharacterSkillRepository.h"
#include "game/data/master/MasterEnemyRepository.h"
#include "game/data/master/MasterEnemySkillRepository.h"
#include "game/data/master/MasterKnockBackTypeRepository.h"
#include "game/data/master/MasterSkillRepository.h"
#include "game/data/master/MasterStageEnemyRepository.h"
#include "game/data/master/MasterStageRepository.h"

using namespace engine;
using namespace Vornex;

namespace {

// Strikes at the start of each attack and ends it the next step; never dies.
class BenchSoldier : public Soldier {
    ENGINE_COMPONENT(BenchSoldier)
public:
    // Set by Attack and cleared by the first Progress after it; it tells the striking step of an
    // attack from the finishing one.
    bool striking = false;
    void Attack() override { striking = true; }
    // An attack spans two calls: the first finds striking set, clears it and adds one piece of
    // attack data; the second finds it clear and finishes the attack. In other states nothing
    // happens.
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
    // Declared first, so it exists before the constructor creates nodes and is destroyed after the
    // other members. The manager pointer beside it does not own its component.
    Runtime runtime;
    BattleManager* manager = nullptr;

    Field(int soldiers, int effects) {
        manager = Node::Create("BattleManager")->AddComponent<BattleManager>();
        // A fixed seed gives each run the same sequence of random numbers.
        manager->SeedRandom(1);
        for (int i = 0; i < soldiers; ++i) {
            // Even indices are players and odd ones enemies, so an even number of soldiers splits
            // into equal sides.
            const bool player = i % 2 == 0;
            Node* node = Node::Create(player ? "unit" : "enemy");
            auto* s = node->AddComponent<BenchSoldier>();
            if (player)
                s->SetTags({"Player"}, {"Enemy"});
            else
                s->SetTags({"Enemy"}, {"Player"});
            s->SetGotoRight(player);
            // With an attack power of 1, a thousand million hit points are not used up, so the
            // number of fighters stays constant while the step is timed.
            s->SetHp(1'000'000'000);
            s->SetAttackRange(2);
            s->SetAttackInterval(0.1f);
            s->SetAttackPower(1);
            s->SetAttackCount(1);
            s->SetMoveSpeedPerSeconds(0.5f);
            s->SetDamagePositionX(0.2f);
            // Two overlapping fronts, with many equal positions.
            const float x = (player ? -1.0f : 1.0f) * static_cast<float>(i % 10) * 0.1f;
            // Players stand at 0 to -0.8 and enemies at 0.1 to 0.9, five positions a side, so
            // 1,000 soldiers put 100 on each. The widest gap is 1.7, less than the attack range of
            // 2, so the sides can fight from the start.
            manager->AddSoldier(s, {x, 0, 0}, Vector3::One());
        }
        // Each effect carries an animator and a playing particle system and hangs under the
        // manager, spread over seven x positions.
        for (int i = 0; i < effects; ++i) {
            Node* node = Node::Create("effect");
            node->AddComponent<Animator>();
            node->AddComponent<ParticleSystem>()->Play();
            manager->AddChild(*node, {static_cast<float>(i % 7), 0, 0}, Vector3::One());
        }
        manager->StartBattle();
        // Thirty steps are half a virtual second, or five attack intervals, so the timed loop does
        // not begin with the opening steps.
        for (int i = 0; i < 30; ++i) runtime.Step(1.0f / 60);  // into the fight
    }
};

// Fields of 10 to 1,000 soldiers, for the step and its hand-written floor alike.
void FieldSizes(benchmark::internal::Benchmark* b) {
    for (int soldiers : {10, 50, 100, 200, 400, 1000}) b->Arg(soldiers);
    b->Unit(benchmark::kMicrosecond);
}

void BM_CombatStep(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), 100);
    // The manager is updated directly rather than through Runtime::Step, so only the combat step
    // is timed.
    for (auto _ : state) field.manager->UpdateBattle(1.0f / 60);
    state.counters["soldiers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_CombatStep)->Apply(FieldSizes);

// The floor of the step above: the same rules on the same field, written by hand over plain
// arrays. Each soldier waits, walks or attacks; a strike queues an attack (a window ahead of
// the soldier, its power and count) that the next step resolves against the foes' fronts,
// kept sorted each step; a soldier in range counts its interval down before it strikes again.
struct PlainCombat {
    enum State : std::uint8_t { Waiting, Moving, Attacking };
    // The window from..to includes both ends, count caps how many foes are hit, and targetSide
    // picks the fronts to search.
    struct Attack {
        float from, to;
        int power, count, targetSide;
        int attacker, skill;
    };
    // These repeat what Field gives its soldiers: damage position 0.2, range 2, interval 0.1 and
    // speed 0.5. Change them together, or the floor no longer measures the same fight.
    static constexpr float kReach = 0.2f, kRange = 2, kInterval = 0.1f, kSpeed = 0.5f;

    // Parallel arrays: index i is the same soldier in each. The dead keep their slots, so the
    // indices held in fronts and dying stay valid.
    std::vector<float> x, dir, waited;
    std::vector<int> hp, side;
    std::vector<std::uint8_t> state, striking, controllable;
    // One list per side, 0 for players and 1 for enemies, of front position and soldier index.
    // Pairs compare by position first and then by index, so equal positions have a fixed order.
    std::vector<std::pair<float, std::uint32_t>> fronts[2];
    std::vector<Attack> queue;
    std::vector<std::uint32_t> dying;

    explicit PlainCombat(int soldiers) {
        for (int i = 0; i < soldiers; ++i) {
            const bool player = i % 2 == 0;
            x.push_back((player ? -1.0f : 1.0f) * static_cast<float>(i % 10) * 0.1f);
            dir.push_back(player ? 1.0f : -1.0f);
            side.push_back(player ? 0 : 1);
            hp.push_back(1'000'000'000);
            // Starting with a full interval lets a soldier attack in the first step in which it
            // finds a foe.
            waited.push_back(kInterval);
            state.push_back(Waiting);
            striking.push_back(0);
            controllable.push_back(1);
            // Front reads x and dir, and side.back() picks the list, so this must follow those
            // three pushes.
            fronts[side.back()].emplace_back(Front(x.size() - 1), static_cast<std::uint32_t>(i));
        }
        // One full sort here; from then on Step only repairs the order.
        for (auto& front : fronts) std::sort(front.begin(), front.end());
    }
    // The point at which a soldier can be hit lies ahead of it: a player at -0.8 has its front at
    // -0.6, an enemy at 0.9 at 0.7.
    float Front(std::size_t i) const { return x[i] + dir[i] * kReach; }

    // The phases depend on their order: walk, refresh the fronts, choose states, resolve the
    // attacks queued in the last step, then queue new ones. Queuing last is what delays a strike's
    // damage by one step.
    void Step(float dt) {
        const std::size_t n = x.size();
        for (std::size_t i = 0; i < n; ++i)
            if (controllable[i] && state[i] == Moving) x[i] += kSpeed * dt * dir[i];
        // Each side's fronts in the last step's order, sorted again by insertion: between two
        // steps they barely move, so that is a pass over a sorted list.
        for (auto& front : fronts) {
            // The dead leave the lists here, at the next step's start. Until then a soldier killed
            // in this step is still listed, which is why the searches below also check
            // controllable or hit points.
            std::erase_if(front, [this](const auto& f) { return hp[f.second] <= 0; });
            // The keys are rewritten in place after the walk, which may break the order; the
            // insertion pass below restores it before anything searches the list.
            for (auto& f : front) f.first = Front(f.second);
            for (std::size_t k = 1; k < front.size(); ++k)
                for (std::size_t j = k; j > 0 && front[j] < front[j - 1]; --j)
                    std::swap(front[j], front[j - 1]);
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (!controllable[i] || hp[i] <= 0) continue;
            const auto& foes = fronts[1 - side[i]];
            bool found = false;
            if (!foes.empty()) {
                if (dir[i] > 0) {
                    // The first entry has the lowest front, so if even that lies beyond the range
                    // no foe can be in reach and the list is not walked. A player at -0.8 reaches
                    // 1.2, and the lowest enemy front at the start is 0.1 - 0.2 = -0.1, so the
                    // walk goes ahead. Foes already passed count as in range too.
                    if (x[i] + kRange >= foes.front().first)
                        for (const auto& [front, k] : foes)
                            if (controllable[k] && front - x[i] <= kRange) {
                                found = true;
                                break;
                            }
                } else if (foes.back().first >= x[i] - kRange) {
                    // The mirror case, walked from the highest front down: an enemy at 0.9 reaches
                    // back to -1.1, and the highest player front at the start is 0.2.
                    for (auto it = foes.rbegin(); it != foes.rend(); ++it)
                        if (controllable[it->second] && it->first - x[i] >= -kRange) {
                            found = true;
                            break;
                        }
                }
            }
            if (!found) {
                // Only a waiting soldier sets off; one that is attacking keeps its state and
                // completes the attack even if its foe is gone.
                if (state[i] == Waiting) state[i] = Moving;
            } else if (state[i] == Waiting || state[i] == Moving) {
                // The interval counts only while a foe is in range and no attack is running. At
                // 1/60 s a step, 0.1 s takes about six steps.
                waited[i] += dt;
                if (waited[i] >= kInterval) {
                    state[i] = Attacking;
                    striking[i] = 1;
                } else {
                    // This also halts a walking soldier that has found a foe before its interval
                    // is up.
                    state[i] = Waiting;
                }
            }
        }
        dying.clear();
        // The windows were set in the last step, but the fronts are this step's, so a foe that has
        // moved out of the window meanwhile is missed.
        for (const Attack& a : queue) {
            const auto& foes = fronts[a.targetSide];
            if (foes.empty()) continue;
            // Foes walking right are met from the last, as the engine's list is walked.
            const bool fromLast = a.targetSide == 0;
            int hits = 0;
            for (std::size_t k = 0; k < foes.size(); ++k) {
                const auto& [front, t] = fromLast ? foes[foes.size() - 1 - k] : foes[k];
                // A foe skipped here does not use up the attack's count. The hit-point check also
                // keeps one killed earlier in this queue from being hit, or added to dying, again.
                if (!controllable[t] || hp[t] <= 0 || front < a.from || front > a.to) continue;
                hp[t] = std::max(0, hp[t] - a.power);
                if (hp[t] < 1) dying.push_back(t);
                // With a count of 1 the first valid foe takes the strike and the walk ends.
                if (++hits == a.count) break;
            }
        }
        // Emptied before the loop below adds this step's strikes; otherwise old attacks would land
        // again in the next step.
        queue.clear();
        // Clearing the flag takes the dead out of walking, choosing and being targeted.
        for (std::uint32_t t : dying) controllable[t] = 0;
        // A soldier that began its attack above strikes in this same step; in the next it finds
        // striking clear, zeroes its wait and goes back to Waiting.
        for (std::size_t i = 0; i < n; ++i) {
            if (state[i] != Attacking) continue;
            if (striking[i]) {
                striking[i] = 0;
                // The centre lies half a range ahead and the window half a range to either side,
                // so it runs from the soldier to its full range: a player at -0.8 gets centre 0.2
                // and window -0.8 to 1.2.
                const float at = x[i] + kRange * 0.5f * dir[i];
                queue.push_back({at - kRange * 0.5f, at + kRange * 0.5f, 1, 1, 1 - side[i],
                                 static_cast<int>(i), 0});
            } else {
                waited[i] = 0;
                state[i] = Waiting;
            }
        }
    }
};

void BM_PlainCombatStep(benchmark::State& state) {
    PlainCombat field(static_cast<int>(state.range(0)));
    // The same thirty steps that Field's constructor runs, so both benchmarks start timing at the
    // same point of the fight.
    for (int i = 0; i < 30; ++i) field.Step(1.0f / 60);
    for (auto _ : state) {
        field.Step(1.0f / 60);
        benchmark::DoNotOptimize(field.hp.data());
    }
    state.counters["soldiers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PlainCombatStep)->Apply(FieldSizes);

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
        // Switching between 2 and 1 makes each call a real change of scale. The field is not
        // stepped, so only the call is timed.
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

    explicit GameField(int soldiers, bool gameLayer = false) {
        using namespace Tarvik;
        // The rows come first because the soldiers, spawner and waves made further down are set up
        // with their ids.
        if (gameLayer) WriteGameLayerRows();
        // Character 1 is used for the players and 2 for the enemies; the enemy row below has id 2
        // and points at character 2.
        MasterCharacterRepository::Insert(Json::Parse(R"([
            {"id":1,"typeId":1,"moveSpeed":250,"waitMsec":100,"hp":100000,"attack":1,
             "knockBackTypeId":1,"knockBackActionTypeId":2,"attackTargetCount":1},
            {"id":2,"typeId":1,"moveSpeed":250,"waitMsec":100,"hp":100000,"attack":1,
             "knockBackTypeId":1,"knockBackActionTypeId":1,"attackTargetCount":1}])")
                                              .AsList());
        MasterEnemyRepository::Insert(
            Json::Parse(R"([{"id":2,"characterId":2,"hp":100000,"attack":1,"knockBackTypeId":1}])")
                .AsList());
        std::string rows = "[";
        // The ratios are in ten-thousandths of 100,000 hit points: k = 1 gives 9998, or 99,980
        // points, and k = 50 gives 9900, or 99,000, in steps of 20.
        for (int k = 1; k <= 50; ++k)
            rows += (k > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(k) +
                    ",\"knockBackTypeId\":1,\"knockBackHpRatio\":" + std::to_string(10000 - 2 * k) +
                    "}";
        MasterKnockBackTypeRepository::Insert(Json::Parse(rows + "]").AsList());
        // Settings left by an earlier field are dropped; only the game layer puts a row back, with
        // damage display turned on.
        LocalUserSettingReository::DeleteAll();
        manager = Node::Create("BattleManager")->AddComponent<BattleManager>();
        manager->SeedRandom(1);
        effects = Node::Create("EffectPool")->AddComponent<EffectManager>();
        Node* scene = nullptr;
        if (gameLayer) {
            scene = Node::Create("BattleScene");
            scene->AddComponent<SkillManager>()->BindTo(*manager);
            LocalUserSettingReository::Insert(
                Json::Parse(R"([{"id":1,"isEnabledBattleDamage":true}])").AsList());
        }
        Node* templates = Node::Create("Templates");
        // The figure below is only a template handed to the pool, so it hangs under a switched-off
        // node and takes no part in the battle itself.
        templates->SetActive(false);
        // The attack lasts 0.2 s with hits at 0.05 and 0.1. The attack and collision bones lie 2
        // and 0.2 from the root, the numbers Field uses as range and damage position.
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
            // Players carry 0 here; enemies carry the id of the enemy row inserted above.
            s->EnemyId = player ? 0 : 2;
            s->SetSortieParameter(
                player ? std::vector<std::string>{"Player"} : std::vector<std::string>{"Enemy"}, 1);
            s->SetSortieBone();
            const float x = (player ? -1.0f : 1.0f) * static_cast<float>(i % 10) * 0.1f;
            manager->AddSoldier(s, {x, 0, 0}, Vector3::One());
        }
        if (gameLayer) {
            scene->AddComponent<CharacterSpawner>()->SetTemplate(2, figure);
            // Made only with the game layer; Frame takes a null pointer as the sign that there is
            // none.
            waves = std::make_unique<EnemySource>(*manager);
            waves->ImportFromStageEnemyEntities(MasterStageEnemyRepository::FindAll(), nullptr, 5);
            spirit.Initialize(1000, 10);
        }
        manager->StartBattle();
        // Without the game layer Frame comes down to the runtime's step, so both kinds of field
        // warm up for the same thirty frames.
        for (int i = 0; i < 30; ++i) Frame();
    }

    // The rows refer to each other by id: battle 1 is on stage 1, whose waves bring enemy 2, while
    // skill 1 belongs to character 1 and skill 2 to enemy 2, so each side has one skill.
    static void WriteGameLayerRows() {
        using namespace Tarvik;
        auto rows = [](const char* json) { return Json::Parse(json).AsList(); };
        MasterSkillRepository::Insert(rows(R"([
            {"id":1,"typeId":6,"option1":5000,"elementIds":"9999","attackCorrection":10000},
            {"id":2,"typeId":10,"option1":3000,"elementIds":"1","option2":9000,"option3":500,
             "attackCorrection":10000}])"));
        MasterCharacterSkillRepository::Insert(rows(R"([{"id":1,"characterId":1,"skillId":1}])"));
        MasterEnemySkillRepository::Insert(rows(R"([{"id":1,"enemyId":2,"skillId":2}])"));
        MasterCharacterElementRepository::Insert(rows(R"([{"id":1,"characterId":1,"elementId":1},
            {"id":2,"characterId":2,"elementId":5}])"));
        MasterStageRepository::Insert(rows(R"([{"id":1,"distance":1000}])"));
        LocalBattleRepository::Insert(rows(R"([{"id":1,"stageId":1}])"));
        MasterStageEnemyRepository::Insert(rows(R"([{"id":1,"stageId":1,"enemyId":2,
            "totalEnemyPopCount":0,"repopMinMsec":500,"repopMaxMsec":1000,
            "conditionEnemyBaseHealth":10000,"powerRate":10000}])"));
    }

    // One frame of the battle screen around the engine's: waves, spirit, and the pool kept at
    // a hundred live effects and numbers.
    void Frame() {
        if (waves) {
            waves->Update();
            spirit.ChargeBySeconds(manager->GetTimeKeeper().ScaledDeltaTime());
            // The live count is read once and then kept by hand. With 93 live, seven are added: k
            // = 0, 2, 4 and 6 are hit effects, and 1, 3 and 5 damage numbers.
            int shown = static_cast<int>(effects->ActiveCount());
            for (int k = 0; shown < 100; ++k, ++shown) {
                Node* n = effects->Dequeue(k % 2 ? Tarvik::EffectManager::EffectType::DamageText
                                                 : Tarvik::EffectManager::EffectType::DamageHit);
                n->SetLocalScale({0.1f, 0.1f, 0.1f});
                if (auto* number = n->GetComponent<Tarvik::DamageLabelControllerTest>()) {
                    number->PlayEffect(k, {0, 1, 0}, k % 7);
                } else {
                    n->SetActive(true);
                    // Half a second is thirty frames, after which the effect goes and a later
                    // frame tops the number up again.
                    effects->DeleteEffect(n, 0.5f);
                }
            }
        }
        runtime.Step(1.0f / 60);
    }

    Tarvik::EffectManager* effects = nullptr;
    // Declared after the runtime and so destroyed before it, while the manager it was given still
    // exists.
    std::unique_ptr<Tarvik::EnemySource> waves;
    Tarvik::SpiritManager spirit;
};

void BM_BattleSoldierFrame(benchmark::State& state) {
    GameField field(static_cast<int>(state.range(0)));
    // This field has no game layer, so the runtime is stepped directly.
    for (auto _ : state) field.runtime.Step(1.0f / 60);
    state.counters["soldiers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_BattleSoldierFrame)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond);

// The whole game layer on top: skills chosen and applied on both sides, the stage's waves
// through the standby queue, spirit, and a hundred live pooled effects and damage numbers.
void BM_GameLayerFrame(benchmark::State& state) {
    GameField field(static_cast<int>(state.range(0)), true);
    // Frame is timed as a whole, so the waves, the spirit charge and the topping up of effects
    // count along with the engine's step.
    for (auto _ : state) field.Frame();
    state.counters["soldiers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_GameLayerFrame)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
