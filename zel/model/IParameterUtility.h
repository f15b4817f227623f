// The parameter vocabulary of a producer: parameter schemas, unit types,
// enumerations and source parameter kinds, handed out by
// IProducer::LoadParameterUtility.
//
// A producer derives from it (or from EditableParameterUtility) and overrides
// what it knows; every query answers 0 or the empty text by default and
// leaves its out-parameters as they were. Problems are reported through the
// EventManager, which may be null.
//
// Descriptions and groups are optional: a utility supports them by also
// deriving from ParameterUtilityQueryDescriptionMixIn or
// ParameterUtilityParameterGroupMixIn, and QueryParameterDescription and
// QueryParameterGroup find the mix-in at run time:
//
//   class Vocabulary : public IParameterUtility,
//                      public ParameterUtilityQueryDescriptionMixIn { ... };
//
//   UTF16String text;
//   utility->QueryParameterDescription(events, "width", text);   // the mix-in's answer
//
// The destructor is protected: whoever holds a utility frees it with
// Destroy(). The enumerations are the plug-ins' own: the library names no
// value and passes them through unchanged.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class EventManager;
class IdSet;
class WStringSet;

// The kind of a parameter in the source system.
enum SourceParameterType : int32_t {};

class ZEL_API IParameterUtility {
public:
    enum ParameterSchemaVersion : int32_t {};
    enum ValueTypeEnum : int32_t {};
    enum MeasurableQuantityEnum : int32_t {};

    IParameterUtility() = default;
    IParameterUtility(const IParameterUtility&) = default;
    IParameterUtility& operator=(const IParameterUtility&) = default;

protected:
    // Declared first: the destructor's slot comes before the operations.
    virtual ~IParameterUtility();

public:
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
    virtual IsValueSpecifiedEnum QueryUnitTypeId(const EventManager* events, const IdSet& ids,
                                                 UTF8String& unitTypeId) const;
    virtual IsValueSpecifiedEnum QueryParameterSchema(const EventManager* events, const IdSet& ids,
                                                      const UTF8String& parameterId, UTF8String& schema,
                                                      ValueTypeEnum& valueType,
                                                      MeasurableQuantityEnum& quantity) const;
    virtual void Reserved5() = 0;
    virtual UTF8String GenerateParameterTypeId(const EventManager* events, const UTF8String&,
                                               const UTF8String&, const UTF8String&) const;
    virtual IsValueSpecifiedEnum EnumerationIndex(const EventManager* events, const UTF8String& enumerationId,
                                                  const UTF8String& enumeratorId, int64_t& index) const;
    virtual IsValueSpecifiedEnum EnumerationIdAt(const EventManager* events, const UTF8String& enumerationId,
                                                 int64_t index, UTF8String& enumeratorId) const;
    virtual IsValueSpecifiedEnum QueryEnumParameterConstant(const EventManager* events, const UTF8String&,
                                                            const UTF8String&, UTF8String&) const;
    virtual IsValueSpecifiedEnum SchemaVersion(ParameterSchemaVersion& version) const;
    virtual IsValueSpecifiedEnum QuerySpecId(const EventManager* events, const UTF8String& parameterId,
                                             UTF16String& specId) const;
    virtual uint64_t SourceParameterSchemaInfoCount(const EventManager* events) const;
    virtual IsValueSpecifiedEnum SourceParameterSchemaInfoAt(const EventManager* events, uint64_t index,
                                                             SourceParameterType& type,
                                                             WStringSet& names) const;
    virtual IsValueSpecifiedEnum QueryParameterWithRangeMeasurableSpec(const EventManager* events,
                                                                       const UTF8String&, UTF8String&) const;
    virtual IsValueSpecifiedEnum QueryParameterCustomizedSpec(const EventManager* events, const UTF8String&,
                                                              UTF8String&, UTF8String&) const;
    // Deletes the object through its virtual destructor.
    virtual void Destroy();

    // The answer of the object's ParameterUtilityQueryDescriptionMixIn, with
    // the arguments as given; 0 and `text` untouched when it has none.
    IsValueSpecifiedEnum QueryParameterDescription(const EventManager* events, const UTF8String& parameterId,
                                                   UTF16String& text) const;
    // The same with ParameterUtilityParameterGroupMixIn::QueryGroup.
    IsValueSpecifiedEnum QueryParameterGroup(const EventManager* events, const UTF8String& parameterId,
                                             UTF16String& text) const;
};

}  // namespace Zel
