#pragma once
#include <cstddef>

namespace engine::detail {

/// Recycles small heap blocks per thread by size class, so what a frame makes and ends again
/// (routine frames and their shared state) costs no allocation once the first ones are made.
/// Blocks above the largest class, and every block once the thread's pool is gone, go straight
/// to the heap.
void* TakeBlock(std::size_t size);
/// `size` as it was asked for in TakeBlock.
void GiveBlock(void* block, std::size_t size) noexcept;

/// For std::allocate_shared and containers: blocks from the pool.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(TakeBlock(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { GiveBlock(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine::detail
