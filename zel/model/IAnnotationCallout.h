// An annotation callout: a note, dimension or symbol of product manufacturing
// information, made of callout elements (its children), lying on an
// annotation plane and optionally carrying formatted text.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/TypesafeId.h"
#include "zel/core/UTFString.h"
#include "zel/model/IObject.h"
#include "zel/model/IVisible.h"

namespace Zel {

class IText;

class ZEL_API IAnnotationCallout : public IObject, public IVisible {
public:
    IAnnotationCallout() = default;
    IAnnotationCallout(const IAnnotationCallout&) = default;
    IAnnotationCallout& operator=(const IAnnotationCallout&) = default;
    ~IAnnotationCallout() override;

    // Calls visitor->Visit(IAnnotationCallout*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual uint64_t ChildCount() const = 0;
    // The id of the element at index, 0 to ChildCount() - 1.
    virtual AnnotationCalloutChildId ChildAt(uint64_t index) const = 0;
    // The id of the plane on which the callout lies.
    virtual IsValueSpecifiedEnum AnnotationPlane(UTF8String& id) const;
    // The callout's text, owned by the callout; null when it has none.
    virtual IText* Text() const;
    virtual IdSet Materials() const;
    // Every callout states its visibility.
    bool IsVisible() const override = 0;
};

}  // namespace Zel
