// The mix-ins that data and consumer objects may add, and the options base:
// an object that derives from a mix-in without overriding it gets the
// default answer and keeps its out-parameters; BaseOptions is only ever a
// base, and objects of another shared object are cast and deleted through it.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/settings/modules/ForeignOptions.h"
#include "zel/geometry/Vector.h"
#include "zel/settings/BaseOptions.h"
#include "zel/settings/BodyDataFixLoopOrientationMixIn.h"
#include "zel/settings/BodyDataRefitNurbsCurveMixIn.h"
#include "zel/settings/EvaluatedCurveDataMixIn.h"
#include "zel/settings/FaceDataIgnoreLoopReversedFlagMixIn.h"
#include "zel/settings/FixLargeCoordinatesAppliedOffsetMixIn.h"
#include "zel/settings/IMixinFileReferenceConsumer.h"
#include "zel/settings/IntCurveDataMixIn.h"
#include "zel/settings/IntCurveDataUseSourcePCurvesMixIn.h"
#include "zel/model/IPart.h"
#include "tests/support/ObjectDoubles.h"

namespace Zel {
// A declaration is enough here: the tests only pass and compare pointers to this type and never
// look inside the object.
class ICurveData;
}

namespace Zel::test {
namespace {

// Data that implements every data mix-in and overrides none of them.
class PlainData : public FaceDataIgnoreLoopReversedFlagMixIn,
                  public BodyDataFixLoopOrientationMixIn,
                  public BodyDataRefitNurbsCurveMixIn,
                  public IntCurveDataUseSourcePCurvesMixIn,
                  public IntCurveDataMixIn,
                  public EvaluatedCurveDataMixIn,
                  public FixLargeCoordinatesAppliedOffsetMixIn {};

// Creating an object of this empty class compiles only while the interface leaves no function pure
// virtual, so a new pure virtual there breaks this test at build time.
class PlainFileReferenceConsumer : public IMixinFileReferenceConsumer {};

// One named check: holds returns true when the expectation is met, and operation is the text
// printed when it is not.
struct Case {
    const char* operation;
    std::function<bool()> holds;
};

TEST(SettingsMixIns, DefaultsAnswerNothingAndLeaveOutParametersUntouched)
{
    // The lambdas below capture these objects by reference, so they must stay alive until the loop
    // over the cases has finished.
    PlainData data;
    PlainFileReferenceConsumer consumer;
    PartDouble part("part");
    const std::vector<Case> cases = {
        {"IgnoreLoopReversedFlag", [&] { return !data.IgnoreLoopReversedFlag(); }},
        {"FixLoopOrientation", [&] { return !data.FixLoopOrientation(); }},
        {"RefitNurbsCurves", [&] { return !data.RefitNurbsCurves(); }},
        {"SetUseSourcePCurves, EnableDiscontinuityInfo: no effect",
         [&] {
             // Nothing is read back after these two calls, so the case passes as long as both
             // return without throwing.
             data.SetUseSourcePCurves();
             data.EnableDiscontinuityInfo();
             return true;
         }},
        {"ModelSpaceCurveOnly keeps a null pointer",
         [&] {
             ICurveData* curve = nullptr;
             return data.ModelSpaceCurveOnly(curve) == kDataReturnCode_Ok && curve == nullptr;
         }},
        {"ModelSpaceCurveOnly keeps any pointer",
         [&] {
             // The address of a local int serves as a recognisable non-null pointer. It is only
             // compared, never dereferenced, so no real curve object is needed.
             int stand_in = 0;
             auto* sentinel = reinterpret_cast<ICurveData*>(&stand_in);
             ICurveData* curve = sentinel;
             return data.ModelSpaceCurveOnly(curve) == kDataReturnCode_Ok && curve == sentinel;
         }},
        {"AppliedOffset after SetAppliedOffset",
         [&] {
             FixLargeCoordinatesAppliedOffsetMixIn& offsets = data;
             offsets.SetAppliedOffset(Vector(1e6, 2.0, 3.0), kUnitType_Millimeter);
             // The out-parameters start with values that differ from those just set. A mix-in that
             // stored the offset would give back 1e6, 2, 3 in millimeters, while the default must
             // leave 7, 8, 9 and feet in place.
             Vector offset(7.0, 8.0, 9.0);
             UnitTypeEnum unit = kUnitType_Foot;
             return offsets.AppliedOffset(offset, unit) == kIsValueSpecified_No && offset.X() == 7.0 &&
                    offset.Y() == 8.0 && offset.Z() == 9.0 && unit == kUnitType_Foot;
         }},
        {"Consume(IPart*)", [&] { return consumer.Consume(&part) == 1; }},
        {"Consume(null)", [&] { return consumer.Consume(nullptr) == 1; }},
    };
    for (const Case& c : cases) {
        // EXPECT rather than ASSERT lets the remaining cases run after a failure.
        EXPECT_TRUE(c.holds()) << c.operation;
    }
}

// Options of a class of their own: copies and moves of BaseOptions do
// nothing, so the derived class keeps its own data.
class NamedOptions : public BaseOptions {
public:
    explicit NamedOptions(int value, bool* destroyed = nullptr) : value(value), m_destroyed(destroyed) {}
    // Reports destruction through the caller's flag, which must outlive this object and every copy
    // of it, since copies carry the same pointer.
    ~NamedOptions() override
    {
        if (m_destroyed != nullptr) {
            *m_destroyed = true;
        }
    }
    // A class that declares its destructor gets no implicit moves, so they are defaulted
    // explicitly along with the copies. Each one also runs the matching operation of BaseOptions.
    NamedOptions(const NamedOptions&) = default;
    NamedOptions(NamedOptions&&) = default;
    NamedOptions& operator=(const NamedOptions&) = default;
    NamedOptions& operator=(NamedOptions&&) = default;

