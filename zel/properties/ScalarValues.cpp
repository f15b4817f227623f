/*
 * Implements the single-value classes on one pattern: a constructor puts its argument into a
 * private record, Value reads it back, ToString prints it, and Clone builds a new object of the
 * same class from the stored value, not from its text. ValueNull is the exception, having no
 * record and no Value. Nothing here changes a stored value after construction. The text form can
 * lose detail or coincide between classes, so code that must tell values apart goes through
 * AcceptVisitor or Value.
 */
#include "zel/properties/ScalarValues.h"

#include <utility>
#include <vector>

#include "zel/core/StringUtil.h"
#include "zel/events/GeneralException.h"
#include "zel/properties/internal/ValueSupport.h"
#include "zel/properties/ValueVisitor.h"

namespace Zel {

// ---- texts

struct ValueAString::Record {
    UTF8String text;
};

// This constructor empties or reuses the caller's text, the next one copies it. Clone passes the
// stored text as an lvalue and so gets the copying one, which leaves the original intact.
ValueAString::ValueAString(UTF8String&& text) { m_d->text = std::move(text); }
ValueAString::ValueAString(const UTF8String& text) { m_d->text = text; }
ValueAString::~ValueAString() = default;
UTF8String ValueAString::ToString() const { return m_d->text; }
// Each class repeats this one line because "this" has the class's own type here, and that type
// picks the visitor overload. Inherited from a base class, it would pass the base type instead.
void ValueAString::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
ValueAString* ValueAString::Clone() const { return new ValueAString(m_d->text); }
UTF8String ValueAString::Value() const { return m_d->text; }

struct ValueWString::Record {
    UTF16String text;
};

ValueWString::ValueWString(UTF16String&& text) { m_d->text = std::move(text); }
ValueWString::ValueWString(const UTF16String& text) { m_d->text = text; }
ValueWString::~ValueWString() = default;
// Only the printed form is converted to UTF-8; Value and Clone work on the UTF-16 text directly.
UTF8String ValueWString::ToString() const { return UTF8String(m_d->text); }
void ValueWString::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
ValueWString* ValueWString::Clone() const { return new ValueWString(m_d->text); }
UTF16String ValueWString::Value() const { return m_d->text; }

// ---- bytes

struct ValueBinary::Record {
    std::vector<unsigned char> bytes;
};

ValueBinary::ValueBinary(const unsigned char* data, size_t size)
{
    // Tested before the address, so that null with size 0 gives an empty value instead of an
    // exception.
    if (size == 0) {
        return;
    }
    if (data == nullptr) {
        throw GeneralException("ValueBinary: no bytes at a null address");
    }
    // The bytes are copied, so the caller may free or change its buffer afterwards.
    m_d->bytes.assign(data, data + size);
}

ValueBinary::~ValueBinary() = default;

UTF8String ValueBinary::ToString() const
{
    const auto& bytes = m_d->bytes;
    // The explicit length keeps zero bytes: the three bytes 65, 0, 66 give a text of length three,
    // where a plain C string would end after the first. An empty vector is handled apart because
    // its data() may be null.
    return bytes.empty() ? UTF8String() : UTF8String(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void ValueBinary::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
// For an empty value data() may be null, which the constructor accepts because the size is 0.
ValueBinary* ValueBinary::Clone() const { return new ValueBinary(m_d->bytes.data(), m_d->bytes.size()); }

// Hands out a pointer into this object's own storage, so the caller must not free it. With a size
// of 0 the pointer may be null and must not be read.
void ValueBinary::Value(const unsigned char*& data, size_t& size)
{
    data = m_d->bytes.data();
    size = m_d->bytes.size();
}

// ---- booleans and logicals

struct ValueBoolean::Record {
    bool value = false;
};

ValueBoolean::ValueBoolean(bool value) { m_d->value = value; }
ValueBoolean::~ValueBoolean() = default;
UTF8String ValueBoolean::ToString() const { return m_d->value ? "1" : "0"; }
void ValueBoolean::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
ValueBoolean* ValueBoolean::Clone() const { return new ValueBoolean(m_d->value); }
bool ValueBoolean::Value() const { return m_d->value; }

struct ValueLogical::Record {
    // A placeholder until the constructor body stores the given value.
    ValueLogicalEnum value = kValueLogical_False;
};

ValueLogical::ValueLogical(ValueLogicalEnum value) { m_d->value = value; }
ValueLogical::~ValueLogical() = default;

UTF8String ValueLogical::ToString() const
{
    switch (m_d->value) {
    case kValueLogical_False:
        return "False";
    case kValueLogical_True:
        return "True";
    // Takes kValueLogical_Unknown and every number outside the enumerators alike. A value built
    // from 7 prints "Unknown", yet Value still answers 7 and a clone carries 7 on.
    default:
        return "Unknown";
    }
}

void ValueLogical::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
ValueLogical* ValueLogical::Clone() const { return new ValueLogical(m_d->value); }
ValueLogicalEnum ValueLogical::Value() const { return m_d->value; }

// ---- numbers

struct ValueInt::Record {
    int32_t value = 0;
};

ValueInt::ValueInt(int32_t value) { m_d->value = value; }
ValueInt::~ValueInt() = default;
UTF8String ValueInt::ToString() const { return StringUtil::FromInt(m_d->value, "%d"); }
void ValueInt::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
ValueInt* ValueInt::Clone() const { return new ValueInt(m_d->value); }
int32_t ValueInt::Value() const { return m_d->value; }

struct ValueUInt::Record {
    uint32_t value = 0;
};

ValueUInt::ValueUInt(uint32_t value) { m_d->value = value; }
ValueUInt::~ValueUInt() = default;
// unsigned long, which %lu prints, has at least 32 bits on every platform, so the largest value
// comes out as 4294967295 and not as a negative number.
UTF8String ValueUInt::ToString() const { return StringUtil::FromUnsignedlong(m_d->value, "%lu"); }
void ValueUInt::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
ValueUInt* ValueUInt::Clone() const { return new ValueUInt(m_d->value); }
uint32_t ValueUInt::Value() const { return m_d->value; }

struct ValueLong::Record {
    int64_t value = 0;
};

ValueLong::ValueLong(int64_t value) { m_d->value = value; }
ValueLong::~ValueLong() = default;
// int64_t is long on some platforms and long long on others; printing it as long long lets one
// format serve both.
UTF8String ValueLong::ToString() const { return StringUtil::Fromlonglong(m_d->value, "%lld"); }
void ValueLong::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
ValueLong* ValueLong::Clone() const { return new ValueLong(m_d->value); }
int64_t ValueLong::Value() const { return m_d->value; }

struct ValueDouble::Record {
    double value = 0.0;
};

ValueDouble::ValueDouble(double value) { m_d->value = value; }
ValueDouble::~ValueDouble() = default;
// Rounding to six decimals makes different numbers share a text: 0.0000001 prints as "0.000000",
// just like 0. Use Value where the exact number matters.
UTF8String ValueDouble::ToString() const { return internal::SixDecimals(m_d->value); }
void ValueDouble::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
ValueDouble* ValueDouble::Clone() const { return new ValueDouble(m_d->value); }
double ValueDouble::Value() const { return m_d->value; }

// ---- null

ValueNull::~ValueNull() = default;
// The same text as an empty ValueAString gives, so the text alone does not show that a value is
// null.
UTF8String ValueNull::ToString() const { return UTF8String(); }
void ValueNull::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
ValueNull* ValueNull::Clone() const { return new ValueNull(); }

// ---- points and times

struct ValuePoint2D::Record {
    ParameterPosition position;
};

ValuePoint2D::ValuePoint2D(ParameterPosition position) { m_d->position = std::move(position); }
ValuePoint2D::~ValuePoint2D() = default;

UTF8String ValuePoint2D::ToString() const
{
    const ParameterPosition& p = m_d->position;
    // The point (0.5, 2) prints as "0.500000,2.000000". The comma is also what PropertyTable puts
    // between cells, so a point in a row looks like two cells.
    return internal::SixDecimals(p.U()) + "," + internal::SixDecimals(p.V());
}

void ValuePoint2D::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
ValuePoint2D* ValuePoint2D::Clone() const { return new ValuePoint2D(m_d->position); }
ParameterPosition ValuePoint2D::Value() const { return m_d->position; }

struct ValuePoint3D::Record {
    Position position;
};

ValuePoint3D::ValuePoint3D(Position position) { m_d->position = position; }
ValuePoint3D::~ValuePoint3D() = default;

UTF8String ValuePoint3D::ToString() const
{
    const Position& p = m_d->position;
    return internal::SixDecimals(p.X()) + "," + internal::SixDecimals(p.Y()) + "," + internal::SixDecimals(p.Z());
}

void ValuePoint3D::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
ValuePoint3D* ValuePoint3D::Clone() const { return new ValuePoint3D(m_d->position); }
Position ValuePoint3D::Value() const { return m_d->position; }

struct ValueTime::Record {
    Time time;
};

ValueTime::ValueTime(const Time& time) { m_d->time = time; }
ValueTime::~ValueTime() = default;
UTF8String ValueTime::ToString() const { return m_d->time.ToString(); }
void ValueTime::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
// Copies the time itself, so a time that prints as empty text is still carried over unchanged.
ValueTime* ValueTime::Clone() const { return new ValueTime(m_d->time); }
Time ValueTime::Value() const { return m_d->time; }

}  // namespace Zel
