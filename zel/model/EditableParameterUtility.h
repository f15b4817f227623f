// A parameter utility that also takes new parameter schemas and parameter
// information, for producers that build their vocabulary while they read.
//
//   utility->AddParameterInfo(events, "width", u"Width", u"Overall width");
//   utility->AddParameterGroupInfo(events, "width", u"Dimensions");
//   // reaches ParameterUtilityParameterGroupMixIn::AddGroup when the
//   // object derives from it; does nothing otherwise
//
// Every default does nothing or answers 0. Freed with Destroy().
#pragma once

#include "zel/core/Export.h"
#include "zel/model/IParameterUtility.h"

namespace Zel {

class ValueBounded;

class ZEL_API EditableParameterUtility : public IParameterUtility {
public:
    EditableParameterUtility() = default;
    EditableParameterUtility(const EditableParameterUtility&) = default;
    EditableParameterUtility& operator=(const EditableParameterUtility&) = default;

protected:
    ~EditableParameterUtility() override;

public:
    // Deletes the object through its virtual destructor.
    void Destroy() override;

    virtual IsValueSpecifiedEnum CreateCustomParameterSchema(const EventManager* events, const UTF8String&,
                                                             const UTF8String&, const UTF8String&,
                                                             const UTF8String&, ValueTypeEnum valueType,
                                                             MeasurableQuantityEnum quantity, const UTF8String&,
                                                             UTF8String& schemaId);
    virtual IsValueSpecifiedEnum CreateCustomParameterSchemaWithRange(
        const EventManager* events, const UTF8String&, const UTF8String&, const UTF8String&, const UTF8String&,
        const ValueBounded* range, MeasurableQuantityEnum quantity, const UTF8String&, UTF8String& schemaId);
    virtual void AddParameterInfo(const EventManager* events, const UTF8String& parameterId, const UTF16String&,
                                  const UTF16String&);
    virtual void AddSourceParameterSchemaInfo(const EventManager* events, SourceParameterType type,
                                              const WStringSet& names);

    // Hands the arguments to the object's
    // ParameterUtilityParameterGroupMixIn::AddGroup; does nothing when it
    // has none.
    void AddParameterGroupInfo(const EventManager* events, const UTF8String& parameterId,
                               const UTF16String& group);
};

}  // namespace Zel