    int value;

private:
    bool* m_destroyed;
};

TEST(SettingsMixIns, OptionsAreOnlyABaseAndDeleteThroughIt)
{
    static_assert(std::is_abstract_v<BaseOptions>);
    static_assert(std::has_virtual_destructor_v<BaseOptions>);
    static_assert(sizeof(BaseOptions) == sizeof(void*), "the vtable pointer alone");

    NamedOptions first(1);
    NamedOptions copy(first);
    NamedOptions moved(std::move(copy));
    // Assigning from a temporary uses the move assignment. The value 1 has already gone from first
    // through copy to moved, so first becomes 2 while moved still holds 1.
    first = NamedOptions(2);
    EXPECT_EQ(moved.value, 1);
    EXPECT_EQ(first.value, 2);

    bool destroyed = false;
    std::unique_ptr<BaseOptions> options = std::make_unique<NamedOptions>(3, &destroyed);
    EXPECT_EQ(dynamic_cast<NamedOptions*>(options.get())->value, 3);
    // The pointer's static type is BaseOptions, so the flag is set only if deletion reaches the
    // derived destructor through the virtual one.
    options.reset();
    EXPECT_TRUE(destroyed);
}

TEST(SettingsMixIns, OptionsAndMixInsOfAnotherSharedObject)
{
    EXPECT_EQ(ZelTestModule::BaseOptionsTypeInModule(), typeid(BaseOptions));

    bool destroyed = false;
    // The unique_ptr takes ownership, so the reset below deletes the module's object from this
    // side through the base pointer.
    std::unique_ptr<BaseOptions> foreign(ZelTestModule::MakeOptionsInModule(&destroyed));
    EXPECT_TRUE(ZelTestModule::IsModuleOptions(foreign.get()));
    // An options object of a class defined here shares the base but must be refused, which shows
    // that the check looks at the derived type.
    NamedOptions local(0);
    EXPECT_FALSE(ZelTestModule::IsModuleOptions(&local));
    foreign.reset();
    EXPECT_TRUE(destroyed);

    std::unique_ptr<FaceDataIgnoreLoopReversedFlagMixIn> face(ZelTestModule::MakeFaceDataInModule());
    EXPECT_FALSE(face->IgnoreLoopReversedFlag());
    // This casts sideways between two unrelated bases, which works only if the complete object
    // derives from both. PlainData would give a non-null result, but this object has no such
    // second base, so the answer is null.
    EXPECT_EQ(dynamic_cast<BodyDataFixLoopOrientationMixIn*>(face.get()), nullptr);
}

}  // namespace
}  // namespace Zel::test
