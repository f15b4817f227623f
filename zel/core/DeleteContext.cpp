/*
 * Holds one scene object kind in a record that a move can take away, so both accessors test for it
 * before use.
 */
#include "zel/core/DeleteContext.h"

namespace Zel {

DeleteContext::DeleteContext() = default;
DeleteContext::DeleteContext(const DeleteContext& other) = default;
DeleteContext::DeleteContext(DeleteContext&& other) noexcept = default;
DeleteContext::~DeleteContext() = default;
DeleteContext& DeleteContext::operator=(const DeleteContext& other) = default;
DeleteContext& DeleteContext::operator=(DeleteContext&& other) noexcept = default;

SCOTypeEnum DeleteContext::SCOType() const
{
    return _type ? *_type : kSCOType_Unspecified;
}

void DeleteContext::SetSCOType(SCOTypeEnum type)
{
    // A moved-from context gets a new record here, since the assignment below dereferences it.
    if (!_type) {
        _type = internal::ImplPtr<SCOTypeEnum>();
    }
    *_type = type;
}

}  // namespace Zel
