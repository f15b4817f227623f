// DeleteContext: what travels with a deletion handed to a consumer
// (IConsumer::Delete): the kind of scene object the deletion concerns.
//
//   DeleteContext context;
//   context.SCOType();                                  // 0
//   context.SetSCOType(static_cast<SCOTypeEnum>(3));
//
// Copies are independent. A context that has been moved from may only be
// destroyed or assigned to.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/SCOTypeEnum.h"

namespace Zel {

class ZEL_API DeleteContext {
public:
    DeleteContext();
    DeleteContext(const DeleteContext& other);
    DeleteContext(DeleteContext&& other) noexcept;
    ~DeleteContext();

    DeleteContext& operator=(const DeleteContext& other);
    DeleteContext& operator=(DeleteContext&& other) noexcept;

    SCOTypeEnum SCOType() const;
    void SetSCOType(SCOTypeEnum type);

private:
    internal::ImplPtr<SCOTypeEnum> _type;
};

}  // namespace Zel
