// The canonical text of a whole body: the walk order, every shared edge and
// vertex written once, the branches a failing query leaves out, the cache.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/CurveDataDoubles.h"
#include "tests/support/DataRootDoubles.h"
#include "tests/support/SurfaceDataDoubles.h"
#include "tests/support/KeyTexts.h"
#include "tests/support/TextHelpers.h"
#include "tests/support/TopologyDoubles.h"
#include "zel/data/BodyDataChecksum.h"
#include "zel/data/ChangeKeyUtil.h"

namespace Zel {
namespace {

using test::ONE;
using test::Repeat;
using test::Std;
using test::Z;


std::string TextOf(BodyDataChecksum& checksum, SnapshotVersionEnum version = kSnapshotVersion_5)
{
    UTF8String key;
    checksum.ToString(key, version);
    return Std(key);
}

// One lump, one shell with two faces and a wire:
//
//   face A (plane): loop c1 -> e1 (v1, v2, a line), c2 -> e2 (v2, v3)
//   face B (no surface, parameter box): loop c3 -> e1 again
//   wire: c4 -> e3 (v3, v1), c5 -> another edge with e1's id,
//         c6 -> e5 (v4, end vertex fails), c7 -> e6 (v5 without position, v4)
class SharedEdgeBody : public ::testing::Test {
protected:
    template <class Data>
    Data* Make()
    {
        return new Data(body.get());
    }

    test::VertexDouble* Vertex(uint32_t id, std::optional<std::array<double, 3>> position)
    {
        auto* vertex = Make<test::VertexDouble>();
        vertex->id = id;
        vertex->position = position;
        return vertex;
    }

    test::EdgeDouble* Edge(uint32_t id, bool reversed, IVertexData* start, IVertexData* end)
    {
        auto* edge = Make<test::EdgeDouble>();
        edge->id = id;
        edge->reversed = reversed;
        edge->start = start;
        edge->end = end;
        return edge;
    }

    test::CoEdgeDouble* CoEdge(IEdgeData* edge, bool reversed)
    {
        auto* coedge = Make<test::CoEdgeDouble>();
        coedge->edge = edge;
        coedge->reversed = reversed;
        return coedge;
    }

    void SetUp() override
    {
        auto* lump = Make<test::LumpDouble>();
        shell = Make<test::ShellDouble>();
        body->lumps.items = {lump};
        lump->shells.items = {shell};

        auto* v1 = Vertex(10, {{0, 0, 0}});
        auto* v2 = Vertex(11, {{1, 0, 0}});
        auto* v3 = Vertex(12, {{1, 1, 0}});
        auto* v4 = Vertex(13, {{2, 2, 2}});
        auto* v5 = Vertex(14, std::nullopt);

        auto* line = Make<test::StraightDouble>();
        line->answers.Set("StartPoint", {0, 0, 0});
        line->answers.Set("Tangent", {1, 0, 0});
        auto* e1 = Edge(1, false, v1, v2);
        e1->curve = line;
        auto* e2 = Edge(2, true, v2, v3);
        auto* e3 = Edge(3, false, v3, v1);
        auto* sameIdAsE1 = Edge(1, true, v4, v4);
        sameIdAsE1->curve = line;
        auto* e5 = Edge(5, false, v4, v1);
        e5->endCode = kDataReturnCode_Failed;
        auto* e6 = Edge(6, false, v5, v4);

        auto* plane = Make<test::PlaneDouble>();
        plane->answers.Set("Center", {0, 0, 0});
        plane->answers.Set("Normal", {0, 0, 1});
        auto* faceA = Make<test::FaceDouble>();
        faceA->surface = plane;
        faceA->firstLoopIsOuter = true;
        auto* loopA = Make<test::LoopDouble>();
        loopA->coedges.items = {CoEdge(e1, false), CoEdge(e2, true)};
        faceA->loops.items = {loopA};

        auto* faceB = Make<test::FaceDouble>();
        faceB->reversed = true;
        faceB->parBox = {{1, 2, 3, 4}};
        faceB->loopReversed = {true};
        faceB->naturalBoundary = true;
        auto* loopB = Make<test::LoopDouble>();
        loopB->coedges.items = {CoEdge(e1, true)};
        faceB->loops.items = {loopB};

        auto* wire = Make<test::WireDouble>();
        wire->coedges.items = {CoEdge(e3, false), CoEdge(sameIdAsE1, false), CoEdge(e5, false), CoEdge(e6, false)};

        shell->faces.items = {faceA, faceB};
        shell->faceReversed = {false, true};
        shell->wires.items = {wire};
    }

