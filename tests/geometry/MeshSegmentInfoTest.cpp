// Face and edge segment infos and face boundary loops: what is specified when,
// deep copies, moves, and how AddGlobalVertexIndex fills loops.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "zel/geometry/EdgeSegmentInfo.h"
#include "zel/geometry/FaceSegmentBoundaryInfo.h"
#include "zel/geometry/FaceSegmentInfo.h"

namespace Zel {
namespace {

// Checks getters that return whether a part was specified and write their output argument when it
// was. Output arguments start with recognisable values such as "kept", 9 or 55, so a write by an
// unspecified part would show. Indices and Polygons convert between index sets and plain lists
// with the order kept, which lets whole sets be compared at once. The boundary tests depend on
// call order, because adding a vertex either extends an existing loop or opens the next one.
std::vector<uint32_t> Indices(const PolygonIndexSet& set) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < set.Size(); ++i) out.push_back(set.At(i));
  return out;
}

// Adds in the order given; the append test relies on this when it expects 1, 2, 3.
PolygonIndexSet Polygons(std::initializer_list<uint32_t> indices) {
  PolygonIndexSet set;
  for (uint32_t i : indices) set.Add(i);
  return set;
}

TEST(FaceSegmentInfo, PartsAreSpecifiedOnceSet) {
  FaceSegmentInfo face;
  UTF8String id("kept");
  PolygonIndexSet polygons = Polygons({9});
  bool visible = true;
  EXPECT_EQ(face.FaceSegmentId(id), kIsValueSpecified_No);
  EXPECT_EQ(face.FacePolygonIndexSet(polygons), kIsValueSpecified_No);
  EXPECT_EQ(face.IsVisible(visible), kIsValueSpecified_No);
  EXPECT_TRUE(id == "kept");
  EXPECT_EQ(Indices(polygons), std::vector<uint32_t>{9});

  // Setting false still makes the part specified. The variable holds true beforehand, so the write
  // is visible.
  face.SetVisible(false);
  EXPECT_EQ(face.IsVisible(visible), kIsValueSpecified_Yes);
  EXPECT_FALSE(visible);

  // An empty id counts as unspecified even though the setter was called.
  face.SetFaceSegmentId("");
  EXPECT_EQ(face.FaceSegmentId(id), kIsValueSpecified_No);
  face.SetFaceSegmentId("face-1");
  EXPECT_EQ(face.FaceSegmentId(id), kIsValueSpecified_Yes);
  EXPECT_TRUE(id == "face-1");
}

TEST(FaceSegmentInfo, AppendAddsInOrderAndAnEmptySetCounts) {
  FaceSegmentInfo face;
  // The first append works on an info that has no set yet and creates it.
  face.AppendPolygonIndexSet(Polygons({1, 2}));
  face.AppendPolygonIndexSet(Polygons({3}));
  PolygonIndexSet out;
  EXPECT_EQ(face.FacePolygonIndexSet(out), kIsValueSpecified_Yes);
  EXPECT_EQ(Indices(out), (std::vector<uint32_t>{1, 2, 3}));
  // Set replaces where Append extends: 5 remains alone. The getter likewise replaces what out
  // held, here 1, 2, 3.
  face.SetPolygonIndexSet(Polygons({5}));
  face.FacePolygonIndexSet(out);
  EXPECT_EQ(Indices(out), std::vector<uint32_t>{5});

  FaceSegmentInfo empty;
  // Unlike an empty id, an empty polygon set makes its part specified. The getter must then clear
  // the 7 out of the output.
  empty.AppendPolygonIndexSet(PolygonIndexSet());
  out = Polygons({7});
  EXPECT_EQ(empty.FacePolygonIndexSet(out), kIsValueSpecified_Yes);
  EXPECT_TRUE(out.IsEmpty());
}

