/*
 * Stores a render style as one record of optional values and answers each query from its own
 * field. A setter engages its optional and the matching query hands that optional to the shared
 * Answer helper, so a value that was not set stays distinct from one set to zero or to an empty
 * text. Fields do not influence each other: setting a texture neither clears the color nor changes
 * the factor of the same channel. The id and the label are plain strings outside this scheme.
 */
#include "zel/model/CommonRenderStyle.h"

#include <optional>

#include "zel/core/Color.h"
#include "zel/core/internal/OptionalAnswer.h"

namespace Zel {

using internal::Answer;

// No setter here empties an optional again. A style returns to an unset value only when another
// style, lacking that value, is assigned over it as a whole.
struct CommonRenderStyle::Record {
    UTF8String id;
    UTF16String label;

    // Optional even for enumerations, so that no enumerator has to double as the mark for an unset
    // value.
    std::optional<ShadingModelType> shaderType;
    std::optional<PointStyleMarkerTypeEnum> pointStyleMarker;
    std::optional<CurveStyleFontTypeEnum> curveStyleFont;
    // Written by the const setter.
    mutable std::optional<CurveStyleFillTypeEnum> curveStyleFillArea;

    std::optional<Color> diffuseColor;
    std::optional<Color> ambientColor;
    std::optional<Color> emissionColor;
    std::optional<Color> specularColor;
    // Independent of transparencyFactor and transparencyTexture. All three may be set at once, and
    // the record keeps no order of precedence between them.
    std::optional<Color> transparencyColor;

    std::optional<double> diffuseFactor;
    std::optional<double> ambientFactor;
    std::optional<double> emissionFactor;
    std::optional<double> specularFactor;

    // Texture references are held as text only; nothing in this class opens or resolves them.
    std::optional<UTF8String> diffuseTexture;
    std::optional<UTF8String> ambientTexture;
    std::optional<UTF8String> emissionTexture;
    std::optional<UTF8String> specularTexture;
    std::optional<UTF8String> cutoutTexture;
    std::optional<UTF8String> transparencyTexture;
    std::optional<UTF8String> bumpMap;

