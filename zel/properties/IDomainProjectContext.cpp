/*
 * Holds the answers a project context gives when its producer overrides nothing.
 * IAECProjectContext has a default for the history but none for Units, so it stays abstract until
 * a producer implements Units.
 */
#include "zel/properties/IDomainProjectContext.h"

namespace Zel {

IDomainProjectContext::~IDomainProjectContext() = default;

IVexoProjectContext::~IVexoProjectContext() = default;

IsValueSpecifiedEnum IVexoProjectContext::Units(ParameterTypeIdSet&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IVexoProjectContext::RenderSceneDataByRenderer(RenderEngineEnum, Blob&) const
{
    return kIsValueSpecified_No;
}

IAECProjectContext::~IAECProjectContext() = default;

const AECProjectHistoryContext* IAECProjectContext::ProjectHistoryContext() const
{
    return nullptr;
}

}  // namespace Zel
