#include "zel/model/IInstance.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IInstance::~IInstance() = default;

void IInstance::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

}  // namespace Zel
