// Stand-ins for out-parameters whose classes an interface only declares
// (their definitions live elsewhere in the library): a default must leave
// such a parameter untouched, so a block of poisoned bytes is passed in its
// place and checked byte for byte afterwards.
//
//   UntouchedStorage<DeleteContext> context;
//   producer.DeletedObjectAt(0, id, context.Ref());
//   EXPECT_TRUE(context.Untouched());
//
// The reference is never read as an object: only a default that does nothing
// with it may receive it.
#pragma once

#include <algorithm>
#include <cstddef>

namespace Zel::test {

template <class Declared>
class UntouchedStorage {
public:
    UntouchedStorage() { std::fill(std::begin(m_bytes), std::end(m_bytes), kPoison); }

    Declared& Ref() { return *reinterpret_cast<Declared*>(m_bytes); }

    bool Untouched() const
    {
        return std::all_of(std::begin(m_bytes), std::end(m_bytes), [](unsigned char b) { return b == kPoison; });
    }

private:
    static constexpr unsigned char kPoison = 0xA5;
    alignas(std::max_align_t) unsigned char m_bytes[512];
};

}  // namespace Zel::test
