/*
 * Supplies the answers of a camera that states only its required viewpoint and projection. The
 * optional queries return kIsValueSpecified_No and leave their out-parameter as the caller had it,
 * so the result must be tested before the value is used. A producer overrides just the settings it
 * has.
 */
#include "zel/model/ICamera.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

ICamera::~ICamera() = default;

void ICamera::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

IsValueSpecifiedEnum ICamera::LengthUnit(UnitTypeEnum&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ICamera::DistanceToViewPlane(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ICamera::ViewWindowAspectRatio(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ICamera::ViewAngle(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ICamera::ViewWindowHeightForParallelCamera(double&) const
{
    return kIsValueSpecified_No;
}

// Two answers are kept apart: the result says whether the setting is known, the bool would say
// what it is. No here does not mean that depth of field is off.
IsValueSpecifiedEnum ICamera::IsDepthFieldDefined(bool&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ICamera::NearPlane(Plane&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ICamera::FarPlane(Plane&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ICamera::VerticalAperture(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ICamera::VerticalApertureOffset(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ICamera::HorizontalApertureOffset(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ICamera::FStop(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ICamera::StereoRole(StereoRoleEnum&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ICamera::Exposure(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ICamera::ShutterOpenTime(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ICamera::ShutterCloseTime(double&) const
{
    return kIsValueSpecified_No;
}

bool ICamera::IsVisible() const
{
    return true;
}

// Null stands for no transform, so callers must test it rather than expect an identity matrix.
const Matrix3d* ICamera::Transform() const
{
    return nullptr;
}

}  // namespace Zel
