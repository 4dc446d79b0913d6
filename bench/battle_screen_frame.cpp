// A whole battle-screen frame as the player's device runs it (the battle screen's presenters,
// the engine's step and the offscreen draw of the field) at 50 to 1,000 soldiers, beside the
// engine's combat step alone and beside a plain loop over arrays applying the same combat
// rules (walk, find the nearest foe in range, strike on an interval, take damage).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlRenderer.h"
#include "tests/support/battle/GameBattleScene.h"

namespace {

using tarvik_test::battle::GameBattleScene;

// Two fronts that meet at once: each side's soldiers spread over ten lanes and ten columns,
// with hit points no fight of a benchmark's length empties. Each strike hits one foe, as in
// the plain loop; with area strikes the players' every strike hits all foes in its window.
struct BattleField {
    explicit BattleField(int soldiers, bool drawn, bool areaStrikes = false, int frames = 30) {
        if (drawn) {
            engine::Screen::SetResolution(1136, 640);
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            scene.Runtime()->Service<engine::RenderSystem>().SetRenderer(
                std::make_unique<engine::SdlRenderer>(
                    engine::SdlRendererOptions{"bench", true, {}}));
        }
        for (int i = 0; i < soldiers; ++i) {
            const bool player = i % 2 == 0;
            const float x = (player ? -1.0f : 1.0f) * (0.2f + 0.1f * static_cast<float>(i % 10));
            const int lane = (i / 2) % 10;
            Tarvik::BattleSoldier* s = player ? scene.SortiePlayer(areaStrikes ? 102 : 101, x, lane)
                                              : scene.SortieEnemy(201, 2001, x, lane);
            if (s) s->SetHp(1'000'000'000);
        }
        scene.Start();
        scene.Step(frames);  // into the fight
    }
    GameBattleScene scene;
};

void Soldiers(benchmark::State& state) {
    state.counters["soldiers"] = static_cast<double>(state.range(0));
}

void BM_BattleScreenFrame(benchmark::State& state) {
    BattleField field(static_cast<int>(state.range(0)), true);
    for (auto _ : state) field.scene.Step();
    Soldiers(state);
}
BENCHMARK(BM_BattleScreenFrame)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

void BM_BattleFrameUndrawn(benchmark::State& state) {
    BattleField field(static_cast<int>(state.range(0)), false);
    for (auto _ : state) field.scene.Step();
    Soldiers(state);
}
BENCHMARK(BM_BattleFrameUndrawn)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

// Hits grow with the crowd in each strike's window here: the per-hit cost, not a goal.
void BM_BattleFrameAreaStrikes(benchmark::State& state) {
    BattleField field(static_cast<int>(state.range(0)), false, true);
    for (auto _ : state) field.scene.Step();
    Soldiers(state);
}
BENCHMARK(BM_BattleFrameAreaStrikes)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

void BM_BattleEngineStep(benchmark::State& state) {
    BattleField field(static_cast<int>(state.range(0)), false);
    for (auto _ : state) field.scene.Manager().UpdateBattle(1.0f / 60);
    Soldiers(state);
}
BENCHMARK(BM_BattleEngineStep)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

// A battle's whole life outside its fight: the runtime and the field made, the soldiers taken
// from the pool and put under the field, one frame, then every node torn down with its runtime.
void BM_BattleSetUpTearDown(benchmark::State& state) {
    for (auto _ : state) {
        BattleField field(static_cast<int>(state.range(0)), false, false, 1);
        benchmark::DoNotOptimize(&field);
    }
    Soldiers(state);
}
BENCHMARK(BM_BattleSetUpTearDown)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same rules over plain arrays: the floor the engine's step is measured against. Each
// side's living soldiers are kept sorted by position, so the nearest foe ahead is a search.
struct PlainField {
    std::vector<float> x, hp, cooldown;
    std::vector<int> side;
    std::vector<std::pair<float, std::size_t>> fronts[2];
    explicit PlainField(int soldiers) {
        for (int i = 0; i < soldiers; ++i) {
            const bool player = i % 2 == 0;
            x.push_back((player ? -1.0f : 1.0f) * (0.2f + 0.1f * static_cast<float>(i % 10)));
            hp.push_back(1e9f);
            cooldown.push_back(0);
            side.push_back(player ? 0 : 1);
        }
    }
    void Step(float dt) {
        constexpr float range = 0.6f, reach = 0.05f, speed = 4.0f, interval = 1.0f, power = 40;
        const std::size_t n = x.size();
        for (auto& front : fronts) front.clear();
        for (std::size_t i = 0; i < n; ++i)
            if (hp[i] > 0) fronts[side[i]].emplace_back(x[i], i);
        for (auto& front : fronts) std::sort(front.begin(), front.end());
        for (std::size_t i = 0; i < n; ++i) {
            if (hp[i] <= 0) continue;
            const auto& foes = fronts[1 - side[i]];
            std::size_t target = n;
            if (side[i] == 0) {
                // Walking right: the first foe at or past the soldier's own reach behind.
                auto it = std::lower_bound(foes.begin(), foes.end(),
                                           std::make_pair(x[i] - reach, std::size_t{0}));
                if (it != foes.end() && it->first <= x[i] + range) target = it->second;
            } else {
                auto it =
                    std::upper_bound(foes.begin(), foes.end(), std::make_pair(x[i] + reach, n));
                if (it != foes.begin() && std::prev(it)->first >= x[i] - range)
                    target = std::prev(it)->second;
            }
            cooldown[i] = std::max(0.0f, cooldown[i] - dt);
            if (target == n) {
                x[i] += (side[i] == 0 ? 1.0f : -1.0f) * speed * 0.01f * dt;
            } else if (cooldown[i] <= 0) {
                hp[target] -= power;
                cooldown[i] = interval;
            }
        }
    }
};

void BM_PlainCombatLoop(benchmark::State& state) {
    PlainField field(static_cast<int>(state.range(0)));
    for (int i = 0; i < 30; ++i) field.Step(1.0f / 60);
    for (auto _ : state) {
        field.Step(1.0f / 60);
        benchmark::DoNotOptimize(field.hp.data());
    }
    Soldiers(state);
}
BENCHMARK(BM_PlainCombatLoop)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
