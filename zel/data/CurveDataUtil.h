// Curve utilities for consumers that take only simple curves.
//
// FlattenCompositeCurve lists the leaf curves of a curve in the order in
// which they are met along it: a composite curve's segments depth first, in
// segment order, composites within composites included; a curve that is not
// composite is its own leaf. The composites themselves are never listed:
//
//   std::vector<ICurveData*> leaves;
//   CurveDataUtil::FlattenCompositeCurve(curve, events, role, leaves);
//   // composite(a, composite(b, c), d)  ->  leaves a, b, c, d
//
// The leaves are appended (the vector is never cleared) and stay owned by
// the curve's data tree. Problems do not stop the walk; each is fired as a
// GeneralWarningEvent through the event manager, reported by role, and
// nothing is reported when the manager is null:
// - a null curve or segment: the input warning;
// - a segment count that cannot be read, or is 0: the size warning (a count
//   written by a failing query is still used);
// - a segment that cannot be read: the retrieval warning, then the input
//   warning when it stays null.
// A composite that leads back to itself, directly or through other
// composites, is skipped where it is met again, without a warning: the walk
// always ends. Exceptions of the event manager or of the curves pass to the
// caller, with the leaves found until then kept.
#pragma once

#include <vector>

#include "zel/core/Export.h"
#include "zel/events/ComponentRoleEnum.h"

namespace Zel {

class EventManager;
class ICurveData;

class ZEL_API CurveDataUtil {
public:
    CurveDataUtil() = delete;

    static void FlattenCompositeCurve(ICurveData* curve, const EventManager* events, ComponentRoleEnum role,
                                      std::vector<ICurveData*>& leaves);
};

}  // namespace Zel
