// The defaults of the parameter utilities and the forwarding to their mix-ins.
#include "zel/model/EditableParameterUtility.h"
#include "zel/model/IParameterUtility.h"
#include "zel/model/ParameterUtilityParameterGroupMixIn.h"
#include "zel/model/ParameterUtilityQueryDescriptionMixIn.h"

namespace Zel {

IParameterUtility::~IParameterUtility() = default;

// None of the parameters is named, so this default reads no argument, and a null event manager
// does no harm here. The string passed in keeps its content, so it means something only after a
// specified answer.
IsValueSpecifiedEnum IParameterUtility::QueryUnitTypeId(const EventManager*, const IdSet&, UTF8String&) const
{
    return kIsValueSpecified_No;
}

// The three arguments taken by non-const reference stay as the caller set them, so presets survive
// a not-specified answer.
IsValueSpecifiedEnum IParameterUtility::QueryParameterSchema(const EventManager*, const IdSet&, const UTF8String&,
                                                             UTF8String&, ValueTypeEnum&,
                                                             MeasurableQuantityEnum&) const
{
    return kIsValueSpecified_No;
}

// There is no IsValueSpecifiedEnum in this signature, so the empty string is the default's only
// sign that no id was generated.
UTF8String IParameterUtility::GenerateParameterTypeId(const EventManager*, const UTF8String&, const UTF8String&,
                                                      const UTF8String&) const
{
    return UTF8String();
}

// This and EnumerationIdAt decline independently of each other: a utility that supplies only one
// of them answers lookups in one direction only.
IsValueSpecifiedEnum IParameterUtility::EnumerationIndex(const EventManager*, const UTF8String&, const UTF8String&,
                                                         int64_t&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IParameterUtility::EnumerationIdAt(const EventManager*, const UTF8String&, int64_t,
                                                        UTF8String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IParameterUtility::QueryEnumParameterConstant(const EventManager*, const UTF8String&,
                                                                   const UTF8String&, UTF8String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IParameterUtility::SchemaVersion(ParameterSchemaVersion&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IParameterUtility::QuerySpecId(const EventManager*, const UTF8String&, UTF16String&) const
{
    return kIsValueSpecified_No;
}

// Goes with SourceParameterSchemaInfoAt: a loop from 0 up to this count runs no times, and a
// direct call for index 0 gets not specified. A utility that reports a count above 0 must supply
// the other method too, or each index still comes back not specified.
uint64_t IParameterUtility::SourceParameterSchemaInfoCount(const EventManager*) const
{
    return 0;
}

IsValueSpecifiedEnum IParameterUtility::SourceParameterSchemaInfoAt(const EventManager*, uint64_t,
                                                                    SourceParameterType&, WStringSet&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IParameterUtility::QueryParameterWithRangeMeasurableSpec(const EventManager*,
                                                                              const UTF8String&,
                                                                              UTF8String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IParameterUtility::QueryParameterCustomizedSpec(const EventManager*, const UTF8String&,
                                                                     UTF8String&, UTF8String&) const
{
    return kIsValueSpecified_No;
}

void IParameterUtility::Destroy()
{
    // The object must come from a plain new and have no other owner; a local variable, a member or
    // an object held by a smart pointer would be destroyed a second time. Nothing may touch the
    // object once this line has run.
    delete this;
}

// The mix-ins are found by a cross-cast, so a plug-in supports them simply
// by deriving from them; their type information is the library's (their key
// functions are below), so the cast holds for classes of other shared objects.
IsValueSpecifiedEnum IParameterUtility::QueryParameterDescription(const EventManager* events,
                                                                  const UTF8String& parameterId,
                                                                  UTF16String& text) const
{
    // The lookup goes through the complete object, so it succeeds only when the mix-in is a public
    // and unambiguous base of it; private inheritance gives null. While a base constructor or
    // destructor runs, the derived class does not count yet or any more, so a mix-in it adds is
    // not found.
    const auto* mixIn = dynamic_cast<const ParameterUtilityQueryDescriptionMixIn*>(this);
    if (mixIn == nullptr) {
        return kIsValueSpecified_No;
    }
    // The mix-in decides the answer and whether text is written. The arguments go on unchecked, so
    // a null event manager arrives there as null.
    return mixIn->QueryDescription(events, parameterId, text);
}

IsValueSpecifiedEnum IParameterUtility::QueryParameterGroup(const EventManager* events,
                                                            const UTF8String& parameterId,
                                                            UTF16String& text) const
{
    // Groups have a mix-in type of their own, so a utility can support groups without
    // descriptions, or the reverse.
    const auto* mixIn = dynamic_cast<const ParameterUtilityParameterGroupMixIn*>(this);
    if (mixIn == nullptr) {
        return kIsValueSpecified_No;
    }
    return mixIn->QueryGroup(events, parameterId, text);
}

EditableParameterUtility::~EditableParameterUtility() = default;

void EditableParameterUtility::Destroy()
{
    delete this;
}

IsValueSpecifiedEnum EditableParameterUtility::CreateCustomParameterSchema(
    const EventManager*, const UTF8String&, const UTF8String&, const UTF8String&, const UTF8String&,
    ValueTypeEnum, MeasurableQuantityEnum, const UTF8String&, UTF8String&)
{
    return kIsValueSpecified_No;
}

// Differs from the method above in taking a ValueBounded pointer where that one takes a
// ValueTypeEnum. The default does not read the pointer, so null is accepted here, and the last
// string stays unchanged.
IsValueSpecifiedEnum EditableParameterUtility::CreateCustomParameterSchemaWithRange(
    const EventManager*, const UTF8String&, const UTF8String&, const UTF8String&, const UTF8String&,
    const ValueBounded*, MeasurableQuantityEnum, const UTF8String&, UTF8String&)
{
    return kIsValueSpecified_No;
}

// The default drops its arguments, and with a void result the caller cannot tell.
void EditableParameterUtility::AddParameterInfo(const EventManager*, const UTF8String&, const UTF16String&,
                                                const UTF16String&)
{
}

void EditableParameterUtility::AddSourceParameterSchemaInfo(const EventManager*, SourceParameterType,
                                                            const WStringSet&)
{
}

void EditableParameterUtility::AddParameterGroupInfo(const EventManager* events, const UTF8String& parameterId,
                                                     const UTF16String& group)
{
    // The cast is non-const because AddGroup changes the mix-in, whereas QueryParameterGroup needs
    // only a const one. Both look for the same type, so what is added here goes to the mix-in that
    // can be queried later.
    auto* mixIn = dynamic_cast<ParameterUtilityParameterGroupMixIn*>(this);
    if (mixIn == nullptr) {
        // Without the mix-in the group is dropped silently.
        return;
    }
    mixIn->AddGroup(events, parameterId, group);
}

// This destructor is the mix-in's only virtual function that is not pure, so its place decides
// where the type information lives. Defining it inline in the header could give each shared object
// its own copy, which the casts above may not match.
ParameterUtilityParameterGroupMixIn::~ParameterUtilityParameterGroupMixIn() = default;

ParameterUtilityQueryDescriptionMixIn::~ParameterUtilityQueryDescriptionMixIn() = default;

}  // namespace Zel
