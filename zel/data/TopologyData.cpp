/*
 * Supplies the constructors, destructors and default answers of the topology interfaces, so that a
 * producer need override only the pure queries and whichever others it can answer. The defaults
 * read no state and are independent of each other. Many refuse with an error code and leave the
 * caller's variables as they were, so the code must be tested before a result is read. Others
 * answer successfully with a neutral value, which a caller cannot tell from a real answer.
 */
#include "zel/data/TopologyData.h"

#include "zel/data/internal/DataClassDefinitions.h"

namespace Zel {

// Each line passes the owner to both base classes. An interface declared with this constructor and
// destructor needs its line here, or linking fails.
ZEL_DEFINE_DATA_CLASS(IBodyData)
ZEL_DEFINE_DATA_CLASS(ILumpData)
ZEL_DEFINE_DATA_CLASS(IShellData)
ZEL_DEFINE_DATA_CLASS(IFaceData)
ZEL_DEFINE_DATA_CLASS(ILoopData)
ZEL_DEFINE_DATA_CLASS(ICoEdgeData)
ZEL_DEFINE_DATA_CLASS(IEdgeData)
ZEL_DEFINE_DATA_CLASS(IVertexData)
ZEL_DEFINE_DATA_CLASS(IWireData)

DataReturnCodeEnum IBodyData::NumEdges_ex(int32_t&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IBodyData::Edge_ex(int32_t, IEdgeData*&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IBodyData::NumFaces_ex(int32_t&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IBodyData::Face_ex(int32_t, IFaceData*&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IBodyData::BBox_ex(double* const, double* const) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IBodyData::NumberOfMergers_ex(MergerTypeEnum, uint64_t&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IBodyData::Merger_ex(MergerTypeEnum, uint64_t, MergeInfo&) const
{
    return kDataReturnCode_NotImplemented;
}

ShellTypeEnum IShellData::ShellType_ex() const
{
    // With assertions on, this can wait for a thread holding the assertion lock; the answer is the
    // same either way.
    internal::PassAssertionPoint();
    return kShellType_Unspecified;
}

DataReturnCodeEnum IShellData::IsSheet_ex(bool&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IFaceData::Loop(int32_t, ILoopData*&) const
{
    // Differs from the usual refusal code, so compare with kDataReturnCode_Ok. A producer whose
    // NumLoops exceeds 0 must override this, or every index fails.
    return kDataReturnCode_Failed;
}

DataReturnCodeEnum IFaceData::IsOuterLoopNaturalBoundary(bool& natural) const
{
    natural = false;
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IFaceData::ParBoxLoop(bool& isParBox, double& a, double& b, double& c, double& d) const
{
    // With false here, the four zeros are filler and not a degenerate box.
    isParBox = false;
    a = 0.0;
    b = 0.0;
    c = 0.0;
    d = 0.0;
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IFaceData::IsFirstLoopIsOuter(bool& first) const
{
    first = false;
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IFaceData::IsLoopReversed(int32_t, bool& reversed) const
{
    // The index is not checked: even -1 gets false and Ok.
    reversed = false;
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IFaceData::ParameterRange_ex(double&, double&, double&, double&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ILoopData::IsOuter(bool&) const
{
    return kDataReturnCode_NotImplemented;
}

LoopTypeEnum ILoopData::LoopType_ex() const
{
    internal::PassAssertionPoint();
    return kLoopType_Unspecified;
}

DataReturnCodeEnum ICoEdgeData::ParameterSpaceCurve_ex(INurbsCurveData*&) const
{
    return kDataReturnCode_NotImplemented;
}

bool IEdgeData::SetNonMergeable() const
{
    return false;
}

DataReturnCodeEnum IEdgeData::EdgeRange_ex(double&, double&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IEdgeData::LocalTolerance_ex(double&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IEdgeData::IsFree_ex(bool&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IVertexData::LocalTolerance_ex(double&) const
{
    return kDataReturnCode_NotImplemented;
}

}  // namespace Zel
