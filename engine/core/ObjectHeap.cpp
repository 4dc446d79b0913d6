#include "engine/core/ObjectHeap.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>

// Under the sanitizers every object goes to the general heap, where they check its use.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ENGINE_OBJECT_HEAP_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ENGINE_OBJECT_HEAP_BYPASS 1
#endif
#endif

namespace engine {

namespace {

constexpr std::size_t kBlock = std::size_t{2} << 20;  // one huge page
constexpr std::size_t kLargest = 4096;                // larger objects go to the general heap
constexpr std::size_t kClasses = kLargest / ObjectHeap::kLine;

bool Pooled(std::size_t bytes, std::size_t alignment) {
#ifdef ENGINE_OBJECT_HEAP_BYPASS
    (void)bytes;
    (void)alignment;
    return false;
#else
    return bytes <= kLargest && alignment <= ObjectHeap::kLine;
#endif
}

std::size_t ClassOf(std::size_t bytes) {
    return bytes == 0 ? 0 : (bytes - 1) / ObjectHeap::kLine;
}

struct FreeObject {
    FreeObject* next;
};

struct Heap {
    std::mutex mutex;
    char* next = nullptr;
    char* end = nullptr;
    FreeObject* free[kClasses] = {};

    // A block on a huge page's boundary, so that the kernel can back it with one.
    void Grow() {
        void* p =
            mmap(nullptr, 2 * kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(p);
        const std::uintptr_t aligned = (start + kBlock - 1) & ~(kBlock - 1);
        if (aligned > start) munmap(p, aligned - start);
        // The mapping holds one whole aligned block and always something after it.
        munmap(reinterpret_cast<void*>(aligned + kBlock), start + kBlock - aligned);
        madvise(reinterpret_cast<void*>(aligned), kBlock, MADV_HUGEPAGE);  // a hint only
        next = reinterpret_cast<char*>(aligned);
        end = next + kBlock;
    }
};

// Never destroyed: components may be freed by other statics' destructors at exit.
Heap& TheHeap() {
    static Heap* heap = new Heap;
    return *heap;
}

}  // namespace

void* ObjectHeap::Allocate(std::size_t bytes, std::size_t alignment) {
    if (!Pooled(bytes, alignment)) return ::operator new(bytes, std::align_val_t(alignment));
    const std::size_t c = ClassOf(bytes);
    Heap& heap = TheHeap();
    std::lock_guard lock(heap.mutex);
    if (FreeObject* f = heap.free[c]) {
        heap.free[c] = f->next;
        return f;
    }
    const std::size_t size = (c + 1) * kLine;
    // What is left of a block is dropped: at most one object's worth per block.
    if (static_cast<std::size_t>(heap.end - heap.next) < size) heap.Grow();
    void* p = heap.next;
    heap.next += size;
    return p;
}

void ObjectHeap::Free(void* p, std::size_t bytes, std::size_t alignment) noexcept {
    if (!p) return;
    if (!Pooled(bytes, alignment)) {
        ::operator delete(p, std::align_val_t(alignment));
        return;
    }
    const std::size_t c = ClassOf(bytes);
    Heap& heap = TheHeap();
    std::lock_guard lock(heap.mutex);
    auto* f = static_cast<FreeObject*>(p);
    f->next = heap.free[c];
    heap.free[c] = f;
}

}  // namespace engine
