/*
 * Turns values into the text of a change key by appending them to the caller's string. Numbers go
 * through WriteDecimal and WriteDouble, whether they are appended singly or gathered in a KeyText
 * buffer, so both ways give the same digits. Nothing is put between values: 12 followed by 3 adds
 * "123". The order of the calls and the number format are therefore part of the key, and a change
 * to either changes keys computed earlier. ToSHA1 comes last, once the text is complete.
 */
#include "zel/data/ChangeKeyUtil.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "zel/core/Color.h"
#include "zel/core/CustomProperty.h"
#include "zel/core/internal/FixedPointText.h"
#include "zel/core/IdSet.h"
#include "zel/core/StringUtil.h"
#include "zel/core/Time.h"
#include "zel/core/internal/StringAccess.h"
#include "zel/data/internal/ChecksumNesting.h"
#include "zel/data/ICurveData.h"
#include "zel/data/ISurfaceData.h"
#include "zel/data/internal/KeyText.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Position.h"
#include "zel/geometry/UnitVector.h"
#include "zel/geometry/Vector.h"
#include "zel/model/FileProperties.h"
#include "zel/model/IObject.h"

namespace Zel {

// Stands for an optional value that is not specified. This keeps it apart from a text that is
// specified but empty, which adds nothing.
const UTF8String ChangeKeyUtil::s_placeholder("#");

namespace {

// Every key text is written here, through to_chars: decimal, no grouping, no
// locale.
template <typename Integer>
char* WriteDecimal(char* out, Integer value)
{
    // The caller must provide 24 bytes. The longest 64-bit values take 20 characters, such as
    // 18446744073709551615, so the conversion cannot run out of room and its error code is not
    // read. No terminator is written.
    return std::to_chars(out, out + 24, value).ptr;
}

template <typename Integer>
void AppendDecimal(UTF8String& key, Integer value)
{
    char text[24];
    key.Append(text, static_cast<size_t>(WriteDecimal(text, value) - text));
}

// Closer to zero than this is zero; anything else moves this far away from
// zero before it is rounded to six decimals, so that a half-way value (and
// one a little short of half-way) rounds away from zero.
constexpr double kZeroBand = 1e-13;

constexpr int32_t kDecimals = 6;
// The room WriteDouble needs for one value; each buffer passed to it must have at least this much
// left.
constexpr size_t kDoubleRoom = internal::FixedPointCapacity(kDecimals);

// Writes the text of value into [out, out + kDoubleRoom); a number that
// cannot be formatted writes nothing.
char* WriteDouble(char* out, double value)
{
    // Negative zero and tiny negatives also become plain 0.0 here, so they share the text of zero.
    // For the rest, 0.0000005 becomes 0.0000005000001 and rounds to 0.000001, and the negative
    // value mirrors it. From 1024 upwards the shift is less than half the spacing of doubles and
    // no longer alters the value.
    if (std::fabs(value) < kZeroBand) {
        value = 0.0;
    } else if (value < 0.0) {
        value -= kZeroBand;
    } else {
        value += kZeroBand;
    }
    char* end = internal::WriteFixedPoint(out, out + kDoubleRoom, value, kDecimals);
    // Returning out means a length of zero, so callers need no error path of their own.
    return end != nullptr ? end : out;
}

void AppendDouble(UTF8String& key, double value)
{
    char text[kDoubleRoom];
    key.Append(text, static_cast<size_t>(WriteDouble(text, value) - text));
}

// A nested key: the data's own CheckSum, unless that data is already being
// written further up (a cyclic graph), which then writes nothing.
template <class Data>
void AppendNested(UTF8String& key, const Data* data, SnapshotVersionEnum version)
{
    if (data == nullptr) {
        return;
    }
    // A named local, so that it lasts until CheckSum has returned and covers whatever that call
    // writes further down.
    const internal::ChecksumNesting nesting(data, internal::ChecksumNesting::kNested);
    if (nesting.Entered()) {
        data->CheckSum(version, key);
    }
}

void AppendBytes(UTF8String& key, const UTF8String& value)
{
    key.Append(value.Value(), value.Length());
}

void AppendText(UTF8String& key, const UTF16String& value)
{
    // Keys are UTF-8, so the text is converted first; an empty one skips the conversion.
    if (!value.IsEmpty()) {
        internal::StringAccess::AppendTaking(key, UTF8String(value));
    }
}

void AppendCustomProperty(UTF8String& key, const CustomProperty& property)
{
    // If PropertyType leaves this alone, the property is read as text.
    CustomPropertyTypeEnum type = kCustomPropertyType_Text;
    property.PropertyType(type);
    // The getters hand out the name with the value, but only the value is written. Renaming a
    // property does not change the key.
    UTF16String name;
    // There is no default case: a type not listed here adds nothing, so a new type needs its own
    // case to reach the key.
    switch (type) {
    case kCustomPropertyType_Text: {
        UTF16String text;
        property.Property(name, text);
        AppendText(key, text);
        return;
    }
    case kCustomPropertyType_Int: {
        int32_t value = 0;
        property.Property(name, value);
        AppendDecimal(key, value);
        return;
    }
    case kCustomPropertyType_Double: {
        double value = 0.0;
        property.Property(name, value);
        AppendDouble(key, value);
        return;
    }
    case kCustomPropertyType_Bool: {
        bool value = false;
        property.Property(name, value);
        ChangeKeyUtil::Append(key, value);
        return;
    }
    case kCustomPropertyType_Date: {
        // Zeroed, so that fields the getter does not set have a fixed value instead of a random
        // one.
        std::tm value{};
        property.Property(name, value);
        AppendBytes(key, Time(value).ToString());
        return;
    }
    }
}

}  // namespace

void ChangeKeyUtil::Append(UTF8String& key, const UTF8String& value)
{
    AppendBytes(key, value);
}

void ChangeKeyUtil::Append(UTF8String& key, const UTF16String& value)
{
    AppendText(key, value);
}

void ChangeKeyUtil::Append(UTF8String& key, int32_t value)
{
    AppendDecimal(key, value);
}

void ChangeKeyUtil::Append(UTF8String& key, const IProfileData::ProfileTypeEnum& value)
{
    // The enumerator's number is written, so renumbering the enum changes the keys.
    AppendDecimal(key, static_cast<int32_t>(value));
}

void ChangeKeyUtil::Append(UTF8String& key, uint32_t value)
{
    AppendDecimal(key, value);
}

void ChangeKeyUtil::Append(UTF8String& key, UnitTypeEnum value)
{
    AppendDecimal(key, static_cast<uint32_t>(value));
}

void ChangeKeyUtil::Append(UTF8String& key, uint64_t value)
{
    AppendDecimal(key, value);
}

void ChangeKeyUtil::Append(UTF8String& key, bool value)
{
    key.Append(value ? "1" : "0", 1);
}

void ChangeKeyUtil::Append(UTF8String& key, double value)
{
    AppendDouble(key, value);
}

void ChangeKeyUtil::Append(UTF8String& key, double a, double b)
{
    internal::KeyText text(key);
    text.Double(a).Double(b);
    text.Flush();
}

void ChangeKeyUtil::Append(UTF8String& key, double a, double b, double c)
{
    internal::KeyText text(key);
    text.Doubles(a, b, c);
    text.Flush();
}

void ChangeKeyUtil::Append(UTF8String& key, IsValueSpecifiedEnum specified, double a, double b, double c)
{
    // One placeholder stands for all three numbers together, and a, b and c are not looked at.
    if (specified != kIsValueSpecified_Yes) {
        AppendBytes(key, s_placeholder);
        return;
    }
    Append(key, a, b, c);
}

void ChangeKeyUtil::Append(UTF8String& key, const Position& value)
{
    Append(key, value.X(), value.Y(), value.Z());
}

void ChangeKeyUtil::Append(UTF8String& key, const Vector& value)
{
    Append(key, value.X(), value.Y(), value.Z());
}

void ChangeKeyUtil::Append(UTF8String& key, const UnitVector& value)
{
    Append(key, value.X(), value.Y(), value.Z());
}

void ChangeKeyUtil::Append(UTF8String& key, const Matrix3d& value)
{
    const int32_t rows = value.RowDimension();
    const int32_t columns = value.ColDimension();
    // The elements are written row by row, without the dimensions. KeyText empties itself into key
    // when it runs short of room, so a matrix of any size keeps its order.
    internal::KeyText text(key);
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            text.Double(value.Element(row, column));
        }
    }
    text.Flush();
}

