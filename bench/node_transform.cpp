// Moving a root with 3,000 descendants, and 3,000 world reads of nodes at depth 7.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

RuntimeOptions Options() {
    return RuntimeOptions{
        (std::filesystem::temp_directory_path() / "bench_node_transform").string(), {}, 60, 0, {}};
}

// A root over 30 panels of 99 cells: 3,000 descendants.
struct WideTree {
    WideTree() : runtime(Options()) {
        root = Node::Create("root");
        for (int p = 0; p < 30; ++p) {
            Node* panel = Node::Create("panel", root);
            panel->SetLocalPosition({float(p), 0, 0});
            for (int c = 0; c < 99; ++c)
                Node::Create("cell", panel)->SetLocalPosition({0, float(c), 0});
        }
    }
    Runtime runtime;
    Node* root;
};

// 3,000 leaves at depth 7: a root, 6 levels of one node each, then the leaves under the last.
struct DeepLeaves {
    DeepLeaves() : runtime(Options()) {
        root = Node::Create("root");
        Node* n = root;
        for (int d = 1; d < 7; ++d) {
            n = Node::Create("level" + std::to_string(d), n);
            n->SetLocalPosition({1, 2, 0});
            n->SetLocalEulerAngles({0, 0, 5});
        }
        for (int i = 0; i < 3000; ++i) {
            Node* leaf = Node::Create("leaf", n);
            leaf->SetLocalPosition({float(i), 0, 0});
            leaves.push_back(leaf);
        }
    }
    Runtime runtime;
    Node* root;
    std::vector<Node*> leaves;
};

void BM_MoveRootOf3000Descendants(benchmark::State& state) {
    WideTree tree;
    float x = 0;
    for (auto _ : state) {
        tree.root->SetLocalPosition({x += 1, 0, 0});
        // One world read, as a frame's renderer would make.
        benchmark::DoNotOptimize(tree.root->GetChild(0)->GetChild(0)->Position());
    }
}
BENCHMARK(BM_MoveRootOf3000Descendants)->Unit(benchmark::kMicrosecond);

// The worst case for the move: every descendant was read since the last one.
void BM_MoveRootThenRead3000Descendants(benchmark::State& state) {
    WideTree tree;
    std::vector<Node*> all = tree.root->Descendants(false);
    float x = 0;
    for (auto _ : state) {
        tree.root->SetLocalPosition({x += 1, 0, 0});
        for (Node* n : all) benchmark::DoNotOptimize(n->Position());
    }
}
BENCHMARK(BM_MoveRootThenRead3000Descendants)->Unit(benchmark::kMicrosecond);

void BM_3000WorldReadsAtDepth7(benchmark::State& state) {
    DeepLeaves tree;
    for (auto _ : state)
        for (Node* leaf : tree.leaves) benchmark::DoNotOptimize(leaf->Position());
}
BENCHMARK(BM_3000WorldReadsAtDepth7)->Unit(benchmark::kMicrosecond);

// The frame's usual mix: the root moves, then every leaf is read once.
void BM_MoveRootThen3000WorldReadsAtDepth7(benchmark::State& state) {
    DeepLeaves tree;
    float x = 0;
    for (auto _ : state) {
        tree.root->SetLocalPosition({x += 1, 0, 0});
        for (Node* leaf : tree.leaves) benchmark::DoNotOptimize(leaf->Position());
    }
}
BENCHMARK(BM_MoveRootThen3000WorldReadsAtDepth7)->Unit(benchmark::kMicrosecond);

}  // namespace
