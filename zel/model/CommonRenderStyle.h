// A ready-made render style: a value that a producer fills with setters when
// its source has no style object of its own to wrap.
//
//   CommonRenderStyle style;
//   style.SetId("style-red");
//   style.SetDiffuseColor(Color(255, 0, 0));
//   style.SetTransparency(0.25);             // the factor, not the colour
//   consumer->Consume(&style);
//
// Each value is absent until its setter stores it; an absent value answers
// 0 and leaves the out-parameter untouched. The transparency colour and the
// transparency factor are independent values. Only assignment from a style in
// which a value is absent makes it absent again. Copies are deep and
// independent of their source.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/model/IRenderStyle.h"

namespace Zel {

class Color;

class ZEL_API CommonRenderStyle : public IRenderStyle {
public:
    // Empty id and label, every value absent.
    CommonRenderStyle();
    CommonRenderStyle(const CommonRenderStyle& other);
    // Copies the id, the label and every value with its presence.
    CommonRenderStyle& operator=(const CommonRenderStyle& other);
    ~CommonRenderStyle() override;

    UTF8String Id() const override;
    UTF16String Label() const override;

    IsValueSpecifiedEnum DiffuseColor(Color& color) const override;
    IsValueSpecifiedEnum DiffuseTexture(UTF8String& texture) const override;
    IsValueSpecifiedEnum DiffuseFactor(double& factor) const override;
    IsValueSpecifiedEnum AmbientColor(Color& color) const override;
    IsValueSpecifiedEnum AmbientTexture(UTF8String& texture) const override;
    IsValueSpecifiedEnum AmbientFactor(double& factor) const override;
    IsValueSpecifiedEnum EmissionColor(Color& color) const override;
    IsValueSpecifiedEnum EmissionTexture(UTF8String& texture) const override;
    IsValueSpecifiedEnum EmissionFactor(double& factor) const override;
    IsValueSpecifiedEnum SpecularColor(Color& color) const override;
    IsValueSpecifiedEnum SpecularTexture(UTF8String& texture) const override;
    IsValueSpecifiedEnum SpecularFactor(double& factor) const override;
    IsValueSpecifiedEnum Shininess(double& shininess) const override;
    IsValueSpecifiedEnum ShaderType(ShadingModelType& type) const override;
    IsValueSpecifiedEnum Reflection(double& reflection) const override;
    IsValueSpecifiedEnum Eccentricity(double& eccentricity) const override;
    IsValueSpecifiedEnum Rolloff(double& rolloff) const override;
    IsValueSpecifiedEnum Transparency(Color& color) const override;
    IsValueSpecifiedEnum Transparency(double& factor) const override;
    IsValueSpecifiedEnum TransparencyTexture(UTF8String& texture) const override;
    IsValueSpecifiedEnum BumpMap(UTF8String& texture) const override;
    IsValueSpecifiedEnum CutoutTexture(UTF8String& texture) const override;
    IsValueSpecifiedEnum PointStyleMarker(PointStyleMarkerTypeEnum& marker) const override;
    IsValueSpecifiedEnum PointStyleMarkerSize(double& size) const override;
    IsValueSpecifiedEnum CurveStyleFont(CurveStyleFontTypeEnum& font) const override;
    IsValueSpecifiedEnum CurveStyleWidth(double& width) const override;
    IsValueSpecifiedEnum CurveStyleFillArea(CurveStyleFillTypeEnum& fill) const override;

    void SetId(const UTF8String& id);
    void SetLabel(const UTF16String& label);
    void SetDiffuseColor(const Color& color);
    void SetAmbientColor(const Color& color);
    void SetEmissionColor(const Color& color);
    void SetSpecularColor(const Color& color);
    // The transparency colour.
    void SetTransparency(const Color& color);
    // The transparency factor.
    void SetTransparency(const double& factor);
    void SetDiffuseFactor(const double& factor);
    void SetAmbientFactor(const double& factor);
    void SetEmissionFactor(const double& factor);
    void SetSpecularFactor(const double& factor);
    void SetDiffuseTexture(const UTF8String& texture);
    void SetAmbientTexture(const UTF8String& texture);
    void SetEmissionTexture(const UTF8String& texture);
    void SetSpecularTexture(const UTF8String& texture);
    void SetTransparencyTexture(const UTF8String& texture);
    void SetBumpMap(const UTF8String& texture);
    void SetCutoutTexture(const UTF8String& texture);
    void SetShininess(const double& shininess);
    void SetReflection(const double& reflection);
    void SetEccentricity(const double& eccentricity);
    void SetRolloff(const double& rolloff);
    void SetPointStyleMarkerSize(const double& size);
    void SetCurveStyleWidth(const double& width);
    void SetShaderType(const ShadingModelType& type);
    void SetPointStyleMarker(const PointStyleMarkerTypeEnum& marker);
    void SetCurveStyleFont(const CurveStyleFontTypeEnum& font);
    // Unlike the other setters a const member: it writes through the
    // implementation record, so it may be called on a const style.
    void SetCurveStyleFillArea(const CurveStyleFillTypeEnum& fill) const;

    struct Record;

private:
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
