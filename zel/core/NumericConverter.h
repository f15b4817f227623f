// Range-checked conversions between the numeric types of the interface.
//
// Each function is named after its source and target types and either
// returns the converted value or, when the value does not fit the target,
// throws NumericConverterException naming both types:
//
//   uint32_t count = Zel::NumericConverter::SizeToULong(vertices.size());
//   Zel::NumericConverter::IntToChar(200);
//   // throws: "Value of int cannot be stored in a variable of type char."
//
// The type names keep the fixed widths of the interface, whatever the
// platform's own: long and off_t are 32-bit signed (int32_t), unsigned long
// is 32-bit unsigned (uint32_t), long long and __int64 are int64_t. A NaN
// fits no integer type; DoubleToFloat passes it through as NaN.
//
// All functions are pure and may be called from any thread.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zel/core/Export.h"

namespace Zel {

class ZEL_API NumericConverter {
public:
    // Floating point to narrower types. Integer targets truncate toward zero.
    static float DoubleToFloat(double value);
    static int32_t DoubleToInt(double value);
    static unsigned char DoubleToUChar(double value);
    static uint32_t DoubleToULong(double value);
    static int32_t FloatToInt(float value);
    static unsigned char FloatToUChar(float value);

    // Signed to unsigned or narrower: negative values are rejected.
    static size_t Int64ToSize(int64_t value);
    static char IntToChar(int32_t value);  // 0 to 127
    static int16_t IntToShort(int32_t value);
    static size_t IntToSize(int32_t value);
    static unsigned char IntToUChar(int32_t value);
    static uint64_t IntToUInt64(int32_t value);
    static unsigned int IntToUInt(int32_t value);
    static uint32_t IntToULong(int32_t value);
    static uint16_t IntToUShort(int32_t value);
    // Only integers of magnitude up to 2^53 - 1, which a double holds exactly.
    static double LLongToDouble(int64_t value);
    static int32_t LLongToLong(int64_t value);
    static size_t LLongToSize(int64_t value);
    static uint64_t LLongToUInt64(int64_t value);
    static size_t LongToSize(int32_t value);
    static uint64_t LongToUInt64(int32_t value);
    static uint32_t LongToULong(int32_t value);
    static uint16_t LongToUShort(int32_t value);
    static size_t OffToSize(int32_t value);

    // Unsigned to narrower or signed: values above the target's largest are
    // rejected.
    static int32_t SizeToInt32(size_t value);
    static int64_t SizeToInt64(size_t value);
    static int32_t SizeToInt(size_t value);
    static int32_t SizeToLong(size_t value);
    static int32_t SizeToOff(size_t value);
    static unsigned char SizeToUChar(size_t value);
    static uint32_t SizeToUInt32(size_t value);
    static unsigned int SizeToUInt(size_t value);
    static uint32_t SizeToULong(size_t value);
    static int32_t UInt32ToLong(uint32_t value);
    static int32_t UInt64ToInt(uint64_t value);
    static int64_t UInt64ToLLong(uint64_t value);
    static int32_t UInt64ToLong(uint64_t value);
    static unsigned int UInt64ToUInt(uint64_t value);
    static uint32_t UInt64ToULong(uint64_t value);
    static int32_t UIntToInt(unsigned int value);
    static unsigned char UIntToUChar(unsigned int value);
    static int32_t ULongToInt(uint32_t value);
    static int32_t ULongToLong(uint32_t value);
    static unsigned char UShortToUChar(uint16_t value);

    // Conversions that never throw.
    // The low 32 bits read as signed: a value outside the 32-bit range wraps.
    // The flag is kept for callers and has no effect.
    static int32_t Int64ToLong(int64_t value, bool flag);
    static double IntToDouble(int32_t value);
    static int32_t IntToOff(int32_t value);
    static int32_t LongToInt(int32_t value);
    // Rounded to the nearest double above 2^53.
    static double SizeToDouble(size_t value);
    static size_t UInt32ToSize(uint32_t value);
    static uint32_t UInt32ToULong(uint32_t value);
    static size_t UInt64ToSize(uint64_t value);
    static double UIntToDouble(unsigned int value);
    static size_t ULongToSize(uint32_t value);
    static unsigned int ULongToUInt(uint32_t value);
    static int32_t UShortToInt(uint16_t value);
};

}  // namespace Zel