void ChangeKeyUtil::Append(UTF8String& key, const Color& value)
{
    // Four decimal numbers in a fixed order, alpha last.
    AppendDecimal(key, value.Red());
    AppendDecimal(key, value.Green());
    AppendDecimal(key, value.Blue());
    AppendDecimal(key, value.Alpha());
}

void ChangeKeyUtil::Append(UTF8String& key, const Time& value)
{
    AppendBytes(key, value.ToString());
}

void ChangeKeyUtil::Append(UTF8String& key, const IdSet& value)
{
    // Ids are written in the set's index order; an empty set adds nothing.
    for (size_t i = 0; i < value.Size(); ++i) {
        AppendBytes(key, value[i]);
    }
}

void ChangeKeyUtil::Append(UTF8String& key, const ICurveData* data, SnapshotVersionEnum version)
{
    AppendNested(key, data, version);
}

void ChangeKeyUtil::Append(UTF8String& key, const ISurfaceData* data, SnapshotVersionEnum version)
{
    AppendNested(key, data, version);
}

void ChangeKeyUtil::Append(UTF8String& key, const IProfileData* data, SnapshotVersionEnum version)
{
    AppendNested(key, data, version);
}

void ChangeKeyUtil::Append(UTF8String& key, const FileProperties* properties)
{
    if (properties == nullptr) {
        return;
    }
    using TextGetter = IsValueSpecifiedEnum (FileProperties::*)(UTF16String&) const;
    // The order of this table is the order of the texts in the key. Adding, removing or moving an
    // entry changes the keys.
    static constexpr TextGetter kTexts[] = {
        &FileProperties::Title,       &FileProperties::Author,         &FileProperties::Organization,
        &FileProperties::Description, &FileProperties::OriginalSystem, &FileProperties::PartNumber,
        &FileProperties::Revision,    &FileProperties::Preprocessor,   &FileProperties::Authorisation,
    };
    // One working text for all nine: a getter that answers 1 without writing
    // repeats the text before it, as the stored keys do.
    UTF16String text;
    for (const TextGetter getter : kTexts) {
        if ((properties->*getter)(text) == kIsValueSpecified_Yes) {
            AppendText(key, text);
        } else {
            AppendBytes(key, s_placeholder);
        }
    }

    Time date;
    if (properties->CreationDate(date) == kIsValueSpecified_Yes) {
        AppendBytes(key, date.ToString());
    } else {
        AppendBytes(key, s_placeholder);
    }

    using UnitGetter = IsValueSpecifiedEnum (FileProperties::*)(UnitTypeEnum&) const;
    // Mass comes before time. Unlike the working text above, unit is reset in each round, so a
    // getter that answers yes without writing gives the number of kUnitType_Null and not the unit
    // before it.
    for (const UnitGetter getter : {&FileProperties::MassUnit, &FileProperties::TimeUnit}) {
        UnitTypeEnum unit = kUnitType_Null;
        if ((properties->*getter)(unit) == kIsValueSpecified_Yes) {
            Append(key, unit);
        } else {
            AppendBytes(key, s_placeholder);
        }
    }

    // The count itself is not written, so a file without custom properties adds nothing here.
    const uint32_t count = properties->CustomPropertyCount();
    for (uint32_t index = 0; index < count; ++index) {
        // A fresh property each time: one the getter leaves alone is the
        // default (the int 0), never the previous property again.
        CustomProperty property;
        properties->CustomProp(index, property);
        AppendCustomProperty(key, property);
    }
}

