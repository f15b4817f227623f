// Mix-in of the objects that state the units of their coordinates and of
// their display. Objects only: it is made, copied and deleted through the
// object's kind, never on its own.
//
// DisplayLengthUnit follows LengthUnit unless a kind says otherwise, so an
// object that knows only its length unit overrides LengthUnit alone:
//
//   IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override
//   { unit = kUnitType_Millimeter; return kIsValueSpecified_Yes; }
//   ...
//   object.DisplayLengthUnit(unit);   // 1, kUnitType_Millimeter
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/geometry/UnitTypeEnum.h"

namespace Zel {

class ZEL_API IUnit {
public:
    virtual IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const;
    virtual IsValueSpecifiedEnum DisplayAngleUnit(UnitTypeEnum& unit) const;
    // Answers what the object's own LengthUnit answers.
    virtual IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const;

protected:
    IUnit() = default;
    IUnit(const IUnit&) = default;
    IUnit(IUnit&&) = default;
    IUnit& operator=(const IUnit&) = default;
    IUnit& operator=(IUnit&&) = default;
    virtual ~IUnit();
};

}  // namespace Zel
