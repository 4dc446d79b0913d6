// Binding a screen component's fields over a layout tree of the size screens have.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/runtime/Runtime.h"
#include "framework/component/ComponentBase.h"
#include "framework/component/ObjectPoolManager.h"

namespace {

// Carries nothing of its own; it gives the binding a component type to find on a node, where the
// engine::Ref<engine::Node> fields need the node alone.
class Label : public engine::Component {
    ENGINE_COMPONENT(Label)
};

class Screen : public Vornex::ComponentBase {
    ENGINE_COMPONENT(Screen)
public:
    void Bind() { SetFieldsFromSceneNodes(); }

private:
    engine::Ref<engine::Node> closeButton, okButton, titleRoot, footer;
    engine::Ref<Label> titleLabel, countLabel, priceLabel, nameLabel;
    std::vector<engine::Ref<Label>> itemLabel;
    std::vector<engine::Ref<engine::Node>> icon;
    // The tree built below has nodes named for countLabel, itemLabel and icon only; the other
    // seven fields have no node of their name in it.
    VORNEX_BIND_FIELDS(Screen, closeButton, okButton, titleRoot, footer, titleLabel, countLabel,
                       priceLabel, nameLabel, itemLabel, icon)
};

void BM_SetFieldsFromSceneNodes(benchmark::State& state) {
    engine::RuntimeOptions options;
    options.persistentDataPath = "/tmp/tarvik-bench";
    engine::Runtime runtime(options);
    engine::Node* root = engine::Node::Create("root");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Node* cell = engine::Node::Create("cell_" + std::to_string(i), root);
        engine::Node::Create("item_label_" + std::to_string(i), cell)->AddComponent<Label>();
        engine::Node::Create("icon_" + std::to_string(i), cell);
    }
    // One label outside the numbered cells, made after all of them, for the single field
    // countLabel.
    engine::Node::Create("count_label", root)->AddComponent<Label>();
    auto* screen = root->AddComponent<Screen>();
    for (auto _ : state) screen->Bind();
    // Each cell is three nodes (cell, label, icon), so 100 cells count as 300 items a pass; the
    // root and count_label are left out.
    state.SetItemsProcessed(state.iterations() * count * 3);
}
BENCHMARK(BM_SetFieldsFromSceneNodes)->Arg(100)->Arg(1000);

void BM_PoolSpawnDespawn(benchmark::State& state) {
    engine::RuntimeOptions options;
    options.persistentDataPath = "/tmp/tarvik-bench";
    engine::Runtime runtime(options);
    engine::Node* bullet = engine::Node::Create("bullet");
    // Sized once, outside the timed loop, so filling it allocates nothing for the vector itself.
    std::vector<engine::Node*> live(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // The whole batch is spawned before any is given back, so 7 or 100 instances are out at
        // once and no spawn can reuse one from its own batch.
        for (auto& n : live) n = Vornex::ObjectPoolManager::Spawn(bullet);
        for (auto* n : live) Vornex::ObjectPoolManager::Despawn(n);
    }
    // A spawn and its despawn count together as one item.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PoolSpawnDespawn)->Arg(7)->Arg(100);

}  // namespace
