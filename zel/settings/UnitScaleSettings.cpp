/*
 * Implements the unit-scale settings over one record shared by base and twin. The target unit's
 * pair is written by hand because its setter filters its argument, which the generated setters do
 * not.
 */
#include "zel/settings/UnitScaleSettings.h"

#include "zel/settings/internal/UnitScaleSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(UnitScaleSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableUnitScaleSettings);

// The twin delegates to the base constructor, so the null check runs before any record is copied.
ZEL_DEFINE_SETTINGS_COPY_FROM_POINTER(UnitScaleSettings, EditableUnitScaleSettings)

ZEL_SETTINGS_ACCESSORS(UnitScaleSettings, EditableUnitScaleSettings, WantUnitScale, SetWantUnitScale, wantUnitScale)
ZEL_SETTINGS_ACCESSORS_NONCONST(UnitScaleSettings, EditableUnitScaleSettings, UnitScaleType, SetUnitScaleType,
                                scaleType)

UnitTypeEnum UnitScaleSettings::ConstantTargetUnit() { return m_d->constantTargetUnit; }

void EditableUnitScaleSettings::SetConstantTargetUnit(UnitTypeEnum unit)
{
    if (unit != kUnitType_Null) {
        m_d->constantTargetUnit = unit;
    }
}

}  // namespace Zel
