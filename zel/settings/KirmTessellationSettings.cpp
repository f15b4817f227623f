/*
 * Serves the tessellation options from one record behind m_d, read by the base class and written
 * by its editable subclass. Single values go through the shared accessor macro. The surface
 * tolerance, maximum edge length and curve tolerance are each kept as a number plus a flag: the
 * setter stores both parts and the getter returns the number while overwriting the caller's
 * isRelative, so neither part is read or changed alone.
 */
#include "zel/settings/KirmTessellationSettings.h"

#include "zel/settings/internal/KirmTessellationSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(KirmTessellationSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableKirmTessellationSettings);

// Binds the shared macro to this pair of classes for the options that consist of one value.
#define ZEL_ACCESSORS(Getter, Setter, member) \
    ZEL_SETTINGS_ACCESSORS(KirmTessellationSettings, EditableKirmTessellationSettings, Getter, Setter, member)

// NormalTolerance and GridAspectRatio are numbers without a relative flag, which is why they stand
// here. Readers have to test them for -1.0 before calculating with them.
ZEL_ACCESSORS(QuadDominant, SetQuadDominant, quadDominant)
ZEL_ACCESSORS(NormalTolerance, SetNormalTolerance, normalTolerance)
ZEL_ACCESSORS(GridAspectRatio, SetGridAspectRatio, gridAspectRatio)
ZEL_ACCESSORS(FaceMeshSegment, SetFaceMeshSegment, faceMeshSegment)
ZEL_ACCESSORS(EdgeSegment, SetEdgeSegment, edgeSegment)
ZEL_ACCESSORS(TessellateKirmCurves, SetTessellateKirmCurves, tessellateKirmCurves)
ZEL_ACCESSORS(Smoothing, SetSmoothing, smoothing)
ZEL_ACCESSORS(UseZelBrep, SetUseZelBrep, useZelBrep)

#undef ZEL_ACCESSORS

// A value and the flag that makes it relative, read and written together.
#define ZEL_RELATIVE_VALUE(Getter, Setter, member, relative)                                          \
    double KirmTessellationSettings::Getter(bool& isRelative) const                                  \
    {                                                                                                 \
        isRelative = m_d->relative;                                                                   \
        return m_d->member;                                                                           \
    }                                                                                                 \
    void EditableKirmTessellationSettings::Setter(double value, bool isRelative)                     \
    {                                                                                                 \
        m_d->member = value;                                                                          \
        m_d->relative = isRelative;                                                                   \
    }

ZEL_RELATIVE_VALUE(SurfaceTolerance, SetSurfaceTolerance, surfaceTolerance, surfaceToleranceIsRelative)
ZEL_RELATIVE_VALUE(MaxEdgeLength, SetMaxEdgeLength, maxEdgeLength, maxEdgeLengthIsRelative)
ZEL_RELATIVE_VALUE(CurveTolerance, SetCurveTolerance, curveTolerance, curveToleranceIsRelative)

#undef ZEL_RELATIVE_VALUE

}  // namespace Zel
