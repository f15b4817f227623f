// The shape of an area or environment light: a disk, a dome, a rectangle, a
// sphere or a directional source, each a kind of ILightShapeData, dispatched
// over its kind by LightShapeDataVisitor:
//
//   struct DomeTexture : LightShapeDataVisitor {
//       void Visit(IDomeLightData* dome) override { dome->TextureFile(file); }
//       UTF16String file;
//   };
//   DomeTexture visitor;
//   shape->AcceptVisitor(&visitor);
//
// A light's producer makes and owns its shape data; how a light hands it out
// is the producer's own. Optional queries answer 0 and leave their
// out-parameters untouched unless a producer's class says otherwise.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class LightShapeDataVisitor;
class UnitVector;

// The root of the light-shape kinds.
class ZEL_API ILightShapeData {
public:
    ILightShapeData() = default;
    ILightShapeData(const ILightShapeData&) = default;
    ILightShapeData& operator=(const ILightShapeData&) = default;
    virtual ~ILightShapeData();

    // Calls the visitor's Visit overload of this shape's kind; a null visitor
    // is ignored. A shape class of a producer's own that derives directly
    // from ILightShapeData calls Visit(ILightShapeData*).
    virtual void AcceptVisitor(LightShapeDataVisitor* visitor) = 0;
};

class ZEL_API IDiskLightData : public ILightShapeData {
public:
    IDiskLightData() = default;
    IDiskLightData(const IDiskLightData&) = default;
    IDiskLightData& operator=(const IDiskLightData&) = default;
    ~IDiskLightData() override;

    // Calls visitor->Visit(IDiskLightData*).
    void AcceptVisitor(LightShapeDataVisitor* visitor) override;

    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
};

// An environment dome, optionally textured with an image file.
class ZEL_API IDomeLightData : public ILightShapeData {
public:
    // The layout of the dome's texture image. Its values are the producer's.
    enum DomeTextureFormatEnum : int32_t {};

    IDomeLightData() = default;
    IDomeLightData(const IDomeLightData&) = default;
    IDomeLightData& operator=(const IDomeLightData&) = default;
    ~IDomeLightData() override;

    // Calls visitor->Visit(IDomeLightData*).
    void AcceptVisitor(LightShapeDataVisitor* visitor) override;

    // The path of the texture image.
    virtual IsValueSpecifiedEnum TextureFile(UTF16String& file) const;
    // 0 unless a producer says otherwise.
    virtual DomeTextureFormatEnum TextureFormat() const;
    virtual IsValueSpecifiedEnum GuideRadius(double& radius) const;
};

class ZEL_API IRectLightData : public ILightShapeData {
public:
    IRectLightData() = default;
    IRectLightData(const IRectLightData&) = default;
    IRectLightData& operator=(const IRectLightData&) = default;
    ~IRectLightData() override;

    // Calls visitor->Visit(IRectLightData*).
    void AcceptVisitor(LightShapeDataVisitor* visitor) override;

    virtual void Reserved1() = 0;
    virtual IsValueSpecifiedEnum Direction(UnitVector& direction) const;
    // The path of the image that textures the rectangle.
    virtual IsValueSpecifiedEnum TextureFile(UTF16String& file) const;
};

class ZEL_API ISphereLightData : public ILightShapeData {
public:
    ISphereLightData() = default;
    ISphereLightData(const ISphereLightData&) = default;
    ISphereLightData& operator=(const ISphereLightData&) = default;
    ~ISphereLightData() override;

    // Calls visitor->Visit(ISphereLightData*).
    void AcceptVisitor(LightShapeDataVisitor* visitor) override;

    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
};

// A distant source: its direction and the angle that the source spans, in the
// producer's unit.
class ZEL_API IDirectionalLightData : public ILightShapeData {
public:
    IDirectionalLightData() = default;
    IDirectionalLightData(const IDirectionalLightData&) = default;
    IDirectionalLightData& operator=(const IDirectionalLightData&) = default;
    ~IDirectionalLightData() override;

    // Calls visitor->Visit(IDirectionalLightData*).
    void AcceptVisitor(LightShapeDataVisitor* visitor) override;

    virtual IsValueSpecifiedEnum Direction(UnitVector& direction) const;
    virtual IsValueSpecifiedEnum Angle(double& angle) const;
};

// The visitor over the light-shape kinds. Every Visit does nothing; a visitor
// overrides the overloads it needs.
class ZEL_API LightShapeDataVisitor {
public:
    LightShapeDataVisitor() = default;
    LightShapeDataVisitor(const LightShapeDataVisitor&) = default;
    LightShapeDataVisitor& operator=(const LightShapeDataVisitor&) = default;
    virtual ~LightShapeDataVisitor();

    virtual void Visit(IDiskLightData* data);
    virtual void Visit(ISphereLightData* data);
    virtual void Visit(IRectLightData* data);
    virtual void Visit(IDomeLightData* data);
    virtual void Visit(IDirectionalLightData* data);
    // For shape classes of a producer's own that derive directly from
    // ILightShapeData.
    virtual void Visit(ILightShapeData* data);
};

}  // namespace Zel
