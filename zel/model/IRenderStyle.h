// A render style: how a surface, a curve or a point is drawn. Colours,
// factors and texture references of the diffuse, ambient, emission and
// specular channels, shininess and shading model, reflection, transparency,
// bump and cutout maps, and the marker and line styles of points and curves.
//
// Every query answers 0 (not specified) and leaves its out-parameter as it
// was unless the producer overrides it. Texture references are passed on
// uninterpreted. Other objects refer to a style by its id.
//
// Four specialisations add the queries of their sources; each is visited as
// an IRenderStyle:
// - IVexoRenderStyle: the render material of the style per renderer;
// - IAECRenderStyle: transmission, diffuse transmission and reflection
//   colours, and the curve style of a style that also derives from
//   RenderStyleCurveStyleMixin:
//
//     class MyStyle : public IAECRenderStyle, public RenderStyleCurveStyleMixin {
//         IsValueSpecifiedEnum CurveStyleColorV(Color& color) const override { ... }
//     };
//     style->CurveStyleColor(color);   // reaches MyStyle::CurveStyleColorV
//
// - ITinctureRenderStyle: a style backed by the Tincture appearance library,
//   with its library, asset and version ids and a best-fit diffuse colour;
// - IMaterialXRenderStyle: a style whose own operations are the producer's;
//   the library calls none of them.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/model/IObject.h"
// IVexoRenderStyle names the renderer by the project context's nested
// enumeration, which cannot be declared without its class.
#include "zel/properties/IDomainProjectContext.h"

namespace Zel {

class Blob;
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

class ZEL_API IVexoRenderStyle : public IRenderStyle {
public:
    IVexoRenderStyle() = default;
    IVexoRenderStyle(const IVexoRenderStyle&) = delete;
    IVexoRenderStyle& operator=(const IVexoRenderStyle&) = delete;
    ~IVexoRenderStyle() override;

    // The render material of this style for that renderer, in the renderer's
    // own format.
    virtual IsValueSpecifiedEnum RenderMaterialByRenderer(IVexoProjectContext::RenderEngineEnum renderer,
                                                          Blob& material) const;
};

class ZEL_API IAECRenderStyle : public IRenderStyle {
public:
    // The producer's values, carried unchanged.
    enum ReflectanceMethodType : int32_t {};

    IAECRenderStyle() = default;
    IAECRenderStyle(const IAECRenderStyle&) = default;
    IAECRenderStyle& operator=(const IAECRenderStyle&) = default;
    ~IAECRenderStyle() override;

    virtual IsValueSpecifiedEnum TransmissionColor(Color& color) const;
    virtual IsValueSpecifiedEnum TransmissionFactor(double& factor) const;
    virtual IsValueSpecifiedEnum DiffuseTransmissionColor(Color& color) const;
    virtual IsValueSpecifiedEnum DiffuseTransmissionFactor(double& factor) const;
    virtual IsValueSpecifiedEnum ReflectionColor(Color& color) const;
    virtual IsValueSpecifiedEnum ReflectanceMethod(ReflectanceMethodType& method) const;

    // The curve style of a style object that also derives from
    // RenderStyleCurveStyleMixin (found by a cast through the complete
    // object): its CurveStyleColorV and CurveStyleNameV. Otherwise 0 with the
    // colour untouched, and the empty name.
    IsValueSpecifiedEnum CurveStyleColor(Color& color) const;
    UTF16String CurveStyleName() const;
};

// The curve style of an AEC render style; a producer's style class derives
// from IAECRenderStyle and from this mix-in, and consumers ask through
// IAECRenderStyle::CurveStyleColor and CurveStyleName.
class ZEL_API RenderStyleCurveStyleMixin {
public:
    RenderStyleCurveStyleMixin() = default;
    RenderStyleCurveStyleMixin(const RenderStyleCurveStyleMixin&) = default;
    RenderStyleCurveStyleMixin& operator=(const RenderStyleCurveStyleMixin&) = default;
    virtual ~RenderStyleCurveStyleMixin();

    virtual IsValueSpecifiedEnum CurveStyleColorV(Color& color) const;
    // Empty by default.
    virtual UTF16String CurveStyleNameV() const;
};

class ZEL_API ITinctureRenderStyle : public IRenderStyle {
public:
    ITinctureRenderStyle() = default;
    ITinctureRenderStyle(const ITinctureRenderStyle&) = default;
    ITinctureRenderStyle& operator=(const ITinctureRenderStyle&) = default;
    ~ITinctureRenderStyle() override;

    virtual void Reserved1() = 0;
    virtual IsValueSpecifiedEnum TinctureLibraryId(UTF16String& id);
    virtual IsValueSpecifiedEnum AssetDefinitionId(UTF16String& id);
    virtual IsValueSpecifiedEnum AssetInstanceVersionGUID(UTF16String& guid);
    virtual IsValueSpecifiedEnum BestFitDiffuseColor(Color& color);
};

// A serialized appearance asset: a text and a byte buffer that the asset
// owns. Copies own buffers of their own, of Size bytes, and have Capacity set
// to Size; the library reads neither Text nor Capacity:
//
//   TinctureSerializedAsset asset;
//   asset.Size = asset.Capacity = n;
//   asset.Data = new unsigned char[n];   // freed by the asset
//   TinctureSerializedAsset copy = asset;   // copy.Data != asset.Data
struct ZEL_API TinctureSerializedAsset {
    TinctureSerializedAsset() = default;
    TinctureSerializedAsset(const TinctureSerializedAsset& other);
    TinctureSerializedAsset& operator=(const TinctureSerializedAsset& other);
    ~TinctureSerializedAsset();

    UTF8String Text;
    // The number of bytes in Data.
    uint64_t Size = 0;
    uint64_t Capacity = 0;
    // Allocated with new[]; freed with delete[] by the asset.
    unsigned char* Data = nullptr;
};

class ZEL_API IMaterialXRenderStyle : public IRenderStyle {
public:
    IMaterialXRenderStyle() = default;
    IMaterialXRenderStyle(const IMaterialXRenderStyle&) = default;
    IMaterialXRenderStyle& operator=(const IMaterialXRenderStyle&) = default;
    ~IMaterialXRenderStyle() override;

    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
};

}  // namespace Zel
