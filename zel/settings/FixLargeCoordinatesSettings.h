// Moving geometry that lies far from the origin near it: the offset a
// producer suggests, the offset that was actually applied, and whether large
// coordinates are fixed globally and locally or only locally.
//
//   EditableFixLargeCoordinatesSettings fix;
//   fix.SetSuggestedOffset(Vector(-1e6, 0.0, 0.0), kUnitType_Meter);
//   Vector offset;
//   UnitTypeEnum unit;
//   fix.SuggestedOffset(offset, unit);             // kIsValueSpecified_Yes
//
// An offset that is zero within 1e-13 counts as none: its query answers
// kIsValueSpecified_No and leaves both out-parameters as they were, whatever
// unit is stored. The applied offset is written only through the
// FixLargeCoordinatesAppliedOffsetMixIn interface of the editable twin, by
// the component that applies it; the read-only class does not answer it.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/geometry/UnitTypeEnum.h"
// The editable twin implements the mix-in, so its declaration is needed here.
#include "zel/settings/FixLargeCoordinatesAppliedOffsetMixIn.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

class Vector;

enum FixLargeCoordinateTypeEnum : int32_t {
    kGlobalAndLocalLargeCoordinates = 0,
    kLocalLargeCoordinates = 1,
};

struct FixLargeCoordinatesSettingsImpl;

class ZEL_API FixLargeCoordinatesSettings {
public:
    virtual ~FixLargeCoordinatesSettings();

    IsValueSpecifiedEnum SuggestedOffset(Vector& offset, UnitTypeEnum& unit);
    FixLargeCoordinateTypeEnum FixType();

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(FixLargeCoordinatesSettings);
    // A copy of *other, the applied offset included; throws GeneralException
    // when other is null.
    explicit FixLargeCoordinatesSettings(const FixLargeCoordinatesSettings* other);

private:
    ZEL_SETTINGS_RECORD_MEMBER(FixLargeCoordinatesSettingsImpl, EditableFixLargeCoordinatesSettings);
};

class ZEL_API EditableFixLargeCoordinatesSettings : public FixLargeCoordinatesSettings,
                                                    public FixLargeCoordinatesAppliedOffsetMixIn {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditableFixLargeCoordinatesSettings);
    // A copy of *other, the applied offset included; throws GeneralException
    // when other is null.
    explicit EditableFixLargeCoordinatesSettings(const FixLargeCoordinatesSettings* other);
    ~EditableFixLargeCoordinatesSettings() override;

    IsValueSpecifiedEnum AppliedOffset(Vector& offset, UnitTypeEnum& unit) const override;

    void SetSuggestedOffset(const Vector& offset, UnitTypeEnum unit);
    void SetFixType(FixLargeCoordinateTypeEnum value);

private:
    void SetAppliedOffset(const Vector& offset, UnitTypeEnum unit) override;
};

}  // namespace Zel
