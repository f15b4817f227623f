// Whether and how lengths are scaled: to one constant target unit, to the
// display unit of the root, or to each component's display unit. By default
// no scaling is wanted, the type is the root's display unit and the
// constant target unit is the centimetre.
//
//   EditableUnitScaleSettings scale;
//   scale.SetWantUnitScale(true);
//   scale.SetUnitScaleType(kConstantUnit);
//   scale.SetConstantTargetUnit(kUnitType_Millimeter);
//   scale.SetConstantTargetUnit(kUnitType_Null);   // ignored: still millimetres
//
// The getters are virtual: the modeling-service settings answer their
// unit-scale queries through them, so a derived class that overrides them is
// answered with its own values there. Copies (the constructor from a pointer
// among them) copy the stored values, not the overridden answers.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/geometry/UnitTypeEnum.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

enum UnitScaleTypeEnum : int32_t {
    // Scale to the constant target unit.
    kConstantUnit = 1,
    // Scale to the display unit of the root.
    kRootDisplayUnit = 2,
    // Scale to each component's display unit.
    kComponentDisplayUnit = 3,
};

struct UnitScaleSettingsImpl;

class ZEL_API UnitScaleSettings {
public:
    virtual ~UnitScaleSettings();

    virtual bool WantUnitScale() const;
    virtual UnitScaleTypeEnum UnitScaleType();
    virtual UnitTypeEnum ConstantTargetUnit();

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(UnitScaleSettings);
    // A copy of *other's stored values; throws GeneralException when other is
    // null.
    explicit UnitScaleSettings(const UnitScaleSettings* other);

private:
    ZEL_SETTINGS_RECORD_MEMBER(UnitScaleSettingsImpl, EditableUnitScaleSettings);
};

class ZEL_API EditableUnitScaleSettings : public UnitScaleSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditableUnitScaleSettings);
    // A copy of *other's stored values; throws GeneralException when other is
    // null.
    explicit EditableUnitScaleSettings(const UnitScaleSettings* other);
    ~EditableUnitScaleSettings() override;

    void SetWantUnitScale(bool value);
    void SetUnitScaleType(UnitScaleTypeEnum value);
    // Stores any unit but kUnitType_Null, which leaves the target unit as it
    // was: scaling to no unit has no meaning.
    void SetConstantTargetUnit(UnitTypeEnum unit);
};

}  // namespace Zel
