// The optional groups of a parameter utility: a utility that derives from
// this mix-in as well answers IParameterUtility::QueryParameterGroup and takes
// EditableParameterUtility::AddParameterGroupInfo; the library finds the
// mix-in by a run-time cross-cast and hands it the caller's arguments.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class EventManager;

class ZEL_API ParameterUtilityParameterGroupMixIn {
public:
    ParameterUtilityParameterGroupMixIn() = default;
    ParameterUtilityParameterGroupMixIn(const ParameterUtilityParameterGroupMixIn&) = delete;
    ParameterUtilityParameterGroupMixIn& operator=(const ParameterUtilityParameterGroupMixIn&) = delete;

    virtual ~ParameterUtilityParameterGroupMixIn();

    // Records `group` as the group of the parameter.
    virtual void AddGroup(const EventManager* events, const UTF8String& parameterId, const UTF16String& group) = 0;
    // The group of the parameter.
    virtual IsValueSpecifiedEnum QueryGroup(const EventManager* events, const UTF8String& parameterId,
                                            UTF16String& group) const = 0;
};

}  // namespace Zel
