/*
 * Holds three directions in one record and answers each through a shared helper that writes the
 * outputs only for a non-null direction. The setters store their direction without looking at the
 * others, so up and front may be set in either order. How front and up relate is judged anew at
 * each read of front.
 */
#include "zel/model/ViewingData.h"

#include "zel/geometry/MathUtil.h"
#include "zel/geometry/UnitVector.h"

namespace Zel {

namespace internal {

struct ViewingDataRecord {
    UnitVector up = UnitVector::kYAxis;
    UnitVector front;
    UnitVector north;
};

}  // namespace internal

namespace {

constexpr double kPerpendicularTolerance = 1e-7;

IsValueSpecifiedEnum Report(const UnitVector& direction, double& x, double& y, double& z)
{
    if (direction.IsNullUnitvec()) {
        return kIsValueSpecified_No;
    }
    x = direction.X();
    y = direction.Y();
    z = direction.Z();
    return kIsValueSpecified_Yes;
}

}  // namespace

// The copying, moving and destroying members are defaulted here because the record is a complete
// type only in this file.
ViewingData::ViewingData() = default;
ViewingData::ViewingData(const ViewingData& other) = default;
ViewingData::ViewingData(ViewingData&& other) noexcept = default;
ViewingData& ViewingData::operator=(const ViewingData& other) = default;
ViewingData& ViewingData::operator=(ViewingData&& other) noexcept = default;
ViewingData::~ViewingData() = default;

IsValueSpecifiedEnum ViewingData::UpVector(double& x, double& y, double& z) const
{
    return Report(m_d->up, x, y, z);
}

IsValueSpecifiedEnum ViewingData::FrontVector(double& x, double& y, double& z) const
{
    const UnitVector& front = m_d->front;
    const UnitVector& up = m_d->up;
    if (front.IsNullUnitvec() || up.IsNullUnitvec()) {
        return kIsValueSpecified_No;
    }
    double f[3];
    double u[3];
    front.AsArray(f);
    up.AsArray(u);
    // The stored unit vectors are compared, so lengths given to the setters do not matter. Front
    // (0, 1, 1) is kept as about (0, 0.707, 0.707); its dot product with up (0, 1, 0) is 0.707, so
    // the answer is No. The stored front remains and counts again once up becomes, say, (1, 0, 0).
    if (!MathUtil::IsPerpendicular(f, u, kPerpendicularTolerance)) {
        return kIsValueSpecified_No;
    }
    return Report(front, x, y, z);
}

IsValueSpecifiedEnum ViewingData::NorthVector(double& x, double& y, double& z) const
{
    return Report(m_d->north, x, y, z);
}

void ViewingData::SetUpVector(double x, double y, double z)
{
    m_d->up = UnitVector(x, y, z);
}

void ViewingData::SetFrontVector(double x, double y, double z)
{
    m_d->front = UnitVector(x, y, z);
}

void ViewingData::SetNorthVector(double x, double y, double z)
{
    m_d->north = UnitVector(x, y, z);
}

}  // namespace Zel
