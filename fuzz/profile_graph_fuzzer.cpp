// Fuzzes the profile and procedural-body data a producer hands out, wired
// by the input: derived and composite profiles whose parents and components
// are any profiles of the pool (themselves included), closed and open
// profiles over composite curves that nest each other in cycles, failing
// getters, and sectioned solids and half-spaces over all of them.
//
// Every key and type must terminate without fault and be deterministic (a
// profile's key is the same asked directly and through ChangeKeyUtil), and
// flattening a curve must end with leaves that are not composite, the same
// with and without an event manager.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/DataGraphInput.h"
#include "fuzz/FuzzCheck.h"
#include "tests/support/CurveDataDoubles.h"
#include "tests/support/DataRootDoubles.h"
#include "tests/support/ProceduralBodyDataDoubles.h"
#include "tests/support/ProfileDataDoubles.h"
#include "tests/support/SurfaceDataDoubles.h"
#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/CurveDataUtil.h"
#include "zel/events/EventManager.h"

namespace {

using namespace Zel;
using fuzz::Check;

using Input = fuzz::DataGraphInput;

// Counts the warnings; accepts nothing else.
class CountingEventManager : public EventManager {
public:
    void FireEvent(const WorkdataEvent*) const override { Check(false); }
    void FireEvent(const TranslationEndEvent*) const override { Check(false); }
    // The one event that flattening a curve may report. Through the other overloads, an event of
    // any other kind fails the run.
    void FireEvent(const ObjectProcessEvent*) const override { ++warnings; }
    void FireEvent(const ExceptionEvent*) const override { Check(false); }
    void FireEvent(const TranslationStartEvent*) const override { Check(false); }

    // Mutable because FireEvent is const and the manager below is itself a const object.
    mutable size_t warnings = 0;
};

}  // namespace

