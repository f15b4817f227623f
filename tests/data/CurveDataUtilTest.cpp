// Flattening composite curves: the leaves in order, the warnings (their exact
// texts and order, the reporter, silence without an event manager), and
// walks that end on cyclic or very deep composites.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/CurveDataDoubles.h"
#include "tests/support/RecordingEventManager.h"
#include "zel/data/CurveDataUtil.h"
#include "zel/events/ObjectProcessEvent.h"

namespace Zel {
namespace {

using test::At;

const std::string kInput = "KirmGradientCurveUtil::FlattenCompositeCurve(): input curve data not available!";
const std::string kSize = "KirmGradientCurveUtil::FlattenCompositeCurve(): Composite curve segment size error!";
const std::string kRetrieval =
    "KirmGradientCurveUtil::FlattenCompositeCurve(): Composite curve segment retrieval error!";

const auto kRole = static_cast<ComponentRoleEnum>(7);

void SetSegments(test::CompositeCurveDouble& composite, const std::vector<ICurveData*>& segments)
{
    composite.answers.Set("NumSegments", {static_cast<double>(segments.size())});
    for (size_t i = 0; i < segments.size(); ++i) {
        composite.answers.SetObjects(At("Segment", static_cast<long long>(i)), segments[i]);
    }
}

std::vector<ICurveData*> Flatten(ICurveData* curve, const EventManager* events)
{
    std::vector<ICurveData*> leaves;
    CurveDataUtil::FlattenCompositeCurve(curve, events, kRole, leaves);
    return leaves;
}

using Leaves = std::vector<ICurveData*>;

TEST(CurveDataUtilTest, LeavesDepthFirstInSegmentOrder)
{
    test::StraightDouble a;
    test::RayDouble b;
    test::EllipseDouble c;
    test::StraightDouble d;
    test::CompositeCurveDouble inner;
    SetSegments(inner, {&b, &c});
    test::CompositeCurveDouble flat;
    SetSegments(flat, {&a, &b, &c});
    test::CompositeCurveDouble nested;
    SetSegments(nested, {&a, &inner, &d});

    const test::RecordingEventManager events;
    EXPECT_EQ(Flatten(&a, &events), Leaves{&a});
    EXPECT_EQ(Flatten(&flat, &events), (Leaves{&a, &b, &c}));
    EXPECT_EQ(Flatten(&nested, &events), (Leaves{&a, &b, &c, &d}));
    EXPECT_TRUE(events.fired.empty());

    // The leaves are appended to what the vector holds.
    std::vector<ICurveData*> leaves{&d};
    CurveDataUtil::FlattenCompositeCurve(&inner, &events, kRole, leaves);
    CurveDataUtil::FlattenCompositeCurve(&inner, &events, kRole, leaves);
    EXPECT_EQ(leaves, (Leaves{&d, &b, &c, &b, &c}));
}

TEST(CurveDataUtilTest, WarningsInTheirOrder)
{
    test::StraightDouble a;
    test::StraightDouble c;

    // Segment 1 fails and stays null: the retrieval warning, then the input
    // warning; the other segments are still collected.
    test::CompositeCurveDouble failingSegment;
    failingSegment.answers.Set("NumSegments", {3});
    failingSegment.answers.SetObjects<ICurveData*>(At("Segment", 0), &a);
    failingSegment.answers.SetObjects<ICurveData*>(At("Segment", 2), &c);

    test::CompositeCurveDouble empty;
    empty.answers.Set("NumSegments", {0});
    // A failing count is still used.
    test::CompositeCurveDouble failingCount;
    SetSegments(failingCount, {&a, &c});
    failingCount.answers.Set("NumSegments", {2}, kDataReturnCode_Failed);
    // A negative count from a query that answered Ok: no warning, nothing.
    test::CompositeCurveDouble negative;
    negative.answers.Set("NumSegments", {-2});
    // Null segments, and a segment that is an empty composite.
    test::CompositeCurveDouble holes;
    SetSegments(holes, {nullptr, &empty, &a});

    struct Case {
        const char* what;
        ICurveData* curve;
        Leaves leaves;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"null curve", nullptr, {}, {kInput}},
        {"segment 1 fails", &failingSegment, {&a, &c}, {kRetrieval, kInput}},
        {"no segments", &empty, {}, {kSize}},
        {"count fails", &failingCount, {&a, &c}, {kSize}},
        {"negative count", &negative, {}, {}},
        {"null and empty segments", &holes, {&a}, {kInput, kSize}},
    };
    for (const Case& c : cases) {
        const test::RecordingEventManager events;
        EXPECT_EQ(Flatten(c.curve, &events), c.leaves) << c.what;
        EXPECT_EQ(events.Texts(), c.warnings) << c.what;
        for (const auto& event : events.fired) {
            const auto* warning = dynamic_cast<const ObjectProcessEvent*>(event.get());
            ASSERT_NE(warning, nullptr);
            EXPECT_EQ(warning->Reporter(), kRole);
            EXPECT_EQ(warning->EventSeverity(), Event::kEventSeverity_Warning);
        }
        // Without an event manager the walk is the same, and silent.
        EXPECT_EQ(Flatten(c.curve, nullptr), c.leaves) << c.what;
    }
}

TEST(CurveDataUtilTest, CyclesAndDeepNestingEnd)
{
    test::StraightDouble a;
    test::StraightDouble b;

    // A composite among its own segments is skipped where it is met again.
    test::CompositeCurveDouble self;
    test::CompositeCurveDouble first;
    test::CompositeCurveDouble second;
    SetSegments(self, {&a, &self, &b});
    SetSegments(first, {&a, &second});
    SetSegments(second, {&first, &b});
    const test::RecordingEventManager events;
    EXPECT_EQ(Flatten(&self, &events), (Leaves{&a, &b}));
    EXPECT_EQ(Flatten(&first, &events), (Leaves{&a, &b}));
    EXPECT_EQ(Flatten(&second, &events), (Leaves{&a, &b}));
    EXPECT_TRUE(events.fired.empty());

    // A composite met twice, but not within itself, is no cycle.
    test::CompositeCurveDouble twice;
    SetSegments(twice, {&second, &second});
    EXPECT_EQ(Flatten(&twice, &events), (Leaves{&a, &b, &a, &b}));

    // Nested deeper than a call stack would hold.
    std::vector<test::CompositeCurveDouble> chain(100000);
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        SetSegments(chain[i], {&chain[i + 1]});
    }
    SetSegments(chain.back(), {&a});
    EXPECT_EQ(Flatten(&chain.front(), nullptr), Leaves{&a});
}

TEST(CurveDataUtilTest, ExceptionsOfTheEventManagerPassKeepingTheLeaves)
{
    class ThrowingEventManager : public test::RecordingEventManager {
    public:
        using test::RecordingEventManager::FireEvent;
        void FireEvent(const ObjectProcessEvent*) const override { throw std::runtime_error("listener"); }
    };
    test::StraightDouble a;
    test::CompositeCurveDouble composite;
    SetSegments(composite, {&a, nullptr, &a});
    const ThrowingEventManager events;
    std::vector<ICurveData*> leaves;
    EXPECT_THROW(CurveDataUtil::FlattenCompositeCurve(&composite, &events, kRole, leaves), std::runtime_error);
    EXPECT_EQ(leaves, Leaves{&a});
}

}  // namespace
}  // namespace Zel
