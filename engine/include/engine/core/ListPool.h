#pragma once
#include <utility>
#include <vector>

namespace engine::detail {

/// Lists lent for the length of a call and given back with their buffers: nested calls each
/// get one of their own, and once the deepest nesting has been seen nothing is allocated.
template <class T>
class ListPool {
  public:
    class Lease {
      public:
        explicit Lease(ListPool& pool) : pool_(pool), list_(pool.Take()) {}
        ~Lease() { pool_.Give(std::move(list_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<T>& operator*() { return list_; }
        std::vector<T>* operator->() { return &list_; }

      private:
        ListPool& pool_;
        std::vector<T> list_;
    };

  private:
    std::vector<T> Take() {
        if (free_.empty()) return {};
        std::vector<T> list = std::move(free_.back());
        free_.pop_back();
        return list;
    }
    void Give(std::vector<T>&& list) {
        list.clear();
        free_.push_back(std::move(list));
    }

    std::vector<std::vector<T>> free_;
};

}  // namespace engine::detail
