// Static helpers over interface transforms: concatenation, inversion,
// conversion between length units and the change into a frame given by an
// origin and two directions.
//
//   Matrix3d placed = TransformUtil::ConcatenateTransforms(&local, &parent);   // local, then parent
//   Matrix3d inCm = TransformUtil::UnitScaleTransform(&placed, kUnitType_Millimeter, kUnitType_Centimeter);
//
// A null Matrix3d pointer, and a Matrix3d that holds no transform, count as
// the identity.
#pragma once

#include "zel/core/Export.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Transf.h"
#include "zel/geometry/UnitTypeEnum.h"

namespace Zel {

class ZEL_API TransformUtil {
public:
    // a, then b.
    static Matrix3d ConcatenateTransforms(const Matrix3d* a, const Matrix3d* b);
    // Expresses world points in the frame whose first axis is xDir, second
    // -(xDir x yDir) and third yDir, all normalised, with the given origin:
    // p goes to (x.(p - o), c.(p - o), y.(p - o)). The identity when a
    // direction is zero within MathUtil::kLINEARTOLERANCE (or null); only the
    // move by -origin when the directions are parallel. Each argument is an
    // array of three doubles; a null origin is the origin.
    static Matrix3d CoordChangeTransform(const double* origin, const double* xDir, const double* yDir);
    static Matrix3d InverseMatrix(const Matrix3d* m);
    // m, then a uniform scaling by centimetres per from over centimetres per
    // to: every mapped point is converted. m unchanged when the units are
    // equal or either is kUnitType_Null.
    static Matrix3d UnitScaleTransform(const Matrix3d* m, UnitTypeEnum from, UnitTypeEnum to);
    // m with only its translation converted between the units.
    static Matrix3d UnitScaleTranslate(const Matrix3d* m, UnitTypeEnum from, UnitTypeEnum to);
    // out receives m with its translation multiplied by k, and the answer is
    // true, when m has a translation (beyond MathUtil::kZEROTOLERANCE); else
    // false and out is left as it was.
    static bool UnitScaleTranslateToTM(const Matrix3d* m, Transf& out, double k);
};

}  // namespace Zel
