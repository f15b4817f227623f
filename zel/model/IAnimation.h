// Animations of a scene, and the keyframe variant whose frames carry typed
// data. A keyframe animation is visited as IAnimation.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/model/IObject.h"

namespace Zel {

class ZEL_API IAnimation : public IObject {
public:
    // How frames are interpolated. Its values are the producer's.
    enum InterpolationTypeEnum : int32_t {};

    IAnimation() = default;
    IAnimation(const IAnimation&) = default;
    IAnimation& operator=(const IAnimation&) = default;
    ~IAnimation() override;

    // Calls visitor->Visit(IAnimation*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual IsValueSpecifiedEnum DefaultFrame(double& frame) const;
    virtual void Reserved3() = 0;
    virtual IsValueSpecifiedEnum InterpolationType(InterpolationTypeEnum& type) const;
};

class ZEL_API IKeyframeAnimation : public IAnimation {
public:
    IKeyframeAnimation() = default;
    IKeyframeAnimation(const IKeyframeAnimation&) = default;
    IKeyframeAnimation& operator=(const IKeyframeAnimation&) = default;
    ~IKeyframeAnimation() override;

    virtual void Reserved4() = 0;
};

}  // namespace Zel
