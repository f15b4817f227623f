/*
 * Generates, from the kind list in the header, one Visit per counted kind that stores that kind's
 * interface name.
 */
#include "zel/events/ObjectTypeVisitor.h"

namespace Zel::internal {

ObjectTypeVisitor::~ObjectTypeVisitor() = default;

#define ZEL_DEFINE_VISIT(Kind)                   \
    void ObjectTypeVisitor::Visit(Kind*)         \
    {                                            \
        m_typeName = #Kind;                      \
    }
ZEL_COUNTED_OBJECT_KINDS(ZEL_DEFINE_VISIT)
#undef ZEL_DEFINE_VISIT

}  // namespace Zel::internal
