// The structure data of a material: how it is built up, as pieces with
// fractions (a mixture), as layers with thicknesses and offsets (a wall or
// slab build-up), as profiles, or as a set of one of these. Each is a kind of
// IMaterialData, dispatched over its kind by MaterialDataVisitor:
//
//   struct LayerThicknesses : MaterialDataVisitor {
//       void Visit(IMaterialLayerData* layer) override { total += layer->LayerThickness(); }
//       double total = 0.0;
//   };
//   const IMaterialData* data = nullptr;
//   if (material->MaterialData(data) == kIsValueSpecified_Yes && data != nullptr) {
//       const_cast<IMaterialData*>(data)->AcceptVisitor(&visitor);
//   }
//
// Material(id) names another IMaterial by its id. Lengths are in the unit that
// the data's length-unit query gives (0: no unit given). Optional queries
// answer 0 and leave their out-parameters untouched unless a producer's class
// says otherwise. Data handed out through a pointer stays owned by whoever
// hands it out. Only derived classes make data objects.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/UnitTypeEnum.h"

namespace Zel {

class MaterialDataVisitor;
class UnitVector;

// The root of the material-data kinds.
class ZEL_API IMaterialData {
public:
    virtual ~IMaterialData();

    virtual UTF16String Name() const = 0;
    virtual IsValueSpecifiedEnum Description(UTF16String& description) const;
    // Calls the visitor's Visit overload of this data's kind; a null visitor
    // is ignored. A data class of a producer's own that derives directly from
    // IMaterialData calls Visit(IMaterialData*).
    virtual void AcceptVisitor(MaterialDataVisitor* visitor) = 0;

protected:
    IMaterialData() = default;
    IMaterialData(const IMaterialData&) = default;
    IMaterialData& operator=(const IMaterialData&) = default;
};

// A share of a material in a mixture.
class ZEL_API IMaterialPieceData : public IMaterialData {
public:
    ~IMaterialPieceData() override;

    // Calls visitor->Visit(IMaterialPieceData*).
    void AcceptVisitor(MaterialDataVisitor* visitor) override;

    // The id of the piece's material.
    virtual IsValueSpecifiedEnum Material(UTF8String& materialId) const;
    virtual void Reserved1() = 0;
    virtual IsValueSpecifiedEnum Fraction(double& fraction) const;
    virtual IsValueSpecifiedEnum Category(UTF16String& category) const;

protected:
    IMaterialPieceData() = default;
    IMaterialPieceData(const IMaterialPieceData&) = default;
    IMaterialPieceData& operator=(const IMaterialPieceData&) = default;
};

// One layer of a build-up.
class ZEL_API IMaterialLayerData : public IMaterialData {
public:
    ~IMaterialLayerData() override;

    // Calls visitor->Visit(IMaterialLayerData*).
    void AcceptVisitor(MaterialDataVisitor* visitor) override;

    // The id of the layer's material.
    virtual IsValueSpecifiedEnum Material(UTF8String& materialId) const;
    virtual double LayerThickness() const = 0;
    virtual IsValueSpecifiedEnum OffsetDir(UnitVector& direction) const;
    virtual IsValueSpecifiedEnum StartOffset(double& offset) const;
    virtual IsValueSpecifiedEnum EndOffset(double& offset) const;
    virtual UnitTypeEnum LayerThicknessLengthUnit() const;
    virtual IsValueSpecifiedEnum IsVentilated(bool& ventilated) const;
    virtual IsValueSpecifiedEnum Priority(uint64_t& priority) const;
    virtual IsValueSpecifiedEnum Category(UTF16String& category) const;

protected:
    IMaterialLayerData() = default;
    IMaterialLayerData(const IMaterialLayerData&) = default;
    IMaterialLayerData& operator=(const IMaterialLayerData&) = default;
};

// A material assigned to a profile.
class ZEL_API IMaterialProfileData : public IMaterialData {
public:
    ~IMaterialProfileData() override;

    // Calls visitor->Visit(IMaterialProfileData*).
    void AcceptVisitor(MaterialDataVisitor* visitor) override;