void ChangeKeyUtil::AppendExtensionDataToChangekey(const IObject* object, const IdSet& ids, UTF8String& key,
                                                   SnapshotVersionEnum version)
{
    if (object == nullptr) {
        return;
    }
    // Texts follow the order of ids. A type for which the object has no key is skipped without a
    // placeholder.
    for (size_t i = 0; i < ids.Size(); ++i) {
        UTF8String text;
        if (object->ExtensionDataChangeKeyByTypeId(ids[i], version, text) == kIsValueSpecified_Yes) {
            AppendBytes(key, text);
        }
    }
}

void ChangeKeyUtil::FillSet(const IdSet& ids, std::set<UTF8String>& target)
{
    // Adds to what target already holds; the std::set sorts the ids and drops duplicates.
    for (size_t i = 0; i < ids.Size(); ++i) {
        target.insert(ids[i]);
    }
}

void ChangeKeyUtil::ToSHA1(UTF8String& key)
{
    // An empty key stays empty instead of becoming the hash of nothing, so callers can still tell
    // that there was no data. The text is replaced in place, and a second call would hash the
    // hash.
    if (!key.IsEmpty()) {
        key = StringUtil::AStringToSHA1(key);
    }
}

// Writes nothing, so the labels callers pass are not part of any key. Some callers pass the key
// here while their values still wait in a KeyText buffer; labels written here would land ahead of
// those values.
void ChangeKeyUtil::dump_description(UTF8String&, const UTF8String&) {}

namespace internal {

// Gives the place for the next value, with at least kValueRoom bytes free behind it. The methods
// below write without a check of their own and rely on this.
char* KeyText::Room()
{
    static_assert(kValueRoom >= kDoubleRoom);
    // The buffer is emptied before a value that might not fit, so no value is split and the order
    // is kept.
    if (static_cast<size_t>(m_text + sizeof m_text - m_end) < kValueRoom) {
        Flush();
    }
    return m_end;
}

KeyText& KeyText::Bool(bool value)
{
    *Room() = value ? '1' : '0';
    ++m_end;
    return *this;
}

KeyText& KeyText::Int(int32_t value)
{
    m_end = WriteDecimal(Room(), value);
    return *this;
}

KeyText& KeyText::Unsigned(uint32_t value)
{
    m_end = WriteDecimal(Room(), value);
    return *this;
}

KeyText& KeyText::Double(double value)
{
    // For a number that cannot be formatted, WriteDouble returns the place it was given, so m_end
    // does not move and nothing is added.
    m_end = WriteDouble(Room(), value);
    return *this;
}

void KeyText::Flush()
{
    // Resetting m_end makes the buffer ready for more values, and a second Flush in a row appends
    // nothing.
    if (m_end != m_text) {
        m_key.Append(m_text, static_cast<size_t>(m_end - m_text));
        m_end = m_text;
    }
}

}  // namespace internal

}  // namespace Zel
