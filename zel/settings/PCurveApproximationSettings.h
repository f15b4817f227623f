// Whether the parameter-space curves of faces are fitted to the source's
// tolerance rather than to the kernel's (off by default).
//
// Unlike the other read-only settings classes it can be made with its
// defaults directly; its copies and assignments are still reserved to its
// twin.
#pragma once

#include "zel/core/Export.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

struct PCurveApproximationSettingsImpl;

class ZEL_API PCurveApproximationSettings {
public:
    PCurveApproximationSettings();
    virtual ~PCurveApproximationSettings();

    bool FitPCurvesToSourceTolerance() const;

protected:
    PCurveApproximationSettings(const PCurveApproximationSettings& other);
    PCurveApproximationSettings(PCurveApproximationSettings&& other) noexcept;
    PCurveApproximationSettings& operator=(const PCurveApproximationSettings& other);
    PCurveApproximationSettings& operator=(PCurveApproximationSettings&& other) noexcept;

private:
    ZEL_SETTINGS_RECORD_MEMBER(PCurveApproximationSettingsImpl, EditablePCurveApproximationSettings);
};

class ZEL_API EditablePCurveApproximationSettings : public PCurveApproximationSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditablePCurveApproximationSettings);
    ~EditablePCurveApproximationSettings() override;

    void SetFitPCurvesToSourceTolerance(bool value);
};

}  // namespace Zel
