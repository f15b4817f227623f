/*
 * Gives each texture query a default that returns kIsValueSpecified_No and writes nothing, so a
 * producer overrides just what its source knows. A consumer has to test the answer before it reads
 * an out-parameter, because after a No the variable still holds whatever the caller put there.
 * Visitor dispatch is defined once, on the base texture, and the decal class inherits it.
 */
#include "zel/model/IMaterialTexture.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IMaterialTexture::~IMaterialTexture() = default;

void IMaterialTexture::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        // The static type of this selects the IMaterialTexture overload. A decal arrives through
        // the same call, so a visitor that wants its transparency has to find the derived type
        // with a dynamic_cast.
        visitor->Visit(this);
    }
}

IsValueSpecifiedEnum IMaterialTexture::TextureType(MaterialTextureTypeEnum&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialTexture::TextureFileReference(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialTexture::EmbeddedTextureImageSize(int32_t&) const
{
    return kIsValueSpecified_No;
}

// The buffer stays unwritten here, so a caller that allocated it beforehand must not read it after
// a No.
IsValueSpecifiedEnum IMaterialTexture::EmbeddedTextureImage(int32_t, char*) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialTexture::TextureImageType(ImageTypeEnum&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialTexture::TextureImageDimensions(int32_t&, int32_t&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialTexture::TextureCenter(double&, double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialTexture::TextureOffset(double&, double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialTexture::TextureScale(double&, double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialTexture::TextureSizeForScale(double&, double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialTexture::RotateAngle(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialTexture::ProjectionType(TextureProjectionTypeEnum&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialTexture::ProcedureU(TextureWrapEnum&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialTexture::RepeatU(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialTexture::ProcedureV(TextureWrapEnum&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialTexture::RepeatV(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialTexture::ProceduralName(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IDecalMaterialTexture::~IDecalMaterialTexture() = default;

// Asked separately from the inherited queries, since IMaterialTexture has no transparency of its
// own.
IsValueSpecifiedEnum IDecalMaterialTexture::Transparency(double&) const
{
    return kIsValueSpecified_No;
}

}  // namespace Zel
