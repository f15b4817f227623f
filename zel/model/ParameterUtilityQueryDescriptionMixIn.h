// The optional descriptions of a parameter utility: a utility that derives
// from this mix-in as well answers IParameterUtility::QueryParameterDescription;
// the library finds the mix-in by a run-time cross-cast and hands it the
// caller's arguments.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class EventManager;

class ZEL_API ParameterUtilityQueryDescriptionMixIn {
public:
    ParameterUtilityQueryDescriptionMixIn() = default;
    ParameterUtilityQueryDescriptionMixIn(const ParameterUtilityQueryDescriptionMixIn&) = delete;
    ParameterUtilityQueryDescriptionMixIn& operator=(const ParameterUtilityQueryDescriptionMixIn&) = delete;

    virtual ~ParameterUtilityQueryDescriptionMixIn();

    // The description of the parameter.
    virtual IsValueSpecifiedEnum QueryDescription(const EventManager* events, const UTF8String& parameterId,
                                                  UTF16String& description) const = 0;
};

}  // namespace Zel
