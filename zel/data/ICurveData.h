// The mix-in of every curve kind: the queries all curves share, the double
// dispatch to CurveDataVisitor and the change-key text every curve begins
// with.
//
// A curve kind derives from IBaseData, IDataResourceManager and then
// ICurveData (or ISpiralData); the producer overrides what its format knows.
// Queries are const; AcceptVisitor is not. Defaults follow the answer
// conventions of IBaseData.h:
//
//   class MyLine : public IStraightData { ... };
//   Interval range;
//   if (line->ParameterRange(range) == kDataReturnCode_Ok) { ... }
//
// A kind's own CheckSum calls ICurveData::CheckSum directly (not through the
// virtual table) and then appends its own values.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/Interval.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"
#include "zel/data/DataReturnCodeEnum.h"

namespace Zel {

class CurveDataVisitor;

class ZEL_API ICurveData {
public:
    ICurveData() = default;
    ICurveData(const ICurveData&) = default;
    ICurveData& operator=(const ICurveData&) = default;

    virtual ~ICurveData();

    // Default: kDataReturnCode_UnspecifiedParameterRange, range unchanged.
    virtual DataReturnCodeEnum ParameterRange(Interval& range) const;
    // Default: kDataReturnCode_NotImplemented, closed unchanged.
    virtual DataReturnCodeEnum IsClosed(bool& closed) const;
    // Default: kDataReturnCode_NotImplemented, periodic unchanged.
    virtual DataReturnCodeEnum IsPeriodic(bool& periodic) const;
    // Every kind calls the visitor's Visit overload for its own kind and
    // ignores a null visitor.
    virtual void AcceptVisitor(CurveDataVisitor* visitor) = 0;
    // The remaining queries default to kDataReturnCode_NotImplemented and
    // write nothing. The layouts of the value arrays of Evaluate_ex and the
    // point of Param_ex are agreed between producer and consumer.
    virtual DataReturnCodeEnum StartPoint_ex(double& x, double& y, double& z) const;
    virtual DataReturnCodeEnum EndPoint_ex(double& x, double& y, double& z) const;
    virtual DataReturnCodeEnum Evaluate_ex(double t, double* const values) const;
    virtual DataReturnCodeEnum Param_ex(const double* const point, double& t) const;

    // Appends the common text of every curve and answers kDataReturnCode_Ok:
    // closed and periodic ("1" or "0", false when the query fails), then the
    // start and end of the parameter range (0.0 where the range has none), as
    // change-key double texts. The version does not change the text.
    //
    //   a curve whose every query fails:   "00" "0.000000" "0.000000"
    virtual DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const;
};

}  // namespace Zel
