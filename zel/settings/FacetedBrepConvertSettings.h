// Into what the faceted B-reps of a source are converted (the kernel's
// bodies by default), and from how many faces on.
//
//   EditableFacetedBrepConvertSettings convert;
//   uint64_t faces = 0;
//   convert.FacetedBrepFaceCountThreshold(faces);   // kIsValueSpecified_No
//   convert.SetFacetedBrepFaceCountThreshold(0);
//   convert.FacetedBrepFaceCountThreshold(faces);   // kIsValueSpecified_Yes, 0
//
// Once given, a face-count threshold stays given: 0 is a threshold like any
// other.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

struct FacetedBrepConvertSettingsImpl;

class ZEL_API FacetedBrepConvertSettings {
public:
    // Nested: PolygonMeshToBRepConversionSettings uses the same value names
    // with other numbers.
    enum FacetedBrepConvertOptionEnum : int32_t {
        kToKirm = 0,
        kToBrep = 1,
        kToFacetedBrep = 2,
        kToMesh = 3,
    };

    virtual ~FacetedBrepConvertSettings();

    FacetedBrepConvertOptionEnum SourceFacetedBrepConvertOption();
    IsValueSpecifiedEnum FacetedBrepFaceCountThreshold(uint64_t& threshold);

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(FacetedBrepConvertSettings);
    // A copy of *other, the threshold's presence included; throws
    // GeneralException when other is null.
    explicit FacetedBrepConvertSettings(const FacetedBrepConvertSettings* other);

private:
    ZEL_SETTINGS_RECORD_MEMBER(FacetedBrepConvertSettingsImpl, EditableFacetedBrepConvertSettings);
};

class ZEL_API EditableFacetedBrepConvertSettings : public FacetedBrepConvertSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditableFacetedBrepConvertSettings);
    // A copy of *other, the threshold's presence included; throws
    // GeneralException when other is null.
    explicit EditableFacetedBrepConvertSettings(const FacetedBrepConvertSettings* other);
    ~EditableFacetedBrepConvertSettings() override;

    void SetSourceFacetedBrepConvertOption(FacetedBrepConvertOptionEnum value);
    void SetFacetedBrepFaceCountThreshold(uint64_t threshold);
};

}  // namespace Zel
