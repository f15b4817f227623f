// Representation contexts: the coordinate context in which a shape
// representation of a building model lives.
//
//   GeometryRepresentationContext model("ctx-1");
//   model.SetContextType("Model");
//   model.SetPrecision(1e-5);
//   GeometryRepresentationSubContext body("ctx-2");
//   body.SetParentContext("ctx-1");
//
// A geometric context adds the coordinate-space dimension, precision, world
// coordinate system and its unit, map conversion and true north; a
// sub-context names its parent context and adds a target scale and view.
// Optional values answer IsValueSpecifiedEnum and leave the out-parameter as
// it was when not set. Contexts are not copied.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/UnitTypeEnum.h"
#include "zel/geometry/UnitVector.h"

namespace Zel {

class ZEL_API RepresentationContext {
public:
    RepresentationContext();
    explicit RepresentationContext(const UTF8String& id);
    RepresentationContext(const RepresentationContext&) = delete;
    RepresentationContext& operator=(const RepresentationContext&) = delete;
    virtual ~RepresentationContext();

    const UTF8String& Id() const;
    void SetId(const UTF8String& id);
    // Not specified while empty.
    IsValueSpecifiedEnum ContextIdentifier(UTF8String& identifier) const;
    void SetContextIdentifier(const UTF8String& identifier);
    IsValueSpecifiedEnum ContextType(UTF8String& type) const;
    void SetContextType(const UTF8String& type);

    struct Record;

private:
    internal::ImplPtr<Record> m_d;
};

class ZEL_API GeometryRepresentationContext : public RepresentationContext {
public:
    GeometryRepresentationContext();
    explicit GeometryRepresentationContext(const UTF8String& id);
    ~GeometryRepresentationContext() override;

    // 3 unless set.
    unsigned int CoordinateSpaceDimension() const;
    void SetCoordinateSpaceDimension(unsigned int dimension);
    IsValueSpecifiedEnum Precision(double& precision) const;
    void SetPrecision(double precision);
    // The identity unless set.
    const Matrix3d& WorldCoordinateSystem() const;
    void SetWorldCoordinateSystem(const Matrix3d& system);
    UnitTypeEnum WorldCoordinateSystemUnit() const;
    void SetWorldCoordinateSystemUnit(UnitTypeEnum unit);
    IsValueSpecifiedEnum MapConversion(Matrix3d& conversion) const;
    void SetMapConversion(const Matrix3d& conversion);
    // Not specified while the stored vector is the null vector; setting the
    // null vector makes it not specified again.
    IsValueSpecifiedEnum TrueNorth(UnitVector& north) const;
    void SetTrueNorth(const UnitVector& north);

    struct GeometryRecord;

private:
    internal::ImplPtr<GeometryRecord> m_g;
};

class ZEL_API GeometryRepresentationSubContext : public RepresentationContext {
public:
    // The target view; its values are the producer's.
    enum GeometryProjectionEnum : int32_t {};

    GeometryRepresentationSubContext();
    explicit GeometryRepresentationSubContext(const UTF8String& id);
    ~GeometryRepresentationSubContext() override;

    // The id of the parent context.
    const UTF8String& ParentContext() const;
    void SetParentContext(const UTF8String& parent);
    IsValueSpecifiedEnum TargetScale(double& scale) const;
    void SetTargetScale(double scale);
    GeometryProjectionEnum TargetView() const;
    void SetTargetView(GeometryProjectionEnum view);
    // Not specified while empty.
    IsValueSpecifiedEnum UserDefinedTargetView(UTF8String& view) const;
    void SetUserDefinedTargetView(const UTF8String& view);

    struct SubRecord;

private:
    internal::ImplPtr<SubRecord> m_s;
};

}  // namespace Zel
