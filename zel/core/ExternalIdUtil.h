// External ids of occurrences: one text for an occurrence path, for use
// outside one translation.
//
// The text lists the ids of the path, root first, each in double quotes,
// separated by commas and enclosed in square brackets, with no blanks:
//
//   IdSet path;                       // "a", "b", "c"
//   UTF8String external;
//   ExternalIdUtil::ConvertPathToExternalId(path, events, role, external);
//   // external == R"(["a","b","c"])"
//
// The ids are copied byte for byte and nothing is escaped: an id holding a
// quote or a comma gives a text that no longer reads back as a list. An
// empty path has no external id: the call answers false, leaves the
// out-parameter as it was and, when an event sink is given, fires one
// GeneralWarningEvent from the given component on the calling thread.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/UTFString.h"

namespace Zel {

// Declared with its fixed underlying type; zel/events/ComponentRoleEnum.h
// names its values.
enum ComponentRoleEnum : int32_t;

class EventManager;

class ZEL_API ExternalIdUtil {
public:
    // False for an empty path; events may be null.
    static bool ConvertPathToExternalId(const IdSet& path, const EventManager* events, ComponentRoleEnum role,
                                        UTF8String& externalId);
};

}  // namespace Zel
