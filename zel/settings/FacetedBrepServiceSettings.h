// How the faceted-B-rep service treats its input: into what source faceted
// B-reps are converted (the kernel's bodies by default), and whether meshes
// become faceted B-reps (off by default).
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

enum FacetedBrepConvertTypeEnum : int32_t {
    FacetedBrepConvertTypeEnum_ToKirm = 0,
    FacetedBrepConvertTypeEnum_ToMesh = 1,
    FacetedBrepConvertTypeEnum_ToFacetedBrep = 2,
};

struct FacetedBrepServiceSettingsImpl;

class ZEL_API FacetedBrepServiceSettings {
public:
    virtual ~FacetedBrepServiceSettings();

    FacetedBrepConvertTypeEnum SourceFacetedBrepConvertType();
    bool MeshToFacetedBrep() const;

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(FacetedBrepServiceSettings);
    // A copy of *other; throws GeneralException when other is null.
    explicit FacetedBrepServiceSettings(const FacetedBrepServiceSettings* other);

private:
    ZEL_SETTINGS_RECORD_MEMBER(FacetedBrepServiceSettingsImpl, EditableFacetedBrepServiceSettings);
};

class ZEL_API EditableFacetedBrepServiceSettings : public FacetedBrepServiceSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditableFacetedBrepServiceSettings);
    // A copy of *other; throws GeneralException when other is null.
    explicit EditableFacetedBrepServiceSettings(const FacetedBrepServiceSettings* other);
    ~EditableFacetedBrepServiceSettings() override;

    void SetSourceFacetedBrepConvertType(FacetedBrepConvertTypeEnum value);
    void SetMeshToFacetedBrep(bool value);
};

}  // namespace Zel
