#include "zel/data/internal/ChecksumNesting.h"

#include <algorithm>

namespace Zel::internal {

namespace {

using Chain = std::vector<const void*>;

// The chains of the calling thread, innermost last. Keys are built on any
// number of threads at once, each its own chains.
Chain& KeyChain()
{
    thread_local Chain chain;
    return chain;
}

Chain& ProfileTypeChain()
{
    thread_local Chain chain;
    return chain;
}

// Pushes data unless it is in the chain already or the chain is full.
bool Push(Chain& chain, const void* data)
{
    if (chain.size() >= kMaxChecksumNesting || std::find(chain.begin(), chain.end(), data) != chain.end()) {
        return false;
    }
    chain.push_back(data);
    return true;
}

}  // namespace

ChecksumNesting::ChecksumNesting(const void* data, Entry entry)
{
    Chain& chain = KeyChain();
    if (entry == kOwnKey && !chain.empty() && chain.back() == data) {
        m_entered = true;
        return;
    }
    m_pushed = Push(chain, data);
    m_entered = m_pushed;
}

ChecksumNesting::~ChecksumNesting()
{
    if (m_pushed) {
        KeyChain().pop_back();
    }
}

ProfileTypeNesting::ProfileTypeNesting(const IProfileData* profile)
    : m_entered(Push(ProfileTypeChain(), profile))
{
}

ProfileTypeNesting::~ProfileTypeNesting()
{
    if (m_entered) {
        ProfileTypeChain().pop_back();
    }
}

}  // namespace Zel::internal
