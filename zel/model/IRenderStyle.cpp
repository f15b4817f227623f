#include "zel/model/IRenderStyle.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IRenderStyle::~IRenderStyle() = default;

void IRenderStyle::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

IsValueSpecifiedEnum IRenderStyle::DiffuseColor(Color&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::DiffuseTexture(UTF8String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::DiffuseFactor(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::AmbientColor(Color&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::AmbientTexture(UTF8String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::AmbientFactor(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::EmissionColor(Color&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::EmissionTexture(UTF8String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::EmissionFactor(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::SpecularColor(Color&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::SpecularTexture(UTF8String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::SpecularFactor(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::Shininess(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::ShaderType(ShadingModelType&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::Reflection(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::Eccentricity(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::Rolloff(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::Transparency(Color&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::Transparency(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::TransparencyTexture(UTF8String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::BumpMap(UTF8String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::CutoutTexture(UTF8String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::PointStyleMarker(PointStyleMarkerTypeEnum&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::PointStyleMarkerSize(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::CurveStyleFont(CurveStyleFontTypeEnum&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::CurveStyleWidth(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IRenderStyle::CurveStyleFillArea(CurveStyleFillTypeEnum&) const
{
    return kIsValueSpecified_No;
}

}  // namespace Zel
