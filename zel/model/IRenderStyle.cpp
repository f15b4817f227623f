/*
 * Backs the render style interfaces with defaults that report not specified and leave the
 * out-parameter alone. Visitor dispatch is defined once on IRenderStyle and inherited by the four
 * specialisations. The AEC curve style queries work differently: they look for a mix-in on the
 * complete object and forward to it. TinctureSerializedAsset stands apart from the styles and owns
 * a raw byte buffer, which both copy operations duplicate through one helper and the destructor
 * frees.
 */
#include "zel/model/IRenderStyle.h"

#include <cstring>
#include <memory>

#include "zel/core/Color.h"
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

// Shares its name with the colour overload above. A derived class that overrides just one of the
// two hides the other from calls made through its own type, unless it adds a using-declaration.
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

IVexoRenderStyle::~IVexoRenderStyle() = default;

// The renderer argument is ignored, so the default answer is the same whichever renderer is asked
// for.
IsValueSpecifiedEnum IVexoRenderStyle::RenderMaterialByRenderer(IVexoProjectContext::RenderEngineEnum, Blob&) const
{
    return kIsValueSpecified_No;
}

IAECRenderStyle::~IAECRenderStyle() = default;

IsValueSpecifiedEnum IAECRenderStyle::TransmissionColor(Color&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IAECRenderStyle::TransmissionFactor(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IAECRenderStyle::DiffuseTransmissionColor(Color&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IAECRenderStyle::DiffuseTransmissionFactor(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IAECRenderStyle::ReflectionColor(Color&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IAECRenderStyle::ReflectanceMethod(ReflectanceMethodType&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IAECRenderStyle::CurveStyleColor(Color& color) const
{
    // A cross-cast: the mix-in is a sibling base of the producer's class.
    const auto* curveStyle = dynamic_cast<const RenderStyleCurveStyleMixin*>(this);
    // The cast succeeds only if the mix-in is a public, unambiguous base of the complete object.
    // Otherwise it gives null, and the caller gets a No with color unwritten.
    return curveStyle != nullptr ? curveStyle->CurveStyleColorV(color) : kIsValueSpecified_No;
}

UTF16String IAECRenderStyle::CurveStyleName() const
{
    const auto* curveStyle = dynamic_cast<const RenderStyleCurveStyleMixin*>(this);
    // An empty name can mean that there is no mix-in or that the mix-in keeps its default, and the
    // caller cannot tell which.
    return curveStyle != nullptr ? curveStyle->CurveStyleNameV() : UTF16String();
}

RenderStyleCurveStyleMixin::~RenderStyleCurveStyleMixin() = default;

// CurveStyleColor forwards this No when a style has the mix-in but does not override the colour.
IsValueSpecifiedEnum RenderStyleCurveStyleMixin::CurveStyleColorV(Color&) const
{
    return kIsValueSpecified_No;
}

UTF16String RenderStyleCurveStyleMixin::CurveStyleNameV() const
{
    return UTF16String();
}

ITinctureRenderStyle::~ITinctureRenderStyle() = default;

// The Tincture queries are non-const, unlike those of IRenderStyle. An override declared const
// would be a new function and would never be reached through this interface.
IsValueSpecifiedEnum ITinctureRenderStyle::TinctureLibraryId(UTF16String&)
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ITinctureRenderStyle::AssetDefinitionId(UTF16String&)
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ITinctureRenderStyle::AssetInstanceVersionGUID(UTF16String&)
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ITinctureRenderStyle::BestFitDiffuseColor(Color&)
{
    return kIsValueSpecified_No;
}

namespace {

// A buffer of its own for a copy: Size bytes of the source's buffer, or none
// when the source has none.
std::unique_ptr<unsigned char[]> CopyOfBuffer(const TinctureSerializedAsset& source)
{
    // Only Data is tested here, not Size; both callers copy Size regardless, so a null Data with a
    // Size of 10 is reproduced as it stands.
    if (source.Data == nullptr) {
        return nullptr;
    }
    // The bytes start uninitialised because memcpy fills all of them. A source with non-null Data
    // and Size 0 yields a non-null, zero-length array, which still has to be freed.
    auto copy = std::make_unique_for_overwrite<unsigned char[]>(source.Size);
    if (source.Size != 0) {
        std::memcpy(copy.get(), source.Data, source.Size);
    }
    return copy;
}

}  // namespace

// Capacity is taken from Size because the new buffer is exactly that long: a source with Size 10
// and Capacity 64 gives a copy with 10 and 10. Data is declared last and so initialised last; if
// the allocation throws, the finished Text member is destroyed and no buffer leaks. The release()
// call passes ownership to Data.
TinctureSerializedAsset::TinctureSerializedAsset(const TinctureSerializedAsset& other)
    : Text(other.Text), Size(other.Size), Capacity(other.Size), Data(CopyOfBuffer(other).release())
{
}

TinctureSerializedAsset& TinctureSerializedAsset::operator=(const TinctureSerializedAsset& other)
{
    // Without this test, self-assignment would reallocate the buffer for nothing and cut Capacity
    // down to Size, for example from 64 to 10.
    if (this == &other) {
        return *this;
    }
    // Everything that can fail comes before the old buffer is freed, so a
    // failed copy leaves the target as it was.
    std::unique_ptr<unsigned char[]> buffer = CopyOfBuffer(other);
    // If copying the text throws, the new buffer is still held by the unique_ptr and is freed on
    // the way out.
    UTF8String text = other.Text;
    delete[] Data;
    // Ownership must leave the unique_ptr here; otherwise the buffer would be freed at the end of
    // this function while Data still pointed to it.
    Data = buffer.release();
    Text = std::move(text);
    Size = other.Size;
    Capacity = other.Size;
    return *this;
}

TinctureSerializedAsset::~TinctureSerializedAsset()
{
    // Deleting null does nothing, so an asset that was never given a buffer needs no test.
    delete[] Data;
}

// Nothing but the destructor is defined for this style; its own operations are pure, so a producer
// has to implement them all before it can create one.
IMaterialXRenderStyle::~IMaterialXRenderStyle() = default;

}  // namespace Zel
