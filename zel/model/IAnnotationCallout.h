// An annotation callout: a note, dimension or symbol of product manufacturing
// information, made of callout elements (its children).
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/model/IObject.h"
#include "zel/model/IVisible.h"

namespace Zel {

class ZEL_API IAnnotationCallout : public IObject, public IVisible {
public:
    IAnnotationCallout() = default;
    IAnnotationCallout(const IAnnotationCallout&) = default;
    IAnnotationCallout& operator=(const IAnnotationCallout&) = default;
    ~IAnnotationCallout() override;

    // Calls visitor->Visit(IAnnotationCallout*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual uint64_t ChildCount() const = 0;
};

}  // namespace Zel
