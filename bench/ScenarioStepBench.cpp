// A scenario of 10,000 rows that do not wait, stepped through in one call: time per row.
#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "engine/core/Node.h"
#include "framework/scenario/TarvikAdvDataManager.h"
#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvInputManager.h"
#include "framework/scenario/TarvikAdvMessageReciever.h"
#include "framework/scenario/TarvikAdvMessageSender.h"
#include "framework/scenario/TarvikAdvScenarioPlayer.h"

namespace sc = Vornex::Scenario;

static void ScenarioStepNoWaitRows(benchmark::State& state) {
    engine::Runtime& rt = BenchRuntime();
    const int rows = static_cast<int>(state.range(0));
    std::vector<sc::AdvCommandData> list;
    const char* kinds[] = {"StopSE", "ResetText", "SetBGMVolume", "ChangeMessageWindow"};
    // The four commands take turns, and only SetBGMVolume (i % 4 == 2) gets a number as its
    // argument. Every 500th row becomes a label instead, 20 in 10,000 rows; as 500 is a multiple
    // of 4, labels only ever replace StopSE rows.
    for (int i = 0; i < rows; ++i) {
        sc::AdvCommandData row;
        row.commandName = kinds[i % 4];
        row.waitType = "NoWait";
        row.arg1 = i % 4 == 2 ? "0.5" : "window";
        if (i % 500 == 0) row.commandName = "*Label" + std::to_string(i);
        list.push_back(std::move(row));
    }
    // The one row that waits, placed last so that the run of NoWait rows ends at a row needing
    // input.
    sc::AdvCommandData last;
    last.commandName = "Text";
    last.waitType = "Input";
    list.push_back(last);
    for (auto _ : state) {
        // Each pass needs an engine that has not advanced yet, so the node is built anew and only
        // SetNext and the line reading are timed.
        state.PauseTiming();
        engine::Node* node = engine::Node::Create(sc::TarvikAdvEngine::kNodeName);
        node->SetActive(false);  // every part on the node before any wakes
        node->AddComponent<sc::TarvikAdvDataManager>()->SetScenario(list);
        node->AddComponent<sc::TarvikAdvScenarioPlayer>();
        node->AddComponent<sc::TarvikAdvMessageSender>();
        node->AddComponent<sc::TarvikAdvMessageReciever>();
        auto* e = node->AddComponent<sc::TarvikAdvEngine>();
        node->SetActive(true);
        rt.Step(1.0f / 60);  // the engine finds its parts
        state.ResumeTiming();
        e->SetNext();
        benchmark::DoNotOptimize(e->CurrentLine());
        state.PauseTiming();
        engine::DestroyImmediate(node);
        // Timing must be running again here, because the next pass begins by pausing it.
        state.ResumeTiming();
    }
    // Counts the NoWait rows only, without the closing Text row.
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(ScenarioStepNoWaitRows)->Arg(10000)->Unit(benchmark::kMillisecond);
