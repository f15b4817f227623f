// The repairs applied to the solid-modeling kernel's bodies: fixing the
// orientation of surface loops and separating lumps that intersect. Both are
// off by default.
#pragma once

#include "zel/core/Export.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

struct AdvancedHealingSettingsImpl;

class ZEL_API AdvancedHealingSettings {
public:
    virtual ~AdvancedHealingSettings();

    bool FixSurfaceLoopOrientations() const;
    bool SeparateIntersectingLumps() const;

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(AdvancedHealingSettings);

private:
    ZEL_SETTINGS_RECORD_MEMBER(AdvancedHealingSettingsImpl, EditableAdvancedHealingSettings);
};

class ZEL_API EditableAdvancedHealingSettings : public AdvancedHealingSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditableAdvancedHealingSettings);
    ~EditableAdvancedHealingSettings() override;

    void SetFixSurfaceLoopOrientations(bool value);
    void SetSeparateIntersectingLumps(bool value);
};

}  // namespace Zel
