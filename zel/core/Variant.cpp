// Variant: one record with a field per kind of value, only the held one
// differing from its default.
#include "zel/core/Variant.h"

#include <cstring>
#include <sstream>
#include <string>

#include "zel/geometry/MathUtil.h"

namespace Zel {

namespace {

constexpr double kFloatTolerance = 1e-7;
constexpr double kDoubleTolerance = MathUtil::kZEROTOLERANCE;

}  // namespace

struct Variant::Record {
    ValueTypeEnum tag = kValueType_Null;
    // The int, long, bool, float and double values, stored from the first
    // byte as a union would hold them; read and written through memcpy so
    // that a getter of another type reads bits, not undefined behaviour.
    unsigned char scalar[sizeof(double)] = {};
    UTF8String text;
    UTF16String wideText;
    Time time;
    Blob blob;
    IdSet ids;

    template <class T>
    void StoreScalar(ValueTypeEnum newTag, T value)
    {
        static_assert(sizeof(T) <= sizeof(scalar));
        std::memset(scalar, 0, sizeof scalar);
        std::memcpy(scalar, &value, sizeof value);
        tag = newTag;
    }

    template <class T>
    T LoadScalar() const
    {
        T value;
        std::memcpy(&value, scalar, sizeof value);
        return value;
    }

    // Any non-zero first byte reads as true, so a bool is never loaded from
    // bits that are not a bool.
    bool LoadBool() const { return scalar[0] != 0; }

    // Only the held value's field differs from its default, so only that one
    // is put back. This also keeps a setter safe when its argument is one of
    // this record's own fields: the field of the tag being set is assigned,
    // never cleared first.
    void Reset()
    {
        switch (tag) {
        case kValueType_AString: text = UTF8String(); break;
        case kValueType_WString: wideText = UTF16String(); break;
        case kValueType_Time: time = Time(); break;
        case kValueType_Blob: blob = Blob(); break;
        case kValueType_IdSet: ids = IdSet(); break;
        default: break;
        }
        std::memset(scalar, 0, sizeof scalar);
        tag = kValueType_Null;
    }

