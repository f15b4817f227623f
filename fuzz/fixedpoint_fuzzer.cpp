// Fuzz target for the locale-free fixed-point text of doubles: the first
// eight bytes are a double's bits, the next byte a precision. The text must
// be exactly what snprintf's "%.*f" prints in the "C" locale (the fuzzer runs
// in it), and a change key of the double must read back, through strtod, as
// the value rounded to six decimals.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/FuzzCheck.h"
#include "zel/core/StringUtil.h"
#include "zel/data/ChangeKeyUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < sizeof(double)) {
        return 0;
    }
    double value = 0.0;
    std::memcpy(&value, data, sizeof value);
    const int32_t precision = size > sizeof value ? data[sizeof value] % 40 : 6;

    char printed[400];
    const int length = std::snprintf(printed, sizeof printed, "%.*f", precision, value);
    fuzz::Check(length > 0);
    const Zel::UTF8String classic = Zel::StringUtil::FromDoubleClassic(value, precision);
    fuzz::Check(fuzz::SameBytes(classic, Zel::UTF8String(printed, static_cast<size_t>(length))));

    // The key moves the value by at most 1e-13 before rounding, so its text
    // is within half a unit of the sixth decimal (plus that shift).
    Zel::UTF8String key;
    Zel::ChangeKeyUtil::Append(key, value);
    if (!std::isfinite(value)) {
        fuzz::Check(fuzz::SameBytes(key, Zel::StringUtil::FromDoubleClassic(value, 6)));
        return 0;
    }
    const double read = std::strtod(key.Value(), nullptr);
    fuzz::Check(std::fabs(read - value) <= 5e-7 + 2e-13 + std::fabs(value) * 1e-15);
    return 0;
}
