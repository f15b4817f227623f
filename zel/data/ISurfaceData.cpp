/*
 * Holds what a surface answers where its producer overrides nothing, and builds the key text
 * shared by the surface kinds. The default queries report a code and leave their output arguments
 * alone. CheckSum relies on that: it presets its variables, runs the virtual queries, and only
 * then writes the values in a fixed order, so a producer's override reaches the key without any
 * change here.
 */
#include "zel/data/ISurfaceData.h"

#include "zel/core/Interval.h"
#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/internal/KeyText.h"

namespace Zel {

ISurfaceData::~ISurfaceData() = default;

DataReturnCodeEnum ISurfaceData::ParameterRange(ParameterBox&) const
{
    return kDataReturnCode_UnspecifiedParameterRange;
}

DataReturnCodeEnum ISurfaceData::IsClosed(bool&, bool&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ISurfaceData::IsPeriodic(bool&, bool&) const
{
    return kDataReturnCode_NotImplemented;
}

uint32_t ISurfaceData::SurfaceId() const
{
    return 0;
}

bool ISurfaceData::IsSurfaceSelfIntersect() const
{
    return false;
}

DataReturnCodeEnum ISurfaceData::Evaluate_ex(const double* const, double* const, double* const,
                                             double* const) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ISurfaceData::Param_ex(const double* const, double* const) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ISurfaceData::IsSingular_ex(SurfaceEndParamterValueTypeEnum, bool&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ISurfaceData::CheckSum(SnapshotVersionEnum, UTF8String& key) const
{
    // The codes of the queries below are not looked at, so these presets are what the key shows
    // for a query that writes nothing.
    bool closedU = false;
    bool closedV = false;
    bool periodicU = false;
    bool periodicV = false;
    IsClosed(closedU, closedV);
    IsPeriodic(periodicU, periodicV);

    ParameterBox box;
    ParameterRange(box);
    const Interval uRange = box.URange();
    const Interval vRange = box.VRange();
    // A range without a start or an end leaves its 0.0 in place.
    double uStart = 0.0;
    double uEnd = 0.0;
    double vStart = 0.0;
    double vEnd = 0.0;
    uRange.StartPt(uStart);
    uRange.EndPt(uEnd);
    vRange.StartPt(vStart);
    vRange.EndPt(vEnd);

    const bool selfIntersecting = IsSurfaceSelfIntersect();

    // The order of these calls is the layout of the key: u before v, start before end. A surface
    // closed and periodic in u only has the flags "1010" ahead of its range.
    internal::KeyText text(key);
    ChangeKeyUtil::dump_description(key, "Closed");
    text.Bool(closedU).Bool(closedV);
    ChangeKeyUtil::dump_description(key, "Periodic");
    text.Bool(periodicU).Bool(periodicV);
    ChangeKeyUtil::dump_description(key, "ParameterRange");
    text.Double(uStart).Double(uEnd).Double(vStart).Double(vEnd);
    ChangeKeyUtil::dump_description(key, "SelfIntersect");
    text.Bool(selfIntersecting);
    text.Flush();
    return kDataReturnCode_Ok;
}

}  // namespace Zel
