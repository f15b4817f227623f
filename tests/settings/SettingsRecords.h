// Walks over the field tables of settings records, for the settings tests:
// which fields differ between two records, a record with every field off
// its default, and a table of setter cases checked against the record.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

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

// The names of the fields whose values differ, in table order.
template <class Record>
std::vector<std::string> ChangedFields(const Record& before, const Record& after)
{
    std::vector<std::string> changed;
    Record::ForEachField([&](const auto& field) {
        if (before.*field.member != after.*field.member) {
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

// Sets every field of the record to a value other than its default.
template <class Record>
void MoveOffDefaults(Record& record)
{
    Record::ForEachField([&](const auto& field) {
        using Type = typename std::remove_cvref_t<decltype(field)>::ValueType;
        if constexpr (std::is_same_v<Type, bool>) {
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
