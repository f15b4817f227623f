// How loose surfaces are stitched into bodies: the gap tolerance, whether
// surfaces of different styles, layers, groups or geometric sets are kept
// apart, and whether the unstitched B-reps are kept beside the result. By
// default the tolerance is 0.1 and everything is stitched together and
// replaced.
#pragma once

#include "zel/core/Export.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

struct StitchSettingsImpl;

class ZEL_API StitchSettings {
public:
    virtual ~StitchSettings();

    double Tolerance() const;
    bool SeparateSurfacesByStyle() const;
    bool SeparateSurfacesByLayer() const;
    bool SeparateSurfacesByGroup() const;
    bool SeparateSurfacesByGeometricSet() const;
    bool RetainOriginalBrepsAfterStitch() const;

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(StitchSettings);

private:
    ZEL_SETTINGS_RECORD_MEMBER(StitchSettingsImpl, EditableStitchSettings);
};

class ZEL_API EditableStitchSettings : public StitchSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditableStitchSettings);
    ~EditableStitchSettings() override;

    void SetTolerance(double value);
    void SetSeparateSurfacesByStyle(bool value);
    void SetSeparateSurfacesByLayer(bool value);
    void SetSeparateSurfacesByGroup(bool value);
    void SetSeparateSurfacesByGeometricSet(bool value);
    void SetRetainOriginalBrepsAfterStitch(bool value);
};

}  // namespace Zel
