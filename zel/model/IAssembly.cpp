/*
 * Dispatches an assembly to a visitor and answers for one that overrides nothing below it.
 */
#include "zel/model/IAssembly.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IAssembly::~IAssembly() = default;

void IAssembly::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

uint64_t IAssembly::NumberOfOverridingVisibilities() const
{
    return 0;
}

// With a count of 0 no index is valid; a class that overrides a count must override its matching
// getter too.
void IAssembly::OverridingVisibility(uint64_t, IdSet&, bool&) const {}

uint64_t IAssembly::NumberOfOverridingStyles() const
{
    return 0;
}

void IAssembly::OverridingStyles(uint64_t, IdSet&, IdSet&) const {}

uint64_t IAssembly::NumberOfOverridingTransformation() const
{
    return 0;
}

void IAssembly::OverridingTransformation(uint64_t, IdSet&, Matrix3d&) const {}

}  // namespace Zel
