// An element of an annotation callout: a group of the curves, points, point
// clouds and meshes (its children) that draw one part of the callout.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/TypesafeId.h"
#include "zel/model/IObject.h"

namespace Zel {

class ZEL_API IAnnotationCalloutElement : public IObject {
public:
    IAnnotationCalloutElement() = default;
    IAnnotationCalloutElement(const IAnnotationCalloutElement&) = default;
    IAnnotationCalloutElement& operator=(const IAnnotationCalloutElement&) = default;
    ~IAnnotationCalloutElement() override;

    // Calls visitor->Visit(IAnnotationCalloutElement*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual uint64_t ChildCount() const = 0;
    // The id of the child at index, 0 to ChildCount() - 1.
    virtual AnnotationCalloutElementChildId ChildAt(uint64_t index) const = 0;
    virtual IdSet Styles() const;
};

}  // namespace Zel
