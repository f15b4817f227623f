/*
 * Routes each light shape to the visitor overload of its own kind and supplies the answers a shape
 * gives when its producer overrides nothing. Control goes from AcceptVisitor through DispatchTo to
 * one Visit, and the visitor then queries the shape it received.
 */
#include "zel/model/ILightShapeData.h"

#include "zel/model/internal/VisitorDispatch.h"

namespace Zel {

using internal::DispatchTo;

ILightShapeData::~ILightShapeData() = default;

IDiskLightData::~IDiskLightData() = default;

void IDiskLightData::AcceptVisitor(LightShapeDataVisitor* visitor)
{
    // Here this has type IDiskLightData*, which selects the overload; moving the call into the
    // root class would lose the kind.
    DispatchTo(visitor, this);
}

IDomeLightData::~IDomeLightData() = default;

void IDomeLightData::AcceptVisitor(LightShapeDataVisitor* visitor)
{
    DispatchTo(visitor, this);
}

IsValueSpecifiedEnum IDomeLightData::TextureFile(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IDomeLightData::DomeTextureFormatEnum IDomeLightData::TextureFormat() const
{
    // Value-initialisation gives 0 for an enum without enumerators. There is no separate status,
    // so a caller can't tell this default from a producer's own 0.
    return DomeTextureFormatEnum{};
}

IsValueSpecifiedEnum IDomeLightData::GuideRadius(double&) const
{
    return kIsValueSpecified_No;
}

IRectLightData::~IRectLightData() = default;

void IRectLightData::AcceptVisitor(LightShapeDataVisitor* visitor)
{
    DispatchTo(visitor, this);
}

IsValueSpecifiedEnum IRectLightData::Direction(UnitVector&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRectLightData::TextureFile(UTF16String&) const
{
    return kIsValueSpecified_No;
}

ISphereLightData::~ISphereLightData() = default;

void ISphereLightData::AcceptVisitor(LightShapeDataVisitor* visitor)
{
    DispatchTo(visitor, this);
}

IDirectionalLightData::~IDirectionalLightData() = default;

void IDirectionalLightData::AcceptVisitor(LightShapeDataVisitor* visitor)
{
    DispatchTo(visitor, this);
}

IsValueSpecifiedEnum IDirectionalLightData::Direction(UnitVector&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IDirectionalLightData::Angle(double&) const
{
    return kIsValueSpecified_No;
}

LightShapeDataVisitor::~LightShapeDataVisitor() = default;

void LightShapeDataVisitor::Visit(IDiskLightData*) {}
void LightShapeDataVisitor::Visit(ISphereLightData*) {}
void LightShapeDataVisitor::Visit(IRectLightData*) {}
void LightShapeDataVisitor::Visit(IDomeLightData*) {}
void LightShapeDataVisitor::Visit(IDirectionalLightData*) {}
// The overloads above don't forward here, so a visitor that overrides only this one isn't told of
// disks, spheres, rectangles, domes or directional sources.
void LightShapeDataVisitor::Visit(ILightShapeData*) {}

}  // namespace Zel
