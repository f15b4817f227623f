// A render style: how a surface, a curve or a point is drawn. Colours,
// factors and texture references of the diffuse, ambient, emission and
// specular channels, shininess and shading model, reflection, transparency,
// bump and cutout maps, and the marker and line styles of points and curves.
//
// Every query answers 0 (not specified) and leaves its out-parameter as it
// was unless the producer overrides it. Texture references are passed on
// uninterpreted. Other objects refer to a style by its id.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/model/IObject.h"

namespace Zel {

class Color;

class ZEL_API IRenderStyle : public IObject {
public:
    // The values of these enumerations are the producer's; the library only
    // carries them from producer to consumer.
    enum ShadingModelType : int32_t {};
    enum PointStyleMarkerTypeEnum : int32_t {};
    enum CurveStyleFontTypeEnum : int32_t {};
    enum CurveStyleFillTypeEnum : int32_t {};

    IRenderStyle() = default;
    IRenderStyle(const IRenderStyle&) = default;
    IRenderStyle& operator=(const IRenderStyle&) = default;
    ~IRenderStyle() override;

    // Calls visitor->Visit(IRenderStyle*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual IsValueSpecifiedEnum DiffuseColor(Color& color) const;
    virtual IsValueSpecifiedEnum DiffuseTexture(UTF8String& texture) const;
    virtual IsValueSpecifiedEnum DiffuseFactor(double& factor) const;
    virtual IsValueSpecifiedEnum AmbientColor(Color& color) const;
    virtual IsValueSpecifiedEnum AmbientTexture(UTF8String& texture) const;
    virtual IsValueSpecifiedEnum AmbientFactor(double& factor) const;
    virtual IsValueSpecifiedEnum EmissionColor(Color& color) const;
    virtual IsValueSpecifiedEnum EmissionTexture(UTF8String& texture) const;
    virtual IsValueSpecifiedEnum EmissionFactor(double& factor) const;
    virtual IsValueSpecifiedEnum SpecularColor(Color& color) const;
    virtual IsValueSpecifiedEnum SpecularTexture(UTF8String& texture) const;
    virtual IsValueSpecifiedEnum SpecularFactor(double& factor) const;
    virtual IsValueSpecifiedEnum Shininess(double& shininess) const;
    virtual IsValueSpecifiedEnum ShaderType(ShadingModelType& type) const;
    virtual IsValueSpecifiedEnum Reflection(double& reflection) const;
    virtual IsValueSpecifiedEnum Eccentricity(double& eccentricity) const;
    virtual IsValueSpecifiedEnum Rolloff(double& rolloff) const;
    // The transparency colour, then the transparency factor.
    virtual IsValueSpecifiedEnum Transparency(Color& color) const;
    virtual IsValueSpecifiedEnum Transparency(double& factor) const;
    virtual IsValueSpecifiedEnum TransparencyTexture(UTF8String& texture) const;
    virtual IsValueSpecifiedEnum BumpMap(UTF8String& texture) const;
    virtual IsValueSpecifiedEnum CutoutTexture(UTF8String& texture) const;
    virtual IsValueSpecifiedEnum PointStyleMarker(PointStyleMarkerTypeEnum& marker) const;
    virtual IsValueSpecifiedEnum PointStyleMarkerSize(double& size) const;
    virtual IsValueSpecifiedEnum CurveStyleFont(CurveStyleFontTypeEnum& font) const;
    virtual IsValueSpecifiedEnum CurveStyleWidth(double& width) const;
    virtual IsValueSpecifiedEnum CurveStyleFillArea(CurveStyleFillTypeEnum& fill) const;
};

}  // namespace Zel
