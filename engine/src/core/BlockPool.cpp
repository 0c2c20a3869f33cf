#include "BlockPool.h"

#include <new>

namespace engine::detail {
namespace {

constexpr std::size_t kGrain = 64;    ///< bytes between size classes
constexpr std::size_t kClasses = 32;  ///< the largest pooled block is 2 KiB

struct FreeBlock {
    FreeBlock* next;
};

struct ThreadPool {
    FreeBlock* free[kClasses] = {};
    ~ThreadPool();
};

// Trivially destructible, so it still reads true while other thread-local and static objects
// are torn down after the pool.
thread_local bool t_poolGone = false;
thread_local ThreadPool t_pool;

ThreadPool::~ThreadPool() {
    for (FreeBlock*& head : free) {
        while (head) {
            FreeBlock* next = head->next;
            ::operator delete(head);
            head = next;
        }
    }
    t_poolGone = true;
}

std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kGrain;
}

}  // namespace

void* TakeBlock(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses || t_poolGone) return ::operator new(size);
    if (FreeBlock* block = t_pool.free[c]) {
        t_pool.free[c] = block->next;
        return block;
    }
    return ::operator new((c + 1) * kGrain);
}

void GiveBlock(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = ClassOf(size);
    if (c >= kClasses || t_poolGone) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = t_pool.free[c];
    t_pool.free[c] = freed;
}

}  // namespace engine::detail
