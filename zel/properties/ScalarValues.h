// The single values a property carries: texts, bytes, numbers, booleans,
// three-valued logicals, points, calendar times and the null value.
//
// Each holds a copy of what it was built from and answers it with Value():
//
//   ValueDouble(0.5).ToString();                          // "0.500000"
//   ValuePoint3D(Position(1, 2, 3)).ToString();           // "1.000000,2.000000,3.000000"
//   ValueLogical(ValueLogicalEnum(7)).ToString();         // "Unknown"
//
// Numbers print the same whatever the process locale, so that their texts
// can go into change keys. Values are not copyable; Clone copies them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/Time.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/ParameterPosition.h"
#include "zel/geometry/Position.h"
#include "zel/properties/IValue.h"

namespace Zel {

// A three-valued logical: every value other than false and true is unknown.
enum ValueLogicalEnum : int32_t {
    kValueLogical_False = 0,
    kValueLogical_True = 1,
    kValueLogical_Unknown = 2,
};

class ZEL_API ValueAString : public IValue {
public:
    explicit ValueAString(UTF8String&& text);
    explicit ValueAString(const UTF8String& text);
    ~ValueAString() override;

    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueAString* Clone() const override;

    UTF8String Value() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API ValueWString : public IValue {
public:
    explicit ValueWString(UTF16String&& text);
    explicit ValueWString(const UTF16String& text);
    ~ValueWString() override;

    // The text converted to UTF-8.
    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueWString* Clone() const override;

    UTF16String Value() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// Raw bytes, zero bytes included. `data` may be null only when `size` is 0;
// null with a size throws GeneralException.
class ZEL_API ValueBinary : public IValue {
public:
    ValueBinary(const unsigned char* data, size_t size);
    ~ValueBinary() override;

    // The bytes as they are, with no conversion or check.
    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueBinary* Clone() const override;

    // The held bytes, valid while the value lives, and their count.
    void Value(const unsigned char*& data, size_t& size);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// "1" or "0".
class ZEL_API ValueBoolean : public IValue {
public:
    explicit ValueBoolean(bool value);
    ~ValueBoolean() override;

    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueBoolean* Clone() const override;

    bool Value() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// "False", "True" or "Unknown"; the stored number is kept as given.
class ZEL_API ValueLogical : public IValue {
public:
    explicit ValueLogical(ValueLogicalEnum value);
    ~ValueLogical() override;

    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueLogical* Clone() const override;

    ValueLogicalEnum Value() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API ValueInt : public IValue {
public:
    explicit ValueInt(int32_t value);
    ~ValueInt() override;

    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueInt* Clone() const override;

    int32_t Value() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API ValueUInt : public IValue {
public:
    explicit ValueUInt(uint32_t value);
    ~ValueUInt() override;

    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueUInt* Clone() const override;

    uint32_t Value() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API ValueLong : public IValue {
public:
    explicit ValueLong(int64_t value);
    ~ValueLong() override;

    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueLong* Clone() const override;

    int64_t Value() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// Six decimals, no exponent, '.' as the decimal separator.
class ZEL_API ValueDouble : public IValue {
public:
    explicit ValueDouble(double value);
    ~ValueDouble() override;

    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueDouble* Clone() const override;

    double Value() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// No value; its text is empty.
class ZEL_API ValueNull : public IValue {
public:
    ValueNull() = default;
    ~ValueNull() override;

    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueNull* Clone() const override;
};

// u and v, six decimals each, joined by ",".
class ZEL_API ValuePoint2D : public IValue {
public:
    explicit ValuePoint2D(ParameterPosition position);
    ~ValuePoint2D() override;

    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValuePoint2D* Clone() const override;

    ParameterPosition Value() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// x, y and z, six decimals each, joined by ",".
class ZEL_API ValuePoint3D : public IValue {
public:
    explicit ValuePoint3D(Position position);
    ~ValuePoint3D() override;

    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValuePoint3D* Clone() const override;

    Position Value() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// The simple text form of the time ("2002-Jan-01 10:00:01"), empty for a
// time that is no valid date.
class ZEL_API ValueTime : public IValue {
public:
    explicit ValueTime(const Time& time);
    ~ValueTime() override;

    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueTime* Clone() const override;

    Time Value() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
