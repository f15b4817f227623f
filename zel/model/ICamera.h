// A camera: a viewpoint of the model with its projection and, optionally, the
// settings of a physical camera (aperture, f-stop, exposure, shutter).
// A camera is not an IUnit: LengthUnit is its own query, the unit of its
// distances.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/geometry/Position.h"
#include "zel/geometry/UnitTypeEnum.h"
#include "zel/geometry/UnitVector.h"
#include "zel/model/IObject.h"
#include "zel/model/ITransformable.h"
#include "zel/model/IVisible.h"

namespace Zel {

class Plane;

class ZEL_API ICamera : public IObject, public IVisible, public ITransformable {
public:
    // The camera's role in a stereo pair. Its values are the producer's.
    enum StereoRoleEnum : int32_t {};

    ICamera() = default;
    ICamera(const ICamera&) = delete;
    ICamera& operator=(const ICamera&) = delete;
    ~ICamera() override;

    // Calls visitor->Visit(ICamera*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    // The projection; its values are the producer's, written into change keys
    // as a number.
    virtual int32_t CameraType() const = 0;
    virtual IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const;
    virtual Position EyePosition() const = 0;
    virtual UnitVector ViewDirection() const = 0;
    virtual UnitVector UpDirection() const = 0;
    virtual IsValueSpecifiedEnum DistanceToViewPlane(double& distance) const;
    virtual IsValueSpecifiedEnum ViewWindowAspectRatio(double& ratio) const;
    virtual IsValueSpecifiedEnum ViewAngle(double& angle) const;
    virtual IsValueSpecifiedEnum ViewWindowHeightForParallelCamera(double& height) const;
    virtual IsValueSpecifiedEnum IsDepthFieldDefined(bool& defined) const;
    virtual IsValueSpecifiedEnum NearPlane(Plane& plane) const;
    virtual IsValueSpecifiedEnum FarPlane(Plane& plane) const;
    virtual IsValueSpecifiedEnum VerticalAperture(double& aperture) const;
    virtual IsValueSpecifiedEnum VerticalApertureOffset(double& offset) const;
    virtual IsValueSpecifiedEnum HorizontalApertureOffset(double& offset) const;
    virtual IsValueSpecifiedEnum FStop(double& fStop) const;
    virtual IsValueSpecifiedEnum StereoRole(StereoRoleEnum& role) const;
    virtual IsValueSpecifiedEnum Exposure(double& exposure) const;
    virtual IsValueSpecifiedEnum ShutterOpenTime(double& time) const;
    virtual IsValueSpecifiedEnum ShutterCloseTime(double& time) const;

    // Visible, no transform of its own.
    bool IsVisible() const override;
    const Matrix3d* Transform() const override;
};

}  // namespace Zel