    template <class T>
    void StoreObject(ValueTypeEnum newTag, T Record::*field, const T& value)
    {
        if (tag != newTag) {
            Reset();
        }
        this->*field = value;
        tag = newTag;
    }
};

Variant::Variant() = default;
Variant::Variant(const Variant& other) = default;
Variant::~Variant() = default;
Variant& Variant::operator=(const Variant& other) = default;

bool Variant::operator==(const Variant& other) const
{
    const Record& a = *m_d;
    const Record& b = *other.m_d;
    if (a.tag != b.tag) {
        return false;
    }
    switch (a.tag) {
    case kValueType_Int:
    case kValueType_Long: return a.LoadScalar<int32_t>() == b.LoadScalar<int32_t>();
    case kValueType_Bool: return a.LoadBool() == b.LoadBool();
    case kValueType_Float:
        return MathUtil::IsEqual(a.LoadScalar<float>(), b.LoadScalar<float>(), kFloatTolerance);
    case kValueType_AString: return a.text == b.text;
    case kValueType_WString: return a.wideText == b.wideText;
    case kValueType_Time: return a.time == b.time;
    case kValueType_Blob: return a.blob == b.blob;
    case kValueType_IdSet: return a.ids == b.ids;
    case kValueType_Double:
        return MathUtil::IsEqual(a.LoadScalar<double>(), b.LoadScalar<double>(), kDoubleTolerance);
    case kValueType_Null: break;
    }
    return true;
}

namespace {

// A variant holding one value, set through the given setter.
template <class Value>
Variant Holding(void (Variant::*set)(Value), Value value)
{
    Variant v;
    (v.*set)(value);
    return v;
}

}  // namespace

Variant Variant::FromInt(int32_t value)
{
    return Holding<int32_t>(&Variant::SetIntValue, value);
}

Variant Variant::FromLong(int32_t value)
{
    return Holding<int32_t>(&Variant::SetLongValue, value);
}

Variant Variant::FromBool(bool value)
{
    return Holding<bool>(&Variant::SetBoolValue, value);
}

Variant Variant::FromFloat(float value)
{
    return Holding<float>(&Variant::SetFloatValue, value);
}

Variant Variant::FromDouble(double value)
{
    return Holding<double>(&Variant::SetDoubleValue, value);
}

Variant Variant::FromAString(const UTF8String& value)
{
    return Holding<const UTF8String&>(&Variant::SetAStringValue, value);
}

Variant Variant::FromWString(const UTF16String& value)
{
    return Holding<const UTF16String&>(&Variant::SetWStringValue, value);
}

Variant Variant::FromTime(const Time& value)
{
    return Holding<const Time&>(&Variant::SetTimeValue, value);
}

Variant Variant::FromBlob(const Blob& value)
{
    return Holding<const Blob&>(&Variant::SetBlobValue, value);
}

void Variant::SetIntValue(int32_t value)
{
    m_d->Reset();
    m_d->StoreScalar(kValueType_Int, value);
}

void Variant::SetLongValue(int32_t value)
{
    m_d->Reset();
    m_d->StoreScalar(kValueType_Long, value);
}

void Variant::SetBoolValue(bool value)
{
    m_d->Reset();
    m_d->StoreScalar(kValueType_Bool, value);
}

void Variant::SetFloatValue(float value)
{
    m_d->Reset();
    m_d->StoreScalar(kValueType_Float, value);
}

void Variant::SetDoubleValue(double value)
{
    m_d->Reset();
    m_d->StoreScalar(kValueType_Double, value);
}

void Variant::SetAStringValue(const UTF8String& value)
{
    m_d->StoreObject(kValueType_AString, &Record::text, value);
}

void Variant::SetWStringValue(const UTF16String& value)
{
    m_d->StoreObject(kValueType_WString, &Record::wideText, value);
}

void Variant::SetTimeValue(const Time& value)
{
    m_d->StoreObject(kValueType_Time, &Record::time, value);
}

void Variant::SetBlobValue(const Blob& value)
{
    m_d->StoreObject(kValueType_Blob, &Record::blob, value);
}

void Variant::SetIdSetValue(const IdSet& value)
{
    m_d->StoreObject(kValueType_IdSet, &Record::ids, value);
}

int32_t Variant::IntValue() const { return m_d->LoadScalar<int32_t>(); }
int32_t Variant::LongValue() const { return m_d->LoadScalar<int32_t>(); }
bool Variant::BoolValue() const { return m_d->LoadBool(); }
float Variant::FloatValue() const { return m_d->LoadScalar<float>(); }
double Variant::DoubleValue() const { return m_d->LoadScalar<double>(); }
const UTF8String& Variant::AStringValue() const { return m_d->text; }
const UTF16String& Variant::WStringValue() const { return m_d->wideText; }
const Time& Variant::TimeValue() const { return m_d->time; }
const Blob& Variant::BlobValue() const { return m_d->blob; }
IdSet Variant::IdSetValue() const { return m_d->ids; }
Variant::ValueTypeEnum Variant::Type() const { return m_d->tag; }

void Variant::Reset()
{
    m_d->Reset();
}

UTF8String Variant::ToString() const
{
    const Record& r = *m_d;
    const auto streamed = [](auto value) {
        // A default-constructed stream takes the global locale of the moment.
        std::ostringstream out;
        out << value;
        const std::string text = out.str();
        return UTF8String(text.data(), text.size());
    };
    switch (r.tag) {
    case kValueType_Null: return UTF8String("Null");
    case kValueType_Int:
    case kValueType_Long: return streamed(r.LoadScalar<int32_t>());
    case kValueType_Bool: return UTF8String(r.LoadBool() ? "1" : "0");
    case kValueType_Float: return streamed(r.LoadScalar<float>());
    case kValueType_Double: return streamed(r.LoadScalar<double>());
    case kValueType_AString: return r.text;
    case kValueType_WString: return UTF8String(r.wideText);
    case kValueType_Time: return r.time.ToString();
    case kValueType_Blob:
    case kValueType_IdSet: break;
    }
    return UTF8String();
}

}  // namespace Zel
