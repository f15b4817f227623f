// Tables of default answers: each case names an operation and reports
// whether its answer and the caller's untouched sentinel both hold.
//
//   ExpectAll({
//       {"FileFullPath", [&] { UTF16String p = kSentinel16; return file.FileFullPath(p) == 0 && p == kSentinel16; }},
//   });
#pragma once

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "zel/core/IdSet.h"
#include "zel/core/UTFString.h"

namespace Zel::test {

struct Case {
    const char* operation;
    std::function<bool()> holds;
};

inline void ExpectAll(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        EXPECT_TRUE(c.holds()) << c.operation;
    }
}

// The case of a query that answers 0 (not specified) and leaves the caller's
// value, which starts as sentinel, as it was:
//
//   Unspecified("IConfig::PartNumber", config, &IConfig::PartNumber, kSentinel16)
template <class Object, class Query, class Value>
Case Unspecified(const char* operation, Object& object, Query query, const Value& sentinel)
{
    return {operation, [&object, query, sentinel] {
                Value value = sentinel;
                return (object.*query)(value) == 0 && value == sentinel;
            }};
}

inline IdSet SentinelIds()
{
    IdSet ids;
    ids.AddWithUniquenessCheck("sentinel");
    return ids;
}

inline const UTF8String kSentinel8("sentinel");
inline const UTF16String kSentinel16(u"sentinel");
inline constexpr double kSentinelDouble = -7.25;

}  // namespace Zel::test
