// A mix-in of whatever holds the offset that was applied to bring large
// coordinates near the origin (the editable fix-large-coordinates settings
// among them). The component that applies the offset writes it through this
// interface, and readers find it by dynamic_cast:
//
//   if (auto* offset = dynamic_cast<FixLargeCoordinatesAppliedOffsetMixIn*>(settings)) {
//       offset->SetAppliedOffset(Vector(1e6, 0.0, 0.0), kUnitType_Meter);
//   }
//
// The defaults keep nothing: AppliedOffset answers 0 and writes nothing,
// SetAppliedOffset does nothing. Copies copy nothing.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/geometry/UnitTypeEnum.h"

namespace Zel {

class Vector;

class ZEL_API FixLargeCoordinatesAppliedOffsetMixIn {
public:
    FixLargeCoordinatesAppliedOffsetMixIn() = default;
    FixLargeCoordinatesAppliedOffsetMixIn(const FixLargeCoordinatesAppliedOffsetMixIn&) = default;
    FixLargeCoordinatesAppliedOffsetMixIn(FixLargeCoordinatesAppliedOffsetMixIn&&) = default;
    FixLargeCoordinatesAppliedOffsetMixIn& operator=(const FixLargeCoordinatesAppliedOffsetMixIn&) = default;
    FixLargeCoordinatesAppliedOffsetMixIn& operator=(FixLargeCoordinatesAppliedOffsetMixIn&&) = default;

    virtual ~FixLargeCoordinatesAppliedOffsetMixIn();

    // The applied offset and the length unit it is given in.
    virtual IsValueSpecifiedEnum AppliedOffset(Vector& offset, UnitTypeEnum& unit) const;
    virtual void SetAppliedOffset(const Vector& offset, UnitTypeEnum unit);
};

}  // namespace Zel
