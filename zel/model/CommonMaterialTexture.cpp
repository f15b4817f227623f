/*
 * Keeps a material texture's values in one record behind m_d, which the setters write and the
 * queries read back. Presence follows the field: the type has no absent state, the file reference
 * is judged by its text, and the pairs and the angle sit in a std::optional. Nothing is checked or
 * converted on the way in, and no setter touches another setter's field.
 */
#include "zel/model/CommonMaterialTexture.h"

#include <optional>
#include <utility>

#include "zel/core/internal/OptionalAnswer.h"

namespace Zel {

namespace {

using Pair = std::pair<double, double>;

// Leaves both outputs untouched when nothing is stored, so a caller's defaults survive. Presence
// is the optional's, not the values': a stored pair of 0.0 and 0.0 still answers yes.
IsValueSpecifiedEnum AnswerPair(const std::optional<Pair>& stored, double& first, double& second)
{
    if (!stored) {
        return kIsValueSpecified_No;
    }
    first = stored->first;
    second = stored->second;
    return kIsValueSpecified_Yes;
}

}  // namespace

struct CommonMaterialTexture::Record {
    UTF8String id;
    UTF16String label;
    UTF16String fileReference;
    std::optional<Pair> scale;
    std::optional<double> rotateAngle;
    std::optional<Pair> offset;
    std::optional<Pair> sizeForScale;
    // The braces zero the type; without them TextureType, which tests nothing, would report an
    // indeterminate value.
    MaterialTextureTypeEnum type{};
};

// The special members are defaulted here rather than in the header, because Record is complete
// only in this file.
CommonMaterialTexture::CommonMaterialTexture() = default;

// The body writes through m_d at once, so its default construction must already have made a
// record.
CommonMaterialTexture::CommonMaterialTexture(const UTF8String& id, const UTF16String& label)
{
    m_d->id = id;
    m_d->label = label;
}

CommonMaterialTexture::CommonMaterialTexture(const CommonMaterialTexture& other) = default;

CommonMaterialTexture& CommonMaterialTexture::operator=(const CommonMaterialTexture& other) = default;

CommonMaterialTexture::~CommonMaterialTexture() = default;

UTF8String CommonMaterialTexture::Id() const
{
    return m_d->id;
}

UTF16String CommonMaterialTexture::Label() const
{
    return m_d->label;
}

IsValueSpecifiedEnum CommonMaterialTexture::TextureType(MaterialTextureTypeEnum& type) const
{
    type = m_d->type;
    return kIsValueSpecified_Yes;
}

IsValueSpecifiedEnum CommonMaterialTexture::TextureFileReference(UTF16String& path) const
{
    return internal::AnswerText(m_d->fileReference, path);
}

IsValueSpecifiedEnum CommonMaterialTexture::TextureOffset(double& first, double& second) const
{
    return AnswerPair(m_d->offset, first, second);
}

IsValueSpecifiedEnum CommonMaterialTexture::TextureScale(double& first, double& second) const
{
    return AnswerPair(m_d->scale, first, second);
}

IsValueSpecifiedEnum CommonMaterialTexture::TextureSizeForScale(double& first, double& second) const
{
    return AnswerPair(m_d->sizeForScale, first, second);
}

IsValueSpecifiedEnum CommonMaterialTexture::RotateAngle(double& angle) const
{
    return internal::Answer(m_d->rotateAngle, angle);
}

void CommonMaterialTexture::SetId(const UTF8String& id)
{
    m_d->id = id;
}

void CommonMaterialTexture::SetLabel(const UTF16String& label)
{
    m_d->label = label;
}

void CommonMaterialTexture::SetTextureFileReference(const UTF16String& path)
{
    m_d->fileReference = path;
}

void CommonMaterialTexture::SetTextureScale(double first, double second)
{
    m_d->scale = Pair(first, second);
}

void CommonMaterialTexture::SetTextureOffSet(double first, double second)
{
    m_d->offset = Pair(first, second);
}

void CommonMaterialTexture::SetTextureSizeForScale(double first, double second)
{
    m_d->sizeForScale = Pair(first, second);
}

void CommonMaterialTexture::SetRotateAngle(double angle)
{
    m_d->rotateAngle = angle;
}

void CommonMaterialTexture::SetTextureType(MaterialTextureTypeEnum type)
{
    m_d->type = type;
}

}  // namespace Zel
