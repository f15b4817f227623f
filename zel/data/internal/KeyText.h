// The batching writer behind the change-key texts of the library's own
// sources: values in their ChangeKeyUtil text forms gathered in a stack
// buffer and appended to the key in one piece. A key of a large body holds
// millions of values, and one append per value costs more than the
// formatting.
//
//   internal::KeyText text(key);
//   text.Bool(closed).Bool(periodic).Double(start).Double(end);
//   text.Flush();                 // appends "10" "0.500000" "2.000000"
//
// Flush before the key is touched by anything else (a nested CheckSum, a
// ChangeKeyUtil::Append) and before the writer goes: the destructor does not
// flush, so that a failing append is never swallowed in it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zel/core/UTFString.h"

namespace Zel::internal {

class KeyText {
public:
    explicit KeyText(UTF8String& key) : m_key(key), m_end(m_text) {}
    KeyText(const KeyText&) = delete;
    KeyText& operator=(const KeyText&) = delete;

    // "1" or "0".
    KeyText& Bool(bool value);
    KeyText& Int(int32_t value);
    KeyText& Unsigned(uint32_t value);
    // The six-decimal text of ChangeKeyUtil::Append(key, double).
    KeyText& Double(double value);
    KeyText& Doubles(double a, double b, double c)
    {
        return Double(a).Double(b).Double(c);
    }

    void Flush();

private:
    // The room a value of any kind may need.
    static constexpr size_t kValueRoom = 320;

    char* Room();

    UTF8String& m_key;
    char* m_end;
    char m_text[2048];
};

}  // namespace Zel::internal
