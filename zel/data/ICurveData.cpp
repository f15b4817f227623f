/*
 * Supplies the fallback answers of the shared curve queries and the key text built from them.
 * CheckSum calls the queries through the virtual table, so a producer's overrides reach the key
 * even when a kind calls ICurveData::CheckSum directly.
 */
#include "zel/data/ICurveData.h"

#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/internal/KeyText.h"

namespace Zel {

ICurveData::~ICurveData() = default;

DataReturnCodeEnum ICurveData::ParameterRange(Interval&) const
{
    return kDataReturnCode_UnspecifiedParameterRange;
}

DataReturnCodeEnum ICurveData::IsClosed(bool&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ICurveData::IsPeriodic(bool&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ICurveData::StartPoint_ex(double&, double&, double&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ICurveData::EndPoint_ex(double&, double&, double&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ICurveData::Evaluate_ex(double, double* const) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ICurveData::Param_ex(const double* const, double&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ICurveData::CheckSum(SnapshotVersionEnum, UTF8String& key) const
{
    // The return codes are dropped, so only the value left in each variable counts: a query that
    // writes nothing leaves false, which becomes "0".
    bool closed = false;
    bool periodic = false;
    IsClosed(closed);
    IsPeriodic(periodic);

    Interval range;
    ParameterRange(range);
    double start = 0.0;
    double end = 0.0;
    range.StartPt(start);
    range.EndPt(end);

    internal::KeyText text(key);
    ChangeKeyUtil::dump_description(key, "Closed");
    text.Bool(closed);
    ChangeKeyUtil::dump_description(key, "Periodic");
    text.Bool(periodic);
    ChangeKeyUtil::dump_description(key, "ParameterRange");
    text.Double(start).Double(end);
    text.Flush();
    // Answering Ok whatever the queries answered makes KindKeyStart ready, so the kind goes on to
    // append its own values.
    return kDataReturnCode_Ok;
}

}  // namespace Zel
