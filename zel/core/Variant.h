// Variant: the tagged value in which hosts and plug-ins pass loosely typed
// values: nothing, a number, a boolean, a text, a time, a blob or an id set,
// with the tag that says which.
//
//   Variant v = Variant::FromDouble(1234567.0);
//   v.Type();                  // kValueType_Double
//   v.ToString();              // "1.23457e+06"
//   v.SetAStringValue("abc");  // the double is gone: one value at a time
//   v.DoubleValue();           // 0
//
// Every setter and factory first returns the variant to the null state, so
// all fields but the one of the held value keep their defaults. Getters do
// not look at the tag: each answers what its field holds, which is the
// default unless the variant holds a value of that type. The int, long, bool,
// float and double values share one storage; a scalar getter that does not
// match Type() reads the stored bits as its own type (a bool: whether the
// first byte is non-zero). Read the getter that matches Type().
//
// Equality compares the tags first; floats are equal within 1e-7 and doubles
// within 1e-13, inclusive. Two times compare with Time::operator==, which
// never throws. Variants copy deeply; a variant is a plain value, not shared
// state.
#pragma once

#include <cstdint>

#include "zel/core/Blob.h"
#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/Time.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API Variant {
public:
    enum ValueTypeEnum : int32_t {
        kValueType_Null = 0,
        kValueType_Int = 1,
        kValueType_Long = 2,
        kValueType_Bool = 3,
        kValueType_Float = 4,
        kValueType_AString = 5,
        kValueType_WString = 6,
        kValueType_Time = 7,
        kValueType_Blob = 8,
        kValueType_IdSet = 9,
        kValueType_Double = 10,
    };

    // The null variant.
    Variant();
    Variant(const Variant& other);
    ~Variant();

    Variant& operator=(const Variant& other);

    bool operator==(const Variant& other) const;

    static Variant FromInt(int32_t value);
    static Variant FromLong(int32_t value);
    static Variant FromBool(bool value);
    static Variant FromFloat(float value);
    static Variant FromDouble(double value);
    static Variant FromAString(const UTF8String& value);
    static Variant FromWString(const UTF16String& value);
    static Variant FromTime(const Time& value);
    static Variant FromBlob(const Blob& value);

    void SetIntValue(int32_t value);
    void SetLongValue(int32_t value);
    void SetBoolValue(bool value);
    void SetFloatValue(float value);
    void SetDoubleValue(double value);
    void SetAStringValue(const UTF8String& value);
    void SetWStringValue(const UTF16String& value);
    void SetTimeValue(const Time& value);
    void SetBlobValue(const Blob& value);
    void SetIdSetValue(const IdSet& value);

    int32_t IntValue() const;
    int32_t LongValue() const;
    bool BoolValue() const;
    float FloatValue() const;
    double DoubleValue() const;
    const UTF8String& AStringValue() const;
    const UTF16String& WStringValue() const;
    const Time& TimeValue() const;
    const Blob& BlobValue() const;
    IdSet IdSetValue() const;
    ValueTypeEnum Type() const;

    // Back to the null variant.
    void Reset();

    // The held value as text: "Null"; integers in decimal; "1" or "0";
    // floats and doubles as a default-formatted stream writes them (six
    // significant digits); texts as they are (wide text in UTF-8); a time in
    // Time::ToString's form; the empty text for a blob or an id set. Numbers
    // follow the process's global locale of the moment.
    UTF8String ToString() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
