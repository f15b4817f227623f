// Another user who may rename entries inside a shared folder: exchanges two
// entries in one rename, again and again, from the construction of the
// object to its end. For the tests of calls that must never follow a link
// (or reach a hard link) swapped in while they run.
//
//   const Zel::test::EntrySwapper swapper(root + "/tree", root + "/link");
//   ...   // the call under test; the swapping stops with the object
#pragma once

#include <fcntl.h>
#include <stdio.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>

namespace Zel::test {

class EntrySwapper {
public:
    EntrySwapper(std::string a, std::string b) : m_a(std::move(a)), m_b(std::move(b)), m_thread([this] { Run(); }) {}
    ~EntrySwapper()
    {
        m_stop = true;
        m_thread.join();
    }
    EntrySwapper(const EntrySwapper&) = delete;
    EntrySwapper& operator=(const EntrySwapper&) = delete;

private:
    void Run()
    {
        while (!m_stop.load(std::memory_order_relaxed)) {
            if (::renameat2(AT_FDCWD, m_a.c_str(), AT_FDCWD, m_b.c_str(), RENAME_EXCHANGE) != 0) {
                std::this_thread::yield();
            }
        }
    }

    const std::string m_a;
    const std::string m_b;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

}  // namespace Zel::test
