// A table of change-key cases: each a piece of data of one family (a curve,
// a surface, a procedural body), the key text it must append to an empty
// key, and the name a failing case is reported under.
//
//   const test::KeyCase<ICurveData> cases[] = {
//       {"ellipse", ellipse, C + Repeat(Z, 9) + ONE},
//   };
//   test::ExpectKeys(cases);
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "tests/support/KeyTexts.h"

namespace Zel::test {

template <class Data>
struct KeyCase {
    const char* kind;
    const Data& data;
    std::string expected;
};

template <class Data, size_t N>
void ExpectKeys(const KeyCase<Data> (&cases)[N])
{
    for (const KeyCase<Data>& c : cases) {
        EXPECT_EQ(KeyOf(c.data), c.expected) << c.kind;
    }
}

}  // namespace Zel::test
