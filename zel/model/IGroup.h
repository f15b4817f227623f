// A group: a named collection of objects of a model (for example an AEC type
// object that its occurrences refer to).
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/model/IObject.h"

namespace Zel {

class ZEL_API IGroup : public IObject {
public:
    IGroup() = default;
    IGroup(const IGroup&) = default;
    IGroup& operator=(const IGroup&) = default;
    ~IGroup() override;

    // Calls visitor->Visit(IGroup*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual IdSet Materials() const;
};

}  // namespace Zel
