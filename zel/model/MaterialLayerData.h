// A snapshot of one layer of a material build-up: a copy of what another
// IMaterialLayerData answered when the snapshot was made, independent of it
// afterwards.
//
//   MaterialLayerData copy(producerLayer);   // producerLayer may go now
//   double thickness = copy.LayerThickness();
//
// Texts count as not specified while they are empty: a description, material
// id or category that the source wrote is kept even when it answered 0, and
// an empty one is answered 0 even when the source answered 1. The other
// optional values are kept only when the source answered 1.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/UnitTypeEnum.h"
#include "zel/model/IMaterialData.h"

namespace Zel {

class ZEL_API MaterialLayerData : public IMaterialLayerData {
public:
    // A null source gives an empty name, thickness 0.0, unit 0 and nothing
    // specified.
    explicit MaterialLayerData(const IMaterialLayerData* source);
    MaterialLayerData(const MaterialLayerData&) = delete;
    MaterialLayerData& operator=(const MaterialLayerData&) = delete;
    ~MaterialLayerData() override;

    UTF16String Name() const override;
    IsValueSpecifiedEnum Description(UTF16String& description) const override;
    IsValueSpecifiedEnum Material(UTF8String& materialId) const override;
    double LayerThickness() const override;
    IsValueSpecifiedEnum OffsetDir(UnitVector& direction) const override;
    IsValueSpecifiedEnum StartOffset(double& offset) const override;
    IsValueSpecifiedEnum EndOffset(double& offset) const override;
    UnitTypeEnum LayerThicknessLengthUnit() const override;
    IsValueSpecifiedEnum IsVentilated(bool& ventilated) const override;
    IsValueSpecifiedEnum Priority(uint64_t& priority) const override;
    IsValueSpecifiedEnum Category(UTF16String& category) const override;

    struct Record;

private:
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
