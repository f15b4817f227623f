// The defaults and key functions of the mix-ins that objects handed between
// producer and consumer may add, and of the file-reference consumer mix-in.
#include "zel/settings/BodyDataFixLoopOrientationMixIn.h"
#include "zel/settings/BodyDataRefitNurbsCurveMixIn.h"
#include "zel/settings/EvaluatedCurveDataMixIn.h"
#include "zel/settings/FaceDataIgnoreLoopReversedFlagMixIn.h"
#include "zel/settings/FixLargeCoordinatesAppliedOffsetMixIn.h"
#include "zel/settings/IMixinFileReferenceConsumer.h"
#include "zel/settings/IntCurveDataMixIn.h"
#include "zel/settings/IntCurveDataUseSourcePCurvesMixIn.h"

namespace Zel {

// Defined out of line so that the class has a single home for its destructor; the same holds for
// the other mix-ins here.
FaceDataIgnoreLoopReversedFlagMixIn::~FaceDataIgnoreLoopReversedFlagMixIn() = default;

// An object that adds the mix-in without overriding this answers false, so adding the type alone
// asks for nothing.
bool FaceDataIgnoreLoopReversedFlagMixIn::IgnoreLoopReversedFlag() const
{
    return false;
}

BodyDataFixLoopOrientationMixIn::~BodyDataFixLoopOrientationMixIn() = default;

bool BodyDataFixLoopOrientationMixIn::FixLoopOrientation() const
{
    return false;
}

BodyDataRefitNurbsCurveMixIn::~BodyDataRefitNurbsCurveMixIn() = default;

bool BodyDataRefitNurbsCurveMixIn::RefitNurbsCurves() const
{
    return false;
}

IntCurveDataUseSourcePCurvesMixIn::~IntCurveDataUseSourcePCurvesMixIn() = default;

// The request is dropped and no state is kept; an implementer must override this to learn of it.
void IntCurveDataUseSourcePCurvesMixIn::SetUseSourcePCurves() {}

IntCurveDataMixIn::~IntCurveDataMixIn() = default;

// Reports success without writing the curve reference, so a caller should initialise its pointer
// first and not take Ok as proof of a curve.
DataReturnCodeEnum IntCurveDataMixIn::ModelSpaceCurveOnly(ICurveData*&)
{
    return kDataReturnCode_Ok;
}

EvaluatedCurveDataMixIn::~EvaluatedCurveDataMixIn() = default;

void EvaluatedCurveDataMixIn::EnableDiscontinuityInfo() {}

FixLargeCoordinatesAppliedOffsetMixIn::~FixLargeCoordinatesAppliedOffsetMixIn() = default;

// Leaves both output arguments unwritten; read them only after checking that the answer is not
// kIsValueSpecified_No.
IsValueSpecifiedEnum FixLargeCoordinatesAppliedOffsetMixIn::AppliedOffset(Vector&, UnitTypeEnum&) const
{
    return kIsValueSpecified_No;
}

// Discards the offset, so the default AppliedOffset still answers kIsValueSpecified_No afterwards.
void FixLargeCoordinatesAppliedOffsetMixIn::SetAppliedOffset(const Vector&, UnitTypeEnum) {}

IMixinFileReferenceConsumer::~IMixinFileReferenceConsumer() = default;

IMixinFileReferenceConsumer::MixinConsumptionReturnTypeEnum IMixinFileReferenceConsumer::Consume(IPart*)
{
    // The part is never read, so null gives the same result as any other pointer.
    return static_cast<MixinConsumptionReturnTypeEnum>(1);
}

}  // namespace Zel
