// The one body of the AcceptVisitor operations of the data kinds (material
// data, light shapes): the visitor's Visit overload of the caller's own kind,
// or nothing for a null visitor. Internal to the library.
#pragma once

namespace Zel::internal {

template <class Visitor, class Kind>
void DispatchTo(Visitor* visitor, Kind* data)
{
    if (visitor != nullptr) {
        visitor->Visit(data);
    }
}

}  // namespace Zel::internal
