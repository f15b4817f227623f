// A material texture: how an image or a procedural texture is placed on a
// surface (file or embedded image, centre, offset, scale, rotation,
// projection and wrapping).
//
// Every query answers 0 (not specified) and leaves its out-parameters as they
// were unless the producer overrides it. The pairs of doubles are written
// first component first and are specified only as a whole.
//
// IDecalMaterialTexture, a texture placed as a decal, adds its transparency
// and is visited as an IMaterialTexture.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/model/IObject.h"

namespace Zel {

class ZEL_API IMaterialTexture : public IObject {
public:
    // The values of these enumerations are the producer's; the library only
    // carries them from producer to consumer.
    enum MaterialTextureTypeEnum : int32_t {};
    enum ImageTypeEnum : int32_t {};
    enum TextureProjectionTypeEnum : int32_t {};
    enum TextureWrapEnum : int32_t {};

    IMaterialTexture() = default;
    IMaterialTexture(const IMaterialTexture&) = default;
    IMaterialTexture& operator=(const IMaterialTexture&) = default;
    ~IMaterialTexture() override;

    // Calls visitor->Visit(IMaterialTexture*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual IsValueSpecifiedEnum TextureType(MaterialTextureTypeEnum& type) const;
    // The path of the texture image.
    virtual IsValueSpecifiedEnum TextureFileReference(UTF16String& path) const;
    // The size in bytes of an image carried inside the source.
    virtual IsValueSpecifiedEnum EmbeddedTextureImageSize(int32_t& size) const;
    // Copies the embedded image into the caller's buffer of size bytes, the
    // size that EmbeddedTextureImageSize answered.
    virtual IsValueSpecifiedEnum EmbeddedTextureImage(int32_t size, char* buffer) const;
    virtual IsValueSpecifiedEnum TextureImageType(ImageTypeEnum& type) const;
    virtual IsValueSpecifiedEnum TextureImageDimensions(int32_t& first, int32_t& second) const;
    virtual IsValueSpecifiedEnum TextureCenter(double& u, double& v) const;
    virtual IsValueSpecifiedEnum TextureOffset(double& u, double& v) const;
    virtual IsValueSpecifiedEnum TextureScale(double& u, double& v) const;
    virtual IsValueSpecifiedEnum TextureSizeForScale(double& u, double& v) const;
    virtual IsValueSpecifiedEnum RotateAngle(double& angle) const;
    virtual IsValueSpecifiedEnum ProjectionType(TextureProjectionTypeEnum& type) const;
    virtual IsValueSpecifiedEnum ProcedureU(TextureWrapEnum& wrap) const;
    virtual IsValueSpecifiedEnum RepeatU(double& repeat) const;
    virtual IsValueSpecifiedEnum ProcedureV(TextureWrapEnum& wrap) const;
    virtual IsValueSpecifiedEnum RepeatV(double& repeat) const;
    // The name of a procedural texture.
    virtual IsValueSpecifiedEnum ProceduralName(UTF16String& name) const;
};

class ZEL_API IDecalMaterialTexture : public IMaterialTexture {
public:
    IDecalMaterialTexture() = default;
    IDecalMaterialTexture(const IDecalMaterialTexture&) = default;
    IDecalMaterialTexture& operator=(const IDecalMaterialTexture&) = default;
    ~IDecalMaterialTexture() override;

    virtual IsValueSpecifiedEnum Transparency(double& transparency) const;
};

}  // namespace Zel
