// Walks over the field tables of settings records, for the settings tests:
// which fields differ between two records, a record with every field off
// its default, and a table of setter cases checked against the record.
// Owned sub-settings are walked too: they are equal when both are absent or
// both present with equal records, and off their default when their presence
// is, or, present by default, when their own fields are.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "zel/geometry/Vector.h"
#include "zel/settings/internal/OwnedSettings.h"
#include "zel/settings/SettingsValue.h"

namespace Zel::test {

template <class Settings>
using RecordOf = std::remove_cvref_t<decltype(internal::SettingsRecordAccess::Of(std::declval<Settings&>()))>;

template <class Settings>
RecordOf<Settings>& RecordOfObject(Settings& settings)
{
    return internal::SettingsRecordAccess::Of(settings);
}

template <class Settings>
const RecordOf<Settings>& RecordOfObject(const Settings& settings)
{
    return internal::SettingsRecordAccess::Of(settings);
}

template <class Record>
std::vector<std::string> ChangedFields(const Record& before, const Record& after);

template <class Type>
bool FieldsEqual(const Type& a, const Type& b)
{
    return a == b;
}

inline bool FieldsEqual(const Vector& a, const Vector& b)
{
    return a.X() == b.X() && a.Y() == b.Y() && a.Z() == b.Z();
}

template <class Holder>
bool HeldObjectsEqual(const Holder& a, const Holder& b)
{
    if (!a || !b) {
        return !a && !b;
    }
    return ChangedFields(RecordOfObject(*a.get()), RecordOfObject(*b.get())).empty();
}

template <class Settings>
bool FieldsEqual(const internal::OwnedSettings<Settings>& a, const internal::OwnedSettings<Settings>& b)
{
    return HeldObjectsEqual(a, b);
}

template <class Settings>
bool FieldsEqual(const internal::OnDemandSettings<Settings>& a, const internal::OnDemandSettings<Settings>& b)
{
    return HeldObjectsEqual(a, b);
}

// The names of the fields whose values differ, in table order.
template <class Record>
std::vector<std::string> ChangedFields(const Record& before, const Record& after)
{
    std::vector<std::string> changed;
    Record::ForEachField([&](const auto& field) {
        if (!FieldsEqual(before.*field.member, after.*field.member)) {
            changed.emplace_back(field.name);
        }
    });
    return changed;
}

template <class Record>
std::vector<std::string> AllFields()
{
    std::vector<std::string> names;
    Record::ForEachField([&](const auto& field) { names.emplace_back(field.name); });
    return names;
}

template <class>
inline constexpr bool kUnsupportedFieldType = false;

template <class>
inline constexpr bool kIsHolder = false;
template <class Settings>
inline constexpr bool kIsHolder<internal::OwnedSettings<Settings>> = true;
template <class Settings>
inline constexpr bool kIsHolder<internal::OnDemandSettings<Settings>> = true;

template <class>
inline constexpr bool kIsOptional = false;
template <class Type>
inline constexpr bool kIsOptional<std::optional<Type>> = true;

// Sets every field of the record to a value other than its default.
template <class Record>
void MoveOffDefaults(Record& record)
{
    Record::ForEachField([&](const auto& field) {
        using Type = typename std::remove_cvref_t<decltype(field)>::ValueType;
        if constexpr (kIsHolder<Type>) {
            auto& holder = record.*field.member;
            if constexpr (requires { holder.Reset(); }) {
                if (holder) {
                    holder.Reset();
                    return;
                }
            }
            MoveOffDefaults(RecordOfObject(holder.Ensure()));
        } else if constexpr (std::is_same_v<Type, Vector>) {
            record.*field.member = Vector(1.5, -2.5, 1e6);
        } else if constexpr (kIsOptional<Type>) {
            record.*field.member = field.defaultValue ? std::nullopt : Type(7);
        } else if constexpr (std::is_same_v<Type, bool>) {
            record.*field.member = !field.defaultValue;
        } else if constexpr (std::is_enum_v<Type>) {
            using Underlying = std::underlying_type_t<Type>;
            record.*field.member = static_cast<Type>(static_cast<Underlying>(field.defaultValue) + 1);
        } else if constexpr (std::is_arithmetic_v<Type>) {
            record.*field.member = static_cast<Type>(field.defaultValue + 1);
        } else {
            static_assert(kUnsupportedFieldType<Type>, "teach MoveOffDefaults a value of this field type");
        }
    });
}

// One setter of an editable settings class: what it is given, what the
// getters must answer afterwards, and which record fields it may change.
template <class Editable>
struct SetterCase {
    const char* setter;
    std::function<void(Editable&)> apply;
    std::function<bool(Editable&)> readsBack;
    std::vector<std::string> changedFields;
};

// A plain bool field: its setter given the opposite of the default, and its
// getter then answering that.
template <class Editable, class Result, class ReadOnly>
SetterCase<Editable> FlagCase(const char* setter, Result (Editable::*set)(bool), bool (ReadOnly::*get)() const,
                              const char* field)
{
    return {setter,
            [set, get](Editable& s) { (s.*set)(!(s.*get)()); },
            [get](Editable& s) { return (s.*get)() == !(Editable().*get)(); },
            {field}};
}

// Runs every case on a default object and checks the getters and the
// fields changed.
template <class Editable>
void CheckSetterCases(const std::vector<SetterCase<Editable>>& cases)
{
    for (const SetterCase<Editable>& c : cases) {
        SCOPED_TRACE(c.setter);
        Editable settings;
        const auto before = RecordOfObject(settings);
        c.apply(settings);
        EXPECT_TRUE(c.readsBack(settings));
        EXPECT_EQ(ChangedFields(before, RecordOfObject(settings)), c.changedFields);
    }
}

}  // namespace Zel::test