TEST(FaceSegmentInfo, CopiesAreIndependentAndMovesHandOver) {
  FaceSegmentInfo source;
  source.SetFaceSegmentId("face-1");
  source.SetPolygonIndexSet(Polygons({1}));
  FaceSegmentInfo copy(source);
  // All three parts of the copy are changed after copying; the source must keep its id, its single
  // polygon and its unset visibility.
  copy.SetFaceSegmentId("face-2");
  copy.AppendPolygonIndexSet(Polygons({2}));
  copy.SetVisible(false);
  UTF8String id;
  PolygonIndexSet out;
  bool visible = true;
  source.FaceSegmentId(id);
  source.FacePolygonIndexSet(out);
  EXPECT_TRUE(id == "face-1");
  EXPECT_EQ(Indices(out), std::vector<uint32_t>{1});
  EXPECT_EQ(source.IsVisible(visible), kIsValueSpecified_No);

  FaceSegmentInfo moved(std::move(copy));
  moved.FaceSegmentId(id);
  EXPECT_TRUE(id == "face-2");
  copy = source;  // a moved-from info may be assigned to
  copy.FaceSegmentId(id);
  EXPECT_TRUE(id == "face-1");
  // The reference makes this an assignment to itself. An assignment that released its own parts
  // before copying them would lose the id here.
  FaceSegmentInfo& self = source;
  source = self;
  source.FaceSegmentId(id);
  EXPECT_TRUE(id == "face-1");
}

TEST(EdgeSegmentInfo, SpecifiedOnceSetAndCopiesAreIndependent) {
  EdgeSegmentInfo edge;
  UTF8String id("kept");
  VertexIndexSet out;
  out.Append(9);
  EXPECT_EQ(edge.EdgeSegmentId(id), kIsValueSpecified_No);
  EXPECT_EQ(edge.EdgeVertexIndexSet(out), kIsValueSpecified_No);
  EXPECT_EQ(out.Size(), 1u);

  VertexIndexSet along;
  along.Append(7);
  edge.SetVertexIndexSet(along);
  edge.SetEdgeSegmentId("edge-1");
  // Taken before the changes below, so edge must still answer the single vertex 7 and "edge-1".
  EdgeSegmentInfo copy(edge);
  VertexIndexSet more;
  more.Append(8);
  more.Append(9);
  copy.SetVertexIndexSet(more);
  // Setting an empty id also withdraws the one copied from edge, so the copy answers unspecified.
  copy.SetEdgeSegmentId("");
  EXPECT_EQ(edge.EdgeVertexIndexSet(out), kIsValueSpecified_Yes);
  EXPECT_EQ(out.Size(), 1u);
  EXPECT_EQ(out.At(0), 7u);
  EXPECT_EQ(edge.EdgeSegmentId(id), kIsValueSpecified_Yes);
  EXPECT_TRUE(id == "edge-1");
  EXPECT_EQ(copy.EdgeSegmentId(id), kIsValueSpecified_No);

  EdgeSegmentInfo moved(std::move(copy));  // copies: the source keeps its parts
  EXPECT_EQ(copy.EdgeVertexIndexSet(out), kIsValueSpecified_Yes);
  EXPECT_EQ(out.Size(), 2u);
  EXPECT_EQ(moved.EdgeVertexIndexSet(out), kIsValueSpecified_Yes);
  EXPECT_EQ(out.Size(), 2u);
}