    std::unique_ptr<test::BodyDouble> body = std::make_unique<test::BodyDouble>();
    test::ShellDouble* shell = nullptr;
};

TEST_F(SharedEdgeBody, WritesEveryEdgeAndVertexOnceFacesBeforeWires)
{
    const std::string planeKey = "0000" + Repeat(Z, 4) + "0" + Repeat(Z, 3) + Z + Z + ONE;
    const std::string lineKey = "00" + Z + Z + Repeat(Z, 3) + ONE + Z + Z;
    const std::string expected =
        "01"                                                // shell: face 0 forward, face 1 reversed
        + ("001000" + planeKey)                             // face A and its plane
        + ("0" + ("0" + lineKey + Repeat(Z, 3) + ONE + Z + Z))  // c1, e1 with its line, v1, v2
        + ("1" + ("1" + ONE + ONE + Z))                     // c2, e2 without curve, v3 (v2 written)
        + ("1001" "1.0000002.0000003.0000004.000000" "11")  // face B, no surface
        + "1"                                               // c3: e1 is written already
        + ("0" "0")                                         // c4, e3: both vertices written already
        + "0"                                               // c5: an edge with e1's id is skipped
        + ("0" "0")                                         // c6, e5: its end vertex fails, no vertex
        + ("0" "0" "2.0000002.0000002.000000");             // c7, e6: v5 has no position, then v4

    BodyDataChecksum checksum(body.get());
    EXPECT_EQ(TextOf(checksum), expected);
}

TEST_F(SharedEdgeBody, FailingLevelsAreLeftOut)
{
    // A shell whose face count fails writes neither its flags nor its faces;
    // its wires are still walked, and now write the edges and vertices the
    // faces wrote before.
    shell->faces.countCode = kDataReturnCode_Failed;
    const std::string lineKey = "00" + Z + Z + Repeat(Z, 3) + ONE + Z + Z;
    const std::string expected = ("0" "0" + ONE + ONE + Z + Repeat(Z, 3))    // c4, e3, v3, v1
                                 + ("0" "1" + lineKey + "2.0000002.0000002.000000")  // c5, its edge, v4
                                 + ("0" "0")                                 // c6, e5
                                 + ("0" "0");                                // c7, e6: nothing new
    BodyDataChecksum withoutFaces(body.get());
    EXPECT_EQ(TextOf(withoutFaces), expected);

    // A body whose lump count fails, or a null body, gives an empty text.
    body->lumps.countCode = kDataReturnCode_Failed;
    BodyDataChecksum failing(body.get());
    EXPECT_EQ(TextOf(failing), "");
    BodyDataChecksum none(nullptr);
    EXPECT_EQ(TextOf(none), "");
}

// A curve whose key names the version it was written with.
class VersionCurve : public test::CurveRootDouble {
public:
    using CurveRootDouble::CurveRootDouble;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override
    {
        ChangeKeyUtil::Append(key, static_cast<int32_t>(version));
        return kDataReturnCode_Ok;
    }
};

TEST(BodyDataChecksumTest, CachesTheFirstCompositionWhateverTheVersion)
{
    auto body = std::make_unique<test::BodyDouble>();
    auto* lump = new test::LumpDouble(body.get());
    auto* shell = new test::ShellDouble(body.get());
    auto* wire = new test::WireDouble(body.get());
    auto* coedge = new test::CoEdgeDouble(body.get());
    auto* edge = new test::EdgeDouble(body.get());
    auto* curve = new VersionCurve(body.get());
    body->lumps.items = {lump};
    lump->shells.items = {shell};
    shell->wires.items = {wire};
    wire->coedges.items = {coedge};
    coedge->edge = edge;
    edge->curve = curve;

    // Nothing to write yet: composed again at the next call.
    body->lumps.countCode = kDataReturnCode_Failed;
    BodyDataChecksum checksum(body.get());
    EXPECT_EQ(TextOf(checksum, kSnapshotVersion_1), "");
    body->lumps.countCode = kDataReturnCode_Ok;

    EXPECT_EQ(TextOf(checksum, kSnapshotVersion_5), "005");
    EXPECT_EQ(TextOf(checksum, kSnapshotVersion_1), "005");

    // ToString appends; it never replaces what the key held.
    UTF8String key("k");
    checksum.ToString(key, kSnapshotVersion_2);
    EXPECT_EQ(Std(key), "k005");

    // A copy carries the cached text; destroying it leaves the source whole.
    auto copy = std::make_unique<BodyDataChecksum>(checksum);
    EXPECT_EQ(TextOf(*copy, kSnapshotVersion_1), "005");
    copy.reset();
    EXPECT_EQ(TextOf(checksum, kSnapshotVersion_1), "005");

    BodyDataChecksum fresh(body.get());
    EXPECT_EQ(TextOf(fresh, kSnapshotVersion_1), "001");
    fresh = checksum;
    EXPECT_EQ(TextOf(fresh, kSnapshotVersion_1), "005");
}

TEST_F(SharedEdgeBody, CopiesAndSecondObjectsGiveTheSameText)
{
    BodyDataChecksum first(body.get());
    BodyDataChecksum second(body.get());
    BodyDataChecksum uncomposedCopy(first);
    const std::string text = TextOf(first);
    EXPECT_EQ(TextOf(second), text);
    // A copy made before the composition walks the body itself, with its
    // own record of edges and vertices written.
    EXPECT_EQ(TextOf(uncomposedCopy), text);
}

TEST(SubEntityChecksumTest, NullEntitiesWriteNothing)
{
    UTF8String text;
    ShellDataChecksum(nullptr).ToString(text, kSnapshotVersion_5);
    FaceDataChecksum(nullptr).ToString(text, kSnapshotVersion_5);
    CoedgeDataChecksum(nullptr).ToString(text, kSnapshotVersion_5);
    EdgeDataChecksum(nullptr).ToString(text, kSnapshotVersion_5);
    VertexDataChecksum(nullptr).ToString(text, kSnapshotVersion_5);
    EXPECT_TRUE(text.IsEmpty());
}

}  // namespace
}  // namespace Zel
