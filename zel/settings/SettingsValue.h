// The one shape of every settings class: a read-only class that producers and
// consumers are handed, holding one private record, and an editable twin
// that hosts build and change.
//
//   class ZEL_API AdvancedHealingSettings {        // AdvancedHealingSettings.h
//   public:
//       virtual ~AdvancedHealingSettings();
//       bool FixSurfaceLoopOrientations() const;
//   protected:
//       ZEL_SETTINGS_VALUE_MEMBERS(AdvancedHealingSettings);
//   private:
//       ZEL_SETTINGS_RECORD_MEMBER(AdvancedHealingSettingsImpl, EditableAdvancedHealingSettings);
//   };
//   class ZEL_API EditableAdvancedHealingSettings : public AdvancedHealingSettings {
//   public:
//       ZEL_SETTINGS_VALUE_MEMBERS(EditableAdvancedHealingSettings);
//       ~EditableAdvancedHealingSettings() override;
//       void SetFixSurfaceLoopOrientations(bool value);
//   };
//
// The record is one table of fields (an X-macro list of name, type, default
// and "was set" marker, in AdvancedHealingSettingsImpl.h), from which the
// record's members and defaults are made and which tests and converters
// walk:
//
//   #define ZEL_ADVANCED_HEALING_SETTINGS_FIELDS(X)
//       X(fixSurfaceLoopOrientations, bool, false, NoMarker) ...
//   ZEL_SETTINGS_RECORD(AdvancedHealingSettingsImpl, ZEL_ADVANCED_HEALING_SETTINGS_FIELDS);
//
// The source defines the special members of both classes with one line,
// ZEL_DEFINE_SETTINGS_VALUE(AdvancedHealingSettings) and
// ZEL_DEFINE_SETTINGS_VALUE(EditableAdvancedHealingSettings), and the plain
// getter/setter pairs with ZEL_SETTINGS_ACCESSORS; where a class has
// constructors from a pointer, ZEL_DEFINE_SETTINGS_COPY_FROM_POINTER defines
// them.
//
// Copies are deep: a copy gets a record of its own. A copy assignment builds
// the new record before it drops the old one; assignment to itself changes
// nothing. A moved-from object holds no record and may only be destroyed or
// assigned to. Settings objects are not synchronized: readers may share one,
// a setter needs it alone.
#pragma once

#include "zel/core/ImplPtr.h"

// The default, copy and move constructors and the two assignments of a
// settings class (protected on the read-only class, public on its twin).
#define ZEL_SETTINGS_VALUE_MEMBERS(Class)     \
    Class();                                  \
    Class(const Class& other);                \
    Class(Class&& other) noexcept;            \
    Class& operator=(const Class& other);     \
    Class& operator=(Class&& other) noexcept

// The one data member of a read-only settings class: its record, which the
// editable twin's setters write.
#define ZEL_SETTINGS_RECORD_MEMBER(Record, Editable)       \
    friend class Editable;                                 \
    friend struct ::Zel::internal::SettingsRecordAccess;   \
    ::Zel::internal::ImplPtr<Record> m_d

// Defines the members declared by ZEL_SETTINGS_VALUE_MEMBERS and the
// destructor; the record pointer does the work.
#define ZEL_DEFINE_SETTINGS_VALUE(Class)                              \
    Class::Class() = default;                                         \
    Class::Class(const Class& other) = default;                       \
    Class::Class(Class&& other) noexcept = default;                   \
    Class& Class::operator=(const Class& other) = default;            \
    Class& Class::operator=(Class&& other) noexcept = default;        \
    Class::~Class() = default

// The constructors from a pointer of a read-only class and its twin, where
// the class has them: a copy of *other's record; GeneralException when other
// is null.
#define ZEL_DEFINE_SETTINGS_COPY_FROM_POINTER(Class, Editable)                         \
    Class::Class(const Class* other) : m_d(::Zel::internal::SettingsSource(other).m_d) {} \
    Editable::Editable(const Class* other) : Class(other) {}

