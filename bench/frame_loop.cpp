// One frame of the loop over many nodes, each with one per-frame component.
#include <benchmark/benchmark.h>

#include "engine/runtime/Runtime.h"

namespace {

class Spinner : public engine::Component {
    ENGINE_COMPONENT(Spinner)
public:
    float angle = 0;

protected:
    void Update() override { angle += 90.0f * engine::Time::DeltaTime(); }
};

void BM_FrameOverNodes(benchmark::State& state) {
    engine::RuntimeOptions options;
    options.persistentDataPath = "/tmp/tarvik-bench";
    engine::Runtime runtime(options);
    const int count = static_cast<int>(state.range(0));
    engine::Node* root = engine::Node::Create("root");
    for (int i = 0; i < count; ++i) engine::Node::Create("n", root)->AddComponent<Spinner>();
    runtime.Step(1.0f / 60);  // first runs out of the way
    for (auto _ : state) runtime.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOverNodes)->Arg(1000)->Arg(10000);

}  // namespace
