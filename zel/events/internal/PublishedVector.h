// An append-only concurrent list whose readers see only finished entries.
//
// The listener list of a listener manager and the store of an event history
// are appended to from several threads while others read them. A oneTBB
// concurrent vector never moves an entry while it grows, but its size counts
// entries that another thread is still storing; this list publishes entries in
// index order instead, and Size() counts only those:
//
//   internal::PublishedVector<Listener*> list;
//   list.Append(listener);                       // any thread
//   for (size_t i = 0, n = list.Size(); i < n; ++i) {
//       use(list[i]);                            // fully stored
//   }
//
// Appends wait only for earlier appends that have not finished storing their
// entry. ReplaceWith is for a caller that has locked out every reader and
// appender.
#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <utility>

#include <oneapi/tbb/concurrent_vector.h>

namespace Zel::internal {

template <class T>
class PublishedVector {
public:
    using Store = tbb::concurrent_vector<T>;

    PublishedVector() = default;
    PublishedVector(const PublishedVector&) = delete;
    PublishedVector& operator=(const PublishedVector&) = delete;

    // The index at which the entry now stands.
    size_t Append(T entry)
    {
        const size_t index = static_cast<size_t>(m_store.push_back(std::move(entry)) - m_store.begin());
        // Entries become visible in index order; an earlier append that has
        // reserved its place but not yet stored its entry finishes first.
        while (m_published.load(std::memory_order_acquire) != index) {
            std::this_thread::yield();
        }
        m_published.store(index + 1, std::memory_order_release);
        return index;
    }

    // The number of entries that are completely stored.
    size_t Size() const { return m_published.load(std::memory_order_acquire); }

    // `index` must be below a Size() that this thread has read.
    const T& operator[](size_t index) const { return m_store[index]; }

    // Replaces every entry; no other thread may use the list meanwhile.
    void ReplaceWith(Store&& entries)
    {
        m_store.swap(entries);
        m_published.store(m_store.size(), std::memory_order_release);
    }

private:
    Store m_store;
    std::atomic<size_t> m_published{0};
};

}  // namespace Zel::internal
