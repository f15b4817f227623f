// A file: the root of a translated model, or a file that an instance places.
//
// A file lists its children (components, instances, geometry, callouts, other
// files) by index, and the attribute sets of the objects it defines.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/model/IAttributeSets.h"
#include "zel/model/IObject.h"
#include "zel/model/IUnit.h"

namespace Zel {

class ZEL_API IFile : public IAttributeSets, public IObject, public IUnit {
public:
    IFile() = default;
    IFile(const IFile&) = default;
    IFile& operator=(const IFile&) = default;
    ~IFile() override;

    virtual void Reserved1() = 0;
    // The number of the file's children.
    virtual uint64_t ChildCount() = 0;

    // Calls visitor->Visit(IFile*).
    void AcceptVisitor(ObjectVisitor* visitor) override;
};

}  // namespace Zel
