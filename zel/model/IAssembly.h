// An assembly: a component made of instances of other components and files.
//
// An assembly may impose a visibility, styles or a transform on occurrences
// below it. Each override pair lists, for the indexes 0 to count - 1, an
// occurrence path (ids from the top down) and what the assembly imposes on
// that occurrence; an index at or past the count is outside the contract.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/model/IComponent.h"

namespace Zel {

class Matrix3d;

class ZEL_API IAssembly : public IComponent {
public:
    IAssembly() = default;
    IAssembly(const IAssembly&) = default;
    IAssembly& operator=(const IAssembly&) = default;
    ~IAssembly() override;

    // Calls visitor->Visit(IAssembly*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    // The defaults list no overrides and leave the out-parameters untouched.
    virtual uint64_t NumberOfOverridingVisibilities() const;
    virtual void OverridingVisibility(uint64_t index, IdSet& path, bool& visible) const;
    virtual uint64_t NumberOfOverridingStyles() const;
    virtual void OverridingStyles(uint64_t index, IdSet& path, IdSet& styles) const;
    virtual uint64_t NumberOfOverridingTransformation() const;
    virtual void OverridingTransformation(uint64_t index, IdSet& path, Matrix3d& transform) const;
};

}  // namespace Zel