TEST(FaceSegmentBoundaryInfo, LoopsFillInOrder) {
  FaceSegmentBoundaryInfo boundary;
  // Loop 0 does not exist yet, so this call opens it and the next one extends it. Index 1 then
  // equals the number of loops and opens the second.
  boundary.AddGlobalVertexIndex(0, 7);
  boundary.AddGlobalVertexIndex(0, 8);
  boundary.AddGlobalVertexIndex(1, 9);
  EXPECT_EQ(boundary.LoopCount(), 0u);  // counts loop types, of which there are none
  EXPECT_EQ(boundary.VertexCountAt(0), 2u);
  EXPECT_EQ(boundary.VertexCountAt(1), 1u);
  // A loop that does not exist has zero vertices; asking for it is no error.
  EXPECT_EQ(boundary.VertexCountAt(2), 0u);
  uint32_t vertex = 55;
  EXPECT_EQ(boundary.GlobalVertexIndexAt(1, 0, vertex), kIsValueSpecified_Yes);
  EXPECT_EQ(vertex, 9u);
  vertex = 55;
  EXPECT_EQ(boundary.GlobalVertexIndexAt(1, 1, vertex), kIsValueSpecified_No);
  EXPECT_EQ(boundary.GlobalVertexIndexAt(2, 0, vertex), kIsValueSpecified_No);
  // The largest uint32_t: a bounds check that added 1 to it would wrap to 0 and let it through.
  EXPECT_EQ(boundary.GlobalVertexIndexAt(0xFFFFFFFF, 0, vertex), kIsValueSpecified_No);
  // Still the value set before the three unspecified lookups, so none of them wrote to it.
  EXPECT_EQ(vertex, 55u);
}

TEST(FaceSegmentBoundaryInfo, AnIndexPastTheLastLoopStartsTheNext) {
  FaceSegmentBoundaryInfo boundary;
  // With no loops present, index 5 opens loop 0 and leaves no gap. The second call finds 5 still
  // past the end and opens loop 1, so the two vertices end up in separate loops although the same
  // index was passed.
  boundary.AddGlobalVertexIndex(5, 4);
  boundary.AddGlobalVertexIndex(5, 6);
  EXPECT_EQ(boundary.VertexCountAt(0), 1u);
  EXPECT_EQ(boundary.VertexCountAt(1), 1u);
  uint32_t vertex = 0;
  boundary.GlobalVertexIndexAt(0, 0, vertex);
  EXPECT_EQ(vertex, 4u);
  boundary.GlobalVertexIndexAt(1, 0, vertex);
  EXPECT_EQ(vertex, 6u);
  EXPECT_EQ(boundary.VertexCountAt(5), 0u);
}

TEST(FaceSegmentBoundaryInfo, LoopTypesStandApartFromVertexLoops) {
  FaceSegmentBoundaryInfo boundary;
  boundary.AddLoopType(kFaceSegmentLoopType_Outer);
  boundary.AddLoopType(static_cast<FaceSegmentLoopTypeEnum>(42));  // passed through
  EXPECT_EQ(boundary.LoopCount(), 2u);
  FaceSegmentLoopTypeEnum type = kFaceSegmentLoopType_Unknown;
  EXPECT_EQ(boundary.LoopTypeAt(1, type), kIsValueSpecified_Yes);
  EXPECT_EQ(type, 42);
  // Past the last type the output keeps the 42 read just before.
  EXPECT_EQ(boundary.LoopTypeAt(2, type), kIsValueSpecified_No);
  EXPECT_EQ(type, 42);
  // Adding two loop types has created no vertex loops.
  EXPECT_EQ(boundary.VertexCountAt(0), 0u);

  FaceSegmentBoundaryInfo copy(boundary);
  // The copy has types but no vertex loops, so this opens its loop 0; the original must stay at
  // zero vertices.
  copy.AddGlobalVertexIndex(0, 1);
  copy.AddLoopType(kFaceSegmentLoopType_Inner);
  EXPECT_EQ(boundary.LoopCount(), 2u);
  EXPECT_EQ(boundary.VertexCountAt(0), 0u);
  FaceSegmentBoundaryInfo moved(std::move(copy));
  // The two copied types and the inner one added since.
  EXPECT_EQ(moved.LoopCount(), 3u);
  EXPECT_EQ(moved.VertexCountAt(0), 1u);
  // The moved-from copy takes on the two types of boundary, without the inner one it had before
  // the move.
  copy = boundary;
  EXPECT_EQ(copy.LoopCount(), 2u);
}

}  // namespace
}  // namespace Zel
