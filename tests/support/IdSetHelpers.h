// Id sets in tests: built from a list of texts, and read back as a vector of
// std::string so that failed comparisons print readably.
//
//   EXPECT_EQ(Listed(map.AllStyles()), (std::vector<std::string>{"blue", "red"}));
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/TextHelpers.h"
#include "zel/core/IdSet.h"

namespace Zel::test {

inline IdSet Ids(std::initializer_list<const char*> ids)
{
    IdSet set;
    for (const char* id : ids) {
        set.AddWithoutUniquenessCheck(UTF8String(id));
    }
    return set;
}

inline std::vector<std::string> Listed(const IdSet& set)
{
    std::vector<std::string> ids;
    for (size_t i = 0; i < set.Size(); ++i) {
        ids.push_back(Std(set[i]));
    }
    return ids;
}

}  // namespace Zel::test
