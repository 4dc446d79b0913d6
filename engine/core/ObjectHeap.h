// Memory for components and the small objects a frame reads beside them. A battle's frame
// walks a thousand figures' components; from the general heap they lie on thousands of small
// pages, and each page costs the frame an address translation. Here objects are carved in
// the order they are made from large blocks the kernel may back with huge pages, so that
// what one figure is made of lies together and the whole field on a few pages.
#pragma once

#include <cstddef>
#include <new>

namespace engine {

class ObjectHeap {
public:
    // Objects it keeps start on a cache line; larger or more aligned ones, and all of them
    // under the sanitizers, come from the general heap with the alignment asked for.
    static constexpr std::size_t kLine = 64;

    static void* Allocate(std::size_t bytes, std::size_t alignment = alignof(std::max_align_t));
    // bytes and alignment as given to Allocate.
    static void Free(void* p, std::size_t bytes,
                     std::size_t alignment = alignof(std::max_align_t)) noexcept;
};

// For std::allocate_shared and containers whose elements a frame reads.
template <class T>
struct ObjectHeapAllocator {
    using value_type = T;
    ObjectHeapAllocator() = default;
    template <class U>
    ObjectHeapAllocator(const ObjectHeapAllocator<U>&) {}
    T* allocate(std::size_t n) {
        return static_cast<T*>(ObjectHeap::Allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        ObjectHeap::Free(p, n * sizeof(T), alignof(T));
    }
    template <class U>
    bool operator==(const ObjectHeapAllocator<U>&) const {
        return true;
    }
};

}  // namespace engine
