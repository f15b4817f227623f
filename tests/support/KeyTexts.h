// Pieces of change-key texts that the data tests compose their golden texts
// from: the six-decimal zero and one, repetition, the identity matrix, the
// common texts of a curve and a surface whose queries all fail, and the key
// of one data object.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "tests/support/TextHelpers.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"
#include "zel/data/DataReturnCodeEnum.h"

namespace Zel::test {

inline const std::string Z = "0.000000";
inline const std::string ONE = "1.000000";

inline std::string Repeat(const std::string& text, size_t times)
{
    std::string out;
    for (size_t i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// The six-decimal texts of the whole numbers from, from + 1, ... (count of
// them): the values tests give a kind's queries, so that order shows.
inline std::string Wholes(int from, int count = 1)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += std::to_string(from + i) + ".000000";
    }
    return out;
}

// 16 values row by row.
inline const std::string IDENTITY = ONE + Repeat(Z, 4) + ONE + Repeat(Z, 4) + ONE + Repeat(Z, 4) + ONE;
// Closed, periodic, the range's two ends.
inline const std::string CURVE_COMMON = "00" + Z + Z;
// Four flags, the two ranges' ends, self-intersecting.
inline const std::string SURFACE_COMMON = "0000" + Repeat(Z, 4) + "0";

// The key a piece of data appends to an empty text; its CheckSum must
// answer kDataReturnCode_Ok.
template <class Data>
std::string KeyOf(const Data& data, SnapshotVersionEnum version = kSnapshotVersion_5)
{
    UTF8String key;
    EXPECT_EQ(data.CheckSum(version, key), kDataReturnCode_Ok);
    return Std(key);
}

}  // namespace Zel::test