// A plain field of the record Class##Impl: a const getter on the read-only
// class that returns it and a setter on the twin that stores its argument
// unchecked. The _NONCONST form
// is for the getters that the classes declare non-const (those answering an
// enumeration).
#define ZEL_SETTINGS_ACCESSORS(Class, Editable, Getter, Setter, member)                                \
    decltype(Class##Impl::member) Class::Getter() const { return m_d->member; }                      \
    void Editable::Setter(decltype(Class##Impl::member) value) { m_d->member = value; }
#define ZEL_SETTINGS_ACCESSORS_NONCONST(Class, Editable, Getter, Setter, member)                       \
    decltype(Class##Impl::member) Class::Getter() { return m_d->member; }                            \
    void Editable::Setter(decltype(Class##Impl::member) value) { m_d->member = value; }

// A record type made from a field table: one member per row, initialised
// with its default, in the order of the table; and ForEachField, which hands
// a SettingsField per row, in the same order, to a visitor. The fourth column
// names the bool field that records an explicit choice of this one, or
// NoMarker.
#define ZEL_SETTINGS_RECORD(Record, FIELDS)                                       \
    struct Record {                                                               \
        using RecordType = Record;                                                \
        static constexpr ::Zel::internal::SettingsNoMarker NoMarker{};            \
        FIELDS(ZEL_SETTINGS_RECORD_MEMBER_ROW)                                    \
        template <class Visitor>                                                  \
        static void ForEachField(Visitor&& visit)                                 \
        {                                                                         \
            FIELDS(ZEL_SETTINGS_RECORD_FIELD_ROW)                                 \
        }                                                                         \
    }

#define ZEL_SETTINGS_RECORD_MEMBER_ROW(name, Type, defaultValue, marker) Type name = defaultValue;
#define ZEL_SETTINGS_RECORD_FIELD_ROW(name, Type, defaultValue, marker)                                  \
    visit(::Zel::internal::SettingsField<RecordType, Type>{                                              \
        #name, &RecordType::name, defaultValue,                                                          \
        ::Zel::internal::SettingsMarkerOf<RecordType>(&RecordType::marker)});

namespace Zel::internal {

// The marker column of a field that has no "was set" marker.
struct SettingsNoMarker {};

// One row of a record's field table.
template <class Record, class Type>
struct SettingsField {
    using RecordType = Record;
    using ValueType = Type;

    const char* name;
    Type Record::*member;
    Type defaultValue;
    // The bool field that becomes true once this one is chosen explicitly;
    // null when the field has none.
    bool Record::*marker;
};

template <class Record>
constexpr bool Record::*SettingsMarkerOf(bool Record::*marker)
{
    return marker;
}

template <class Record>
constexpr bool Record::*SettingsMarkerOf(const SettingsNoMarker*)
{
    return nullptr;
}

// The record behind a settings object, for the code that walks field tables
// (conversions, tests). A const object gives a const record.
struct SettingsRecordAccess {
    template <class Settings>
    static auto& Of(Settings& settings)
    {
        return *settings.m_d;
    }

    // The record pointer itself, for code that hands a record from one
    // object to another.
    template <class Settings>
    static auto& Pointer(Settings& settings)
    {
        return settings.m_d;
    }

    // False only for a moved-from object.
    template <class Settings>
    static bool HasRecord(const Settings& settings)
    {
        return static_cast<bool>(settings.m_d);
    }
};

// The source of a constructor that copies from a pointer: throws
// GeneralException when it is null, so that a missing source is an error
// rather than a crash.
[[noreturn]] void ThrowNullSettingsSource();

template <class Settings>
const Settings& SettingsSource(const Settings* source)
{
    if (source == nullptr) {
        ThrowNullSettingsSource();
    }
    return *source;
}

}  // namespace Zel::internal
