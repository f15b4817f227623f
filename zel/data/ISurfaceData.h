// The mix-in of every surface kind: the queries all surfaces share, the
// double dispatch to SurfaceDataVisitor and the change-key text every surface
// begins with.
//
// A surface kind derives from IBaseData, IDataResourceManager and then
// ISurfaceData; the producer overrides what its format knows. Queries are
// const; AcceptVisitor is not. Defaults follow the answer conventions of
// IBaseData.h. A kind's own CheckSum calls ISurfaceData::CheckSum directly
// (not through the virtual table) and then appends its own values.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"
#include "zel/data/DataReturnCodeEnum.h"
#include "zel/geometry/ParameterBox.h"

namespace Zel {

class SurfaceDataVisitor;

// An end of a surface's parameter range; the library only passes it on.
enum SurfaceEndParamterValueTypeEnum : int32_t {
    kSurfaceEndParamterValueType_UStart = 0,
    kSurfaceEndParamterValueType_UEnd = 1,
    kSurfaceEndParamterValueType_VStart = 2,
    kSurfaceEndParamterValueType_VEnd = 3,
};

class ZEL_API ISurfaceData {
public:
    ISurfaceData() = default;
    ISurfaceData(const ISurfaceData&) = default;
    ISurfaceData& operator=(const ISurfaceData&) = default;

    virtual ~ISurfaceData();

    // Default: kDataReturnCode_UnspecifiedParameterRange, box unchanged.
    virtual DataReturnCodeEnum ParameterRange(ParameterBox& box) const;
    // Default: kDataReturnCode_NotImplemented, flags unchanged.
    virtual DataReturnCodeEnum IsClosed(bool& closedU, bool& closedV) const;
    virtual DataReturnCodeEnum IsPeriodic(bool& periodicU, bool& periodicV) const;
    // Default 0. Not part of the change-key text.
    virtual uint32_t SurfaceId() const;
    // Default false.
    virtual bool IsSurfaceSelfIntersect() const;
    // Default kDataReturnCode_NotImplemented, writing nothing. The layouts of
    // the arrays are agreed between producer and consumer.
    virtual DataReturnCodeEnum Evaluate_ex(const double* const uv, double* const a, double* const b,
                                           double* const c) const;
    virtual DataReturnCodeEnum Param_ex(const double* const point, double* const uv) const;
    virtual DataReturnCodeEnum IsSingular_ex(SurfaceEndParamterValueTypeEnum end, bool& singular) const;
    // Every kind calls the visitor's Visit overload for its own kind and
    // ignores a null visitor.
    virtual void AcceptVisitor(SurfaceDataVisitor* visitor) = 0;

    // Appends the common text of every surface and answers
    // kDataReturnCode_Ok: closed u, closed v, periodic u, periodic v ("1" or
    // "0", false when a query fails), the start and end of the u range and of
    // the v range (0.0 where a range has none) as change-key double texts,
    // and the self-intersection flag. The version does not change the text.
    //
    //   a surface whose every query fails:   "0000" + 4 x "0.000000" + "0"
    virtual DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const;
};

}  // namespace Zel
