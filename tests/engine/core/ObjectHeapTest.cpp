#include "engine/core/ObjectHeap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

using engine::ObjectHeap;

struct Block {
    unsigned char* p;
    std::size_t bytes;
    std::size_t alignment;
    unsigned char fill;
};

bool Intact(const Block& b) {
    for (std::size_t i = 0; i < b.bytes; ++i)
        if (b.p[i] != b.fill) return false;
    return true;
}

// Objects of every size the heap keeps and beyond it, made and freed in a shuffled order:
// each keeps its alignment and its bytes until freed, whatever is made or freed around it.
void Churn(unsigned seed, int rounds) {
    const std::size_t sizes[] = {1, 16, 63, 64, 65, 200, 576, 1344, 4095, 4096, 4097, 20000};
    const std::size_t alignments[] = {alignof(std::max_align_t), 64, 128};
    std::mt19937 random(seed);
    std::vector<Block> live;
    for (int r = 0; r < rounds; ++r) {
        if (live.empty() || random() % 3 != 0) {
            const std::size_t bytes = sizes[random() % std::size(sizes)];
            const std::size_t alignment = alignments[random() % std::size(alignments)];
            auto* p = static_cast<unsigned char*>(ObjectHeap::Allocate(bytes, alignment));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignment, 0u)
                << bytes << " bytes aligned to " << alignment;
            const auto fill = static_cast<unsigned char>(random());
            std::memset(p, fill, bytes);
            live.push_back({p, bytes, alignment, fill});
        } else {
            const std::size_t k = random() % live.size();
            ASSERT_TRUE(Intact(live[k])) << live[k].bytes << " bytes overwritten";
            ObjectHeap::Free(live[k].p, live[k].bytes, live[k].alignment);
            live[k] = live.back();
            live.pop_back();
        }
    }
    for (const Block& b : live) {
        EXPECT_TRUE(Intact(b)) << b.bytes << " bytes overwritten";
        ObjectHeap::Free(b.p, b.bytes, b.alignment);
    }
}

TEST(ObjectHeap, ObjectsKeepTheirAlignmentAndBytesThroughMakingAndFreeing) {
    Churn(1, 20000);
}

// The heap commits its pages as it fills: small steps at first, whole huge pages later. Objects
// made across every such step stay apart and keep their bytes.
TEST(ObjectHeap, ObjectsMadeAcrossItsCommitsStayApartAndIntact) {
    std::vector<Block> live;
    for (int i = 0; i < 2000; ++i) {  // about 8 MiB of the largest objects it keeps
        auto* p = static_cast<unsigned char*>(ObjectHeap::Allocate(4096, 64));
        const auto fill = static_cast<unsigned char>(i * 7 + 1);
        std::memset(p, fill, 4096);
        live.push_back({p, 4096, 64, fill});
    }
    for (const Block& b : live) EXPECT_TRUE(Intact(b)) << "an object made at " << (void*)b.p;
    for (const Block& b : live) ObjectHeap::Free(b.p, b.bytes, b.alignment);
}

TEST(ObjectHeap, ThreadsMakeAndFreeAtOnce) {
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < 4; ++t) threads.emplace_back([t] { Churn(100 + t, 5000); });
    for (auto& t : threads) t.join();
}

}  // namespace
