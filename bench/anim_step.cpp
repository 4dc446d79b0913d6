// Cost of one animation step with many running tweens and skeleton tracks.
#include <benchmark/benchmark.h>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/anim/Tween.h"
#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

// Measures Runtime::Step while many animations are live, first with tweens and then with skeleton
// tracks. Each benchmark creates its objects after the Runtime and before the timed loop, and
// counts items as steps times objects, so runs of different sizes compare per object.
static void BM_TweenStep(benchmark::State& state) {
    Runtime runtime;
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    // Each tween keeps a reference into values, so the vector must not be resized from here on.
    // The 1e9-second duration keeps the tweens from finishing.
    for (auto& v : values)
        Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1e9f)
            ->SetEase(Ease::OutQuad);
    for (auto _ : state) runtime.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenStep)->Arg(100)->Arg(1000);

static void BM_SkeletonStep(benchmark::State& state) {
    Runtime runtime;
    auto data = SkeletonData::LoadFromJson(
        R"({"bones":[{"name":"root"},{"name":"a","parent":"root","x":1}],
            "animations":[{"name":"attack","duration":0.5,"events":[{"name":"hit","time":0.25}]}]})");
    int hits = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto* s = Node::Create("s")->AddComponent<SkeletonAnimation>();
        s->SetSkeletonDataAsset(data);
        s->State()->Event.Add([&hits](TrackEntry&, const EventData&) { ++hits; });
        // Looping keeps the half-second clip running; it repeats about every 30 steps.
        s->State()->SetAnimation(0, "attack", true);
    }
    for (auto _ : state) runtime.Step(1.0f / 60);
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SkeletonStep)->Arg(100)->Arg(1000);