    // The id of the profile's material.
    virtual IsValueSpecifiedEnum Material(UTF8String& materialId) const;
    virtual void Reserved1() = 0;
    virtual UnitTypeEnum ProfileLengthUnit() const;
    virtual IsValueSpecifiedEnum Priority(uint64_t& priority) const;
    virtual IsValueSpecifiedEnum Category(UTF16String& category) const;
    virtual IsValueSpecifiedEnum StartOffset(double& offset) const;
    virtual IsValueSpecifiedEnum EndOffset(double& offset) const;

protected:
    IMaterialProfileData() = default;
    IMaterialProfileData(const IMaterialProfileData&) = default;
    IMaterialProfileData& operator=(const IMaterialProfileData&) = default;
};

// The pieces of a mixture. MaterialAt takes an index from 0 to
// MaterialCount() - 1; the members stay owned by the set.
class ZEL_API IMaterialPieceSetData : public IMaterialData {
public:
    ~IMaterialPieceSetData() override;

    // Calls visitor->Visit(IMaterialPieceSetData*).
    void AcceptVisitor(MaterialDataVisitor* visitor) override;

    virtual uint64_t MaterialCount() const = 0;
    virtual const IMaterialPieceData* MaterialAt(uint64_t index) const;

protected:
    IMaterialPieceSetData() = default;
    IMaterialPieceSetData(const IMaterialPieceSetData&) = default;
    IMaterialPieceSetData& operator=(const IMaterialPieceSetData&) = default;
};

// The layers of a build-up, and their total thickness.
class ZEL_API IMaterialLayerSetData : public IMaterialData {
public:
    ~IMaterialLayerSetData() override;

    // Calls visitor->Visit(IMaterialLayerSetData*).
    void AcceptVisitor(MaterialDataVisitor* visitor) override;

    virtual uint64_t MaterialCount() const = 0;
    virtual const IMaterialLayerData* MaterialAt(uint64_t index) const;
    // In LayerTotalThicknessLengthUnit().
    virtual double LayerTotalThickness() const = 0;
    virtual UnitTypeEnum LayerTotalThicknessLengthUnit() const;

protected:
    IMaterialLayerSetData() = default;
    IMaterialLayerSetData(const IMaterialLayerSetData&) = default;
    IMaterialLayerSetData& operator=(const IMaterialLayerSetData&) = default;
};

// The profiles of a material.
class ZEL_API IMaterialProfileSetData : public IMaterialData {
public:
    ~IMaterialProfileSetData() override;

    // Calls visitor->Visit(IMaterialProfileSetData*).
    void AcceptVisitor(MaterialDataVisitor* visitor) override;

    virtual uint64_t MaterialCount() const = 0;
    virtual const IMaterialProfileData* MaterialAt(uint64_t index) const;
    virtual void Reserved1() = 0;
    virtual UnitTypeEnum ProfileLengthUnit() const;

protected:
    IMaterialProfileSetData() = default;
    IMaterialProfileSetData(const IMaterialProfileSetData&) = default;
    IMaterialProfileSetData& operator=(const IMaterialProfileSetData&) = default;
};

// The visitor over the material-data kinds. Every Visit does nothing; a
// visitor overrides the overloads it needs.
class ZEL_API MaterialDataVisitor {
public:
    MaterialDataVisitor() = default;
    MaterialDataVisitor(const MaterialDataVisitor&) = default;
    MaterialDataVisitor& operator=(const MaterialDataVisitor&) = default;
    virtual ~MaterialDataVisitor();

    virtual void Visit(IMaterialProfileSetData* data);
    virtual void Visit(IMaterialLayerSetData* data);
    virtual void Visit(IMaterialPieceSetData* data);
    virtual void Visit(IMaterialProfileData* data);
    virtual void Visit(IMaterialLayerData* data);
    virtual void Visit(IMaterialPieceData* data);
    // For data classes of a producer's own that derive directly from
    // IMaterialData.
    virtual void Visit(IMaterialData* data);
};

}  // namespace Zel