    std::optional<double> shininess;
    std::optional<double> reflection;
    std::optional<double> transparencyFactor;
    std::optional<double> rolloff;
    std::optional<double> eccentricity;
    std::optional<double> pointStyleMarkerSize;
    std::optional<double> curveStyleWidth;
};

// Every optional starts disengaged. The setters dereference m_d without a test, so a
// default-constructed style must already own a record.
CommonRenderStyle::CommonRenderStyle() = default;

// Defaulted in this file because copying needs the complete Record. Unset values are copied as
// unset, so the copy answers the same queries as its source.
CommonRenderStyle::CommonRenderStyle(const CommonRenderStyle& other) = default;

// Replaces the whole record rather than merging: a value set here but unset in the other style
// becomes unset.
CommonRenderStyle& CommonRenderStyle::operator=(const CommonRenderStyle& other) = default;

CommonRenderStyle::~CommonRenderStyle() = default;

// Returns a copy without a presence flag; before SetId it is simply the empty string.
UTF8String CommonRenderStyle::Id() const
{
    return m_d->id;
}

UTF16String CommonRenderStyle::Label() const
{
    return m_d->label;
}

// The color comes back as stored, not multiplied by the factor. With a factor of 0.5 set, the
// caller receives the full color here and 0.5 from DiffuseFactor, and combines them itself.
IsValueSpecifiedEnum CommonRenderStyle::DiffuseColor(Color& color) const
{
    return Answer(m_d->diffuseColor, color);
}

IsValueSpecifiedEnum CommonRenderStyle::DiffuseTexture(UTF8String& texture) const
{
    return Answer(m_d->diffuseTexture, texture);
}

IsValueSpecifiedEnum CommonRenderStyle::DiffuseFactor(double& factor) const
{
    return Answer(m_d->diffuseFactor, factor);
}

IsValueSpecifiedEnum CommonRenderStyle::AmbientColor(Color& color) const
{
    return Answer(m_d->ambientColor, color);
}

IsValueSpecifiedEnum CommonRenderStyle::AmbientTexture(UTF8String& texture) const
{
    return Answer(m_d->ambientTexture, texture);
}

IsValueSpecifiedEnum CommonRenderStyle::AmbientFactor(double& factor) const
{
    return Answer(m_d->ambientFactor, factor);
}

IsValueSpecifiedEnum CommonRenderStyle::EmissionColor(Color& color) const
{
    return Answer(m_d->emissionColor, color);
}

IsValueSpecifiedEnum CommonRenderStyle::EmissionTexture(UTF8String& texture) const
{
    return Answer(m_d->emissionTexture, texture);
}

IsValueSpecifiedEnum CommonRenderStyle::EmissionFactor(double& factor) const
{
    return Answer(m_d->emissionFactor, factor);
}

IsValueSpecifiedEnum CommonRenderStyle::SpecularColor(Color& color) const
{
    return Answer(m_d->specularColor, color);
}

IsValueSpecifiedEnum CommonRenderStyle::SpecularTexture(UTF8String& texture) const
{
    return Answer(m_d->specularTexture, texture);
}

IsValueSpecifiedEnum CommonRenderStyle::SpecularFactor(double& factor) const
{
    return Answer(m_d->specularFactor, factor);
}

IsValueSpecifiedEnum CommonRenderStyle::Shininess(double& shininess) const
{
    return Answer(m_d->shininess, shininess);
}

IsValueSpecifiedEnum CommonRenderStyle::ShaderType(ShadingModelType& type) const
{
    return Answer(m_d->shaderType, type);
}

IsValueSpecifiedEnum CommonRenderStyle::Reflection(double& reflection) const
{
    return Answer(m_d->reflection, reflection);
}

IsValueSpecifiedEnum CommonRenderStyle::Eccentricity(double& eccentricity) const
{
    return Answer(m_d->eccentricity, eccentricity);
}

IsValueSpecifiedEnum CommonRenderStyle::Rolloff(double& rolloff) const
{
    return Answer(m_d->rolloff, rolloff);
}

// The type of the argument selects the query: a Color variable reads transparencyColor, a double
// reads transparencyFactor. A yes from one says nothing about the other.
IsValueSpecifiedEnum CommonRenderStyle::Transparency(Color& color) const
{
    return Answer(m_d->transparencyColor, color);
}

// Binds only to a double variable; a float cannot bind to the non-const reference.
IsValueSpecifiedEnum CommonRenderStyle::Transparency(double& factor) const
{
    return Answer(m_d->transparencyFactor, factor);
}

IsValueSpecifiedEnum CommonRenderStyle::TransparencyTexture(UTF8String& texture) const
{
    return Answer(m_d->transparencyTexture, texture);
}

IsValueSpecifiedEnum CommonRenderStyle::BumpMap(UTF8String& texture) const
{
    return Answer(m_d->bumpMap, texture);
}

IsValueSpecifiedEnum CommonRenderStyle::CutoutTexture(UTF8String& texture) const
{
    return Answer(m_d->cutoutTexture, texture);
}

IsValueSpecifiedEnum CommonRenderStyle::PointStyleMarker(PointStyleMarkerTypeEnum& marker) const
{
    return Answer(m_d->pointStyleMarker, marker);
}

IsValueSpecifiedEnum CommonRenderStyle::PointStyleMarkerSize(double& size) const
{
    return Answer(m_d->pointStyleMarkerSize, size);
}

IsValueSpecifiedEnum CommonRenderStyle::CurveStyleFont(CurveStyleFontTypeEnum& font) const
{
    return Answer(m_d->curveStyleFont, font);
}

IsValueSpecifiedEnum CommonRenderStyle::CurveStyleWidth(double& width) const
{
    return Answer(m_d->curveStyleWidth, width);
}

IsValueSpecifiedEnum CommonRenderStyle::CurveStyleFillArea(CurveStyleFillTypeEnum& fill) const
{
    return Answer(m_d->curveStyleFillArea, fill);
}

void CommonRenderStyle::SetId(const UTF8String& id)
{
    m_d->id = id;
}

void CommonRenderStyle::SetLabel(const UTF16String& label)
{
    m_d->label = label;
}

void CommonRenderStyle::SetDiffuseColor(const Color& color)
{
    m_d->diffuseColor = color;
}

void CommonRenderStyle::SetAmbientColor(const Color& color)
{
    m_d->ambientColor = color;
}

void CommonRenderStyle::SetEmissionColor(const Color& color)
{
    m_d->emissionColor = color;
}

void CommonRenderStyle::SetSpecularColor(const Color& color)
{
    m_d->specularColor = color;
}

// Leaves a factor set earlier in place, so after both overloads have been called both queries have
// a value to report.
void CommonRenderStyle::SetTransparency(const Color& color)
{
    m_d->transparencyColor = color;
}

// A plain number selects this overload: SetTransparency(0.25) stores 0.25 as the factor and leaves
// the color as it was. The value is copied, so the referenced double need not outlive the call.
void CommonRenderStyle::SetTransparency(const double& factor)
{
    m_d->transparencyFactor = factor;
}

// Stored without a range check, here and in the other numeric setters: 1.5 is kept and reported as
// 1.5. A producer that needs limits has to apply them before the call.
void CommonRenderStyle::SetDiffuseFactor(const double& factor)
{
    m_d->diffuseFactor = factor;
}

void CommonRenderStyle::SetAmbientFactor(const double& factor)
{
    m_d->ambientFactor = factor;
}

void CommonRenderStyle::SetEmissionFactor(const double& factor)
{
    m_d->emissionFactor = factor;
}

void CommonRenderStyle::SetSpecularFactor(const double& factor)
{
    m_d->specularFactor = factor;
}

// An empty text still engages the optional, so it counts as a set value. This differs from the
// file reference of CommonMaterialTexture, where an empty text means not specified.
void CommonRenderStyle::SetDiffuseTexture(const UTF8String& texture)
{
    m_d->diffuseTexture = texture;
}

void CommonRenderStyle::SetAmbientTexture(const UTF8String& texture)
{
    m_d->ambientTexture = texture;
}

void CommonRenderStyle::SetEmissionTexture(const UTF8String& texture)
{
    m_d->emissionTexture = texture;
}

void CommonRenderStyle::SetSpecularTexture(const UTF8String& texture)
{
    m_d->specularTexture = texture;
}

void CommonRenderStyle::SetTransparencyTexture(const UTF8String& texture)
{
    m_d->transparencyTexture = texture;
}

// The bump map has no color or factor beside it in the record; the text is all that is kept.
void CommonRenderStyle::SetBumpMap(const UTF8String& texture)
{
    m_d->bumpMap = texture;
}

void CommonRenderStyle::SetCutoutTexture(const UTF8String& texture)
{
    m_d->cutoutTexture = texture;
}

void CommonRenderStyle::SetShininess(const double& shininess)
{
    m_d->shininess = shininess;
}

void CommonRenderStyle::SetReflection(const double& reflection)
{
    m_d->reflection = reflection;
}

void CommonRenderStyle::SetEccentricity(const double& eccentricity)
{
    m_d->eccentricity = eccentricity;
}

void CommonRenderStyle::SetRolloff(const double& rolloff)
{
    m_d->rolloff = rolloff;
}

// Independent of the marker itself: a size may be stored while PointStyleMarker is still unset,
// and the other way round.
void CommonRenderStyle::SetPointStyleMarkerSize(const double& size)
{
    m_d->pointStyleMarkerSize = size;
}

void CommonRenderStyle::SetCurveStyleWidth(const double& width)
{
    m_d->curveStyleWidth = width;
}

void CommonRenderStyle::SetShaderType(const ShadingModelType& type)
{
    m_d->shaderType = type;
}

void CommonRenderStyle::SetPointStyleMarker(const PointStyleMarkerTypeEnum& marker)
{
    m_d->pointStyleMarker = marker;
}

void CommonRenderStyle::SetCurveStyleFont(const CurveStyleFontTypeEnum& font)
{
    m_d->curveStyleFont = font;
}

// Callable on a const style, which is why its field is mutable. A const reference to a style
// therefore does not guarantee that CurveStyleFillArea keeps giving the same answer, and code that
// caches the answer must allow for that.
void CommonRenderStyle::SetCurveStyleFillArea(const CurveStyleFillTypeEnum& fill) const
{
    m_d->curveStyleFillArea = fill;
}

}  // namespace Zel
