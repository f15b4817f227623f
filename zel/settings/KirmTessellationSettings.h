// How the solid-modeling kernel tessellates bodies and curves: the surface,
// normal and curve tolerances, the maximum edge length and grid aspect ratio,
// and the shape of the result.
//
// Three tolerances come with a flag that makes the value relative rather
// than absolute; the getter answers the value and writes the flag, the
// setter takes both:
//
//   EditableKirmTessellationSettings tessellation;
//   tessellation.SetSurfaceTolerance(0.5, true);
//   bool relative = false;
//   tessellation.SurfaceTolerance(relative);       // 0.5, relative is true
//
// A tolerance, length or ratio of -1.0 (the default) is not given.
#pragma once

#include "zel/core/Export.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

struct KirmTessellationSettingsImpl;

class ZEL_API KirmTessellationSettings {
public:
    virtual ~KirmTessellationSettings();

    bool QuadDominant() const;
    double SurfaceTolerance(bool& isRelative) const;
    double NormalTolerance() const;
    double MaxEdgeLength(bool& isRelative) const;
    double GridAspectRatio() const;
    bool FaceMeshSegment() const;
    bool EdgeSegment() const;
    bool TessellateKirmCurves() const;
    double CurveTolerance(bool& isRelative) const;
    bool Smoothing() const;
    bool UseZelBrep() const;

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(KirmTessellationSettings);

private:
    ZEL_SETTINGS_RECORD_MEMBER(KirmTessellationSettingsImpl, EditableKirmTessellationSettings);
};

class ZEL_API EditableKirmTessellationSettings : public KirmTessellationSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditableKirmTessellationSettings);
    ~EditableKirmTessellationSettings() override;

    void SetQuadDominant(bool value);
    void SetSurfaceTolerance(double value, bool isRelative);
    void SetNormalTolerance(double value);
    void SetMaxEdgeLength(double value, bool isRelative);
    void SetGridAspectRatio(double value);
    void SetFaceMeshSegment(bool value);
    void SetEdgeSegment(bool value);
    void SetTessellateKirmCurves(bool value);
    void SetCurveTolerance(double value, bool isRelative);
    void SetSmoothing(bool value);
    void SetUseZelBrep(bool value);
};

}  // namespace Zel
