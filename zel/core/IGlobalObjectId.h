// A source of globally unique ids: ids meant to stay unique beyond one
// translation and one machine.
//
// ObjectUuid is the library's source; a host or plug-in may hand its own to
// the code that asks for ids:
//
//   ObjectUuid source;
//   UTF8String id = source.GlobalId();   // empty when no id could be made
//
// An implementation answers a new id at every call, or the empty text when
// it cannot make one; callers treat the empty text as the absence of an id.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API IGlobalObjectId {
public:
    IGlobalObjectId() = default;
    IGlobalObjectId(const IGlobalObjectId&) = default;
    IGlobalObjectId& operator=(const IGlobalObjectId&) = default;
    virtual ~IGlobalObjectId();

    virtual UTF8String GlobalId() = 0;
};

}  // namespace Zel
