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

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Address space taken at once and never given back; pages become memory only as objects fill
// them, so a process that makes few objects holds few pages.
constexpr std::size_t kReserve = std::size_t{1} << 30;
// The first huge page's worth is committed in small steps and kept on small pages: a process
// that stays small never holds a whole huge page for a few objects. Past it, the heap commits
// whole huge pages, which the kernel may back with one each.
constexpr std::size_t kSmallCommit = std::size_t{64} << 10;
constexpr std::size_t kLargest = 4096;  // larger objects go to the general heap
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
    char* next = nullptr;       // the next object's place
    char* committed = nullptr;  // the end of the readable and writable pages
    char* end = nullptr;        // the end of the reserved range
    std::size_t total = 0;      // bytes committed over all ranges
    FreeObject* free[kClasses] = {};

    // A range on a huge page's boundary, readable by nobody until committed.
    void Reserve() {
        void* p = mmap(nullptr, kReserve + kHugePage, PROT_NONE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(p);
        const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
        if (aligned > start) munmap(p, aligned - start);
        munmap(reinterpret_cast<void*>(aligned + kReserve), start + kHugePage - aligned);
        next = committed = reinterpret_cast<char*>(aligned);
        end = next + kReserve;
    }

    // Makes at least `size` bytes past next usable; what is left of a full range is dropped.
    void Commit(std::size_t size) {
        if (!end || static_cast<std::size_t>(end - next) < size) Reserve();
        while (static_cast<std::size_t>(committed - next) < size) {
            const std::size_t step = total < kHugePage ? kSmallCommit : kHugePage;
            if (mprotect(committed, step, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
            if (step == kHugePage) madvise(committed, step, MADV_HUGEPAGE);  // a hint only
            committed += step;
            total += step;
        }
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
    if (static_cast<std::size_t>(heap.committed - heap.next) < size) heap.Commit(size);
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
