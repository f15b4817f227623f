// A ready-made material texture: a value that a producer fills with setters
// when its source has no texture object of its own to wrap.
//
//   CommonMaterialTexture texture("tex-brick", u"Brick");
//   texture.SetTextureFileReference(u"textures/brick.png");
//   texture.SetTextureScale(2.0, 0.5);        // TextureScale: 2.0 then 0.5
//   texture.SetTextureOffSet(0.1, 0.0);
//
// The texture type is always reported (0 until set). The file reference is
// not specified while it is empty; the angle and each pair are absent until
// set, a pair only as a whole. The queries the class has no setter for keep
// the IMaterialTexture answer 0. Copies are deep and independent.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/model/IMaterialTexture.h"

namespace Zel {

class ZEL_API CommonMaterialTexture : public IMaterialTexture {
public:
    // Empty id, label and file reference; texture type 0; nothing else set.
    CommonMaterialTexture();
    CommonMaterialTexture(const UTF8String& id, const UTF16String& label);
    CommonMaterialTexture(const CommonMaterialTexture& other);
    CommonMaterialTexture& operator=(const CommonMaterialTexture& other);
    ~CommonMaterialTexture() override;

    UTF8String Id() const override;
    UTF16String Label() const override;

    // Always 1 with the stored type.
    IsValueSpecifiedEnum TextureType(MaterialTextureTypeEnum& type) const override;
    IsValueSpecifiedEnum TextureFileReference(UTF16String& path) const override;
    IsValueSpecifiedEnum TextureOffset(double& first, double& second) const override;
    IsValueSpecifiedEnum TextureScale(double& first, double& second) const override;
    IsValueSpecifiedEnum TextureSizeForScale(double& first, double& second) const override;
    IsValueSpecifiedEnum RotateAngle(double& angle) const override;

    void SetId(const UTF8String& id);
    void SetLabel(const UTF16String& label);
    // An empty text makes the reference not specified again.
    void SetTextureFileReference(const UTF16String& path);
    void SetTextureScale(double first, double second);
    // Spelled with a capital S, unlike the query TextureOffset.
    void SetTextureOffSet(double first, double second);
    void SetTextureSizeForScale(double first, double second);
    void SetRotateAngle(double angle);
    void SetTextureType(MaterialTextureTypeEnum type);

    struct Record;

private:
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