// Works in two passes for each pool, first making the objects and then wiring them, before it asks
// for keys, types and leaves. The input is consumed in statement order, so adding, removing or
// moving a read gives the following bytes of an existing input another meaning.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    // Declared ahead of the bodies that sit on the stack further down, so it is still alive when
    // they are destroyed. Its raw pointer goes to the constructor of each double.
    auto root = std::make_unique<test::ManagedData>();
    const IBaseData* owner = root.get();

    // Curves: lines and composites whose segments are any curves of the pool.
    const size_t curveCount = 1 + in.Below(6);
    // The count is at least one, so picking a curve by in.Below(curveCount) has something to pick.
    std::vector<ICurveData*> curves;
    // The same objects as in curves, kept under their concrete type so that the second pass can
    // reach their answers.
    std::vector<test::CompositeCurveDouble*> composites;
    for (size_t i = 0; i < curveCount; ++i) {
        if (in.Byte() % 2 == 0) {
            auto* composite = new test::CompositeCurveDouble(owner);
            curves.push_back(composite);
            composites.push_back(composite);
        } else {
            auto* line = new test::StraightDouble(owner);
            line->answers.Set("StartPoint", {static_cast<double>(in.Byte()), 0.5, -1.25});
            curves.push_back(line);
        }
    }
    // Segments wait until the pool is complete, so that one can point forward, back or at its own
    // composite. With two composites, segment 0 of the first may be the second and segment 0 of
    // the second the first, which closes a cycle.
    for (test::CompositeCurveDouble* composite : composites) {
        const size_t segments = in.Below(4);
        // The code from the input goes with the count only; the segments are wired whatever it is.
        composite->answers.Set("NumSegments", {static_cast<double>(segments)}, in.Code());
        for (size_t s = 0; s < segments; ++s) {
            // A byte of 10 gives a null segment and reads nothing more; a byte of 11 goes on to
            // read which curve to use.
            ICurveData* segment = in.Byte() % 5 == 0 ? nullptr : curves[in.Below(curveCount)];
            composite->answers.SetObjects<ICurveData*>(test::At("Segment", static_cast<long long>(s)), segment);
        }
    }
    // Captures by reference, so each call consumes further input and may give another curve, or
    // null.
    const auto curve = [&]() -> ICurveData* { return in.Byte() % 6 == 0 ? nullptr : curves[in.Below(curveCount)]; };

    // Profiles: derived and composite ones over the pool, closed and open
    // ones over the curves, and rectangles.
    const size_t profileCount = 1 + in.Below(6);
    std::vector<IProfileData*> profiles;
    // Only derived and composite profiles refer to other profiles, so only they need a second
    // pass. The other kinds refer at most to curves, which are all wired by now, and are finished
    // where they are made.
    std::vector<test::DerivedProfileDouble*> derived;
    std::vector<test::CompositeProfileDouble*> compositeProfiles;
    for (size_t i = 0; i < profileCount; ++i) {
        switch (in.Below(5)) {
        case 0: {
            auto* profile = new test::DerivedProfileDouble(owner);
            if (in.Byte() % 2 == 0) {
                profile->answers.SetObjects("Transform", Matrix3d());
            }
            profiles.push_back(profile);
            derived.push_back(profile);
            break;
        }
        case 1: {
            auto* profile = new test::CompositeProfileDouble(owner);
            profiles.push_back(profile);
            compositeProfiles.push_back(profile);
            break;
        }
        case 2: {
            auto* profile = new test::ClosedProfileDouble(owner);
            profile->answers.Set("Type", {2}, in.Code());
            profile->answers.SetObjects<ICurveData*>("OuterCurve", curve());
            const size_t inner = in.Below(3);
            profile->answers.Set("NumberOfInnerCurves", {static_cast<double>(inner)}, in.Code());
            // Wires as many indices as the count announces: with inner at 2, InnerCurveAt 0 and 1.
            for (size_t k = 0; k < inner; ++k) {
                profile->answers.SetObjects<ICurveData*>(test::At("InnerCurveAt", static_cast<long long>(k)),
                                                         curve());
            }
            profiles.push_back(profile);
            break;
        }
        case 3: {
            auto* profile = new test::OpenProfileDouble(owner);
            profile->answers.SetObjects<ICurveData*>("Curve", curve());
            profiles.push_back(profile);
            break;
        }
        default: {
            auto* profile = new test::RectangleProfileDouble(owner);
            profile->answers.Set("Type", {2}, in.Code());
            profile->answers.Set("Width", {static_cast<double>(in.Byte()) / 3.0}, in.Code());
            profiles.push_back(profile);
            break;
        }
        }
    }
    const auto profile = [&]() -> IProfileData* {
        return in.Byte() % 6 == 0 ? nullptr : profiles[in.Below(profileCount)];
    };
    for (test::DerivedProfileDouble* d : derived) {
        // Three cases arise for a parent: never set, set to null, or set to a profile that may be
        // the derived one itself.
        if (in.Byte() % 4 != 0) {
            d->answers.SetObjects<IProfileData*>("ParentProfile", profile());
        }
    }
    for (test::CompositeProfileDouble* c : compositeProfiles) {
        const size_t components = in.Below(4);
        c->answers.Set("NumberOfComponentProfiles", {static_cast<double>(components)}, in.Code());
        // Components are drawn independently, so a profile can occur twice in one composite or
        // contain itself.
        for (size_t k = 0; k < components; ++k) {
            c->answers.SetObjects<IProfileData*>(test::At("ComponentProfileAt", static_cast<long long>(k)),
                                                 profile());
        }
    }

    for (const IProfileData* p : profiles) {
        // Given a value first, so that it is defined even if Type leaves it alone. The call's
        // result is ignored since getters may fail here; it only has to return.
        IProfileData::ProfileTypeEnum type = IProfileData::kProfileType_Curve;
        p->Type(type);
        UTF8String direct;
        // The key must succeed even over null references, cycles and failing getters.
        Check(p->CheckSum(kSnapshotVersion_5, direct) == kDataReturnCode_Ok);
        UTF8String forwarded;
        // Asks under another snapshot version than the direct call, so the comparison also
        // requires both versions to give the same text.
        ChangeKeyUtil::Append(forwarded, p, kSnapshotVersion_4);
        Check(fuzz::SameBytes(direct, forwarded));
    }

    // Bodies over all of them.
    test::SectionedSolidHorizontalDouble sectioned(owner);
    sectioned.answers.SetObjects<ICurveData*>("DirectrixCurve", curve());
    // Each profile of the pool is a cross section once, in pool order, so a cycle among profiles
    // is reached from a body too.
    sectioned.answers.Set("NumberOfCrossSections", {static_cast<double>(profileCount)}, in.Code());
    for (size_t k = 0; k < profileCount; ++k) {
        sectioned.answers.SetObjects<IProfileData*>(test::At("CrossSectionAt", static_cast<long long>(k)),
                                                    profiles[k]);
    }
    // One position is set however many cross sections there are; with four profiles the counts are
    // 4 and 1.
    sectioned.answers.Set("NumberOfCrossSectionPositions", {1});
    sectioned.answers.SetObjects(test::At("CrossSectionPositionAt", 0), Matrix3d());
    test::PlaneDouble plane(owner);
    test::PolygonalBoundedHalfSpaceDouble halfSpace(owner);
    halfSpace.answers.SetObjects<ISurfaceData*>("BaseSurface", in.Byte() % 2 == 0 ? &plane : nullptr);
    halfSpace.answers.Set("Agreement", {static_cast<double>(in.Byte() % 2)}, in.Code());
    halfSpace.answers.SetObjects<ICurveData*>("PolygonalBoundary", curve());
    // The casts give both elements one type, without which the braced list could not be deduced.
    for (const IProceduralBodyData* body : {static_cast<const IProceduralBodyData*>(&sectioned),
                                            static_cast<const IProceduralBodyData*>(&halfSpace)}) {
        UTF8String first;
        UTF8String second;
        Check(body->CheckSum(kSnapshotVersion_5, first) == kDataReturnCode_Ok);
        // Asks the same object again into a fresh string, so state left behind by the first key
        // would show as a difference.
        body->CheckSum(kSnapshotVersion_5, second);
        Check(fuzz::SameBytes(first, second));
    }

    for (ICurveData* c : curves) {
        std::vector<ICurveData*> silent;
        CurveDataUtil::FlattenCompositeCurve(c, nullptr, kComponentRole_Unspecified, silent);
        // A new manager for each curve, so its count starts at zero.
        const CountingEventManager events;
        std::vector<ICurveData*> reported;
        CurveDataUtil::FlattenCompositeCurve(c, &events, kComponentRole_Unspecified, reported);
        // Compares the pointers and their order, not just the number of leaves.
        Check(silent == reported);
        for (ICurveData* leaf : silent) {
            // Null segments must have been dropped and nested composites opened. The cast looks at
            // the runtime type, as the pool holds plain curve pointers. An empty list passes.
            Check(leaf != nullptr && dynamic_cast<ICompositeCurveData*>(leaf) == nullptr);
        }
    }
    return 0;
}
