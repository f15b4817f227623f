// Domain information that belongs to the translated project as a whole
// rather than to one object, handed out by IUniverse::DomainProjectContext.
//
// Two domains exist: IVexoProjectContext reports the project's units and,
// per renderer, the render-scene data; IAECProjectContext hands out the
// project history context, the project-wide lists of actor records:
//
//   if (auto* aec = dynamic_cast<const IAECProjectContext*>(universe->DomainProjectContext())) {
//       const AECProjectHistoryContext* history = aec->ProjectHistoryContext();
//       ...
//   }
//
// Producers implement these interfaces; the queries answer 0 (not
// specified) or null and leave their out-parameters untouched unless
// overridden. The context stays owned by the producer.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"

namespace Zel {

class AECProjectHistoryContext;
class Blob;
class ParameterTypeIdSet;

class ZEL_API IDomainProjectContext {
public:
    IDomainProjectContext() = default;
    IDomainProjectContext(const IDomainProjectContext&) = default;
    IDomainProjectContext& operator=(const IDomainProjectContext&) = default;
    virtual ~IDomainProjectContext();

    // The unit type ids of the project.
    virtual IsValueSpecifiedEnum Units(ParameterTypeIdSet& units) const = 0;
};

class ZEL_API IVexoProjectContext : public IDomainProjectContext {
public:
    // The renderer whose data is asked for; its values are fixed by the
    // producers and consumers that use it, the library only passes them on.
    enum RenderEngineEnum : int32_t {};

    IVexoProjectContext() = default;
    IVexoProjectContext(const IVexoProjectContext&) = default;
    IVexoProjectContext& operator=(const IVexoProjectContext&) = default;
    ~IVexoProjectContext() override;

    IsValueSpecifiedEnum Units(ParameterTypeIdSet& units) const override;
    // The render-scene data of the project for that renderer, in the
    // renderer's own format.
    virtual IsValueSpecifiedEnum RenderSceneDataByRenderer(RenderEngineEnum renderer, Blob& data) const;
};

class ZEL_API IAECProjectContext : public IDomainProjectContext {
public:
    IAECProjectContext() = default;
    IAECProjectContext(const IAECProjectContext&) = default;
    IAECProjectContext& operator=(const IAECProjectContext&) = default;
    ~IAECProjectContext() override;

    // The project's owner histories, applications, organizations and
    // persons; owned by the context's producer. Null by default.
    virtual const AECProjectHistoryContext* ProjectHistoryContext() const;
};

}  // namespace Zel
