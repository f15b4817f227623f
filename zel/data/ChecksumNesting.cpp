#include "zel/data/ChecksumNesting.h"

#include <algorithm>

namespace Zel::internal {

namespace {

// The chain of the calling thread, innermost last. Keys are built on any
// number of threads at once, each its own chain.
std::vector<const void*>& Chain()
{
    thread_local std::vector<const void*> chain;
    return chain;
}

}  // namespace

ChecksumNesting::ChecksumNesting(const void* data, Entry entry)
{
    std::vector<const void*>& chain = Chain();
    if (entry == kOwnKey && !chain.empty() && chain.back() == data) {
        m_entered = true;
        return;
    }
    if (chain.size() >= kMaxChecksumNesting || std::find(chain.begin(), chain.end(), data) != chain.end()) {
        return;
    }
    chain.push_back(data);
    m_entered = true;
    m_pushed = true;
}

ChecksumNesting::~ChecksumNesting()
{
    if (m_pushed) {
        Chain().pop_back();
    }
}

}  // namespace Zel::internal
