// The point values of meshes and the vertex, index and texture-vertex lists:
// tolerant equality and exact order, bounds errors, removal, copies and the
// texture sets' answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "zel/core/IdSet.h"
#include "zel/geometry/MeshVertices.h"
#include "zel/geometry/PolygonIndexSet.h"
#include "zel/geometry/TextureVertexSet.h"
#include "zel/geometry/VertexIndexSet.h"
#include "zel/geometry/VertexSet.h"

namespace Zel {
namespace {

// Checks mesh point values and the lists that hold them, with bounds errors observed through a
// helper that runs a callable and returns the text of a std::out_of_range, or a fixed phrase when
// nothing is thrown. Comparing that result with kSubscript covers both the throw and its wording,
// while an exception of another type passes through and fails the test. Texture sets are driven
// through their concrete classes and through ITextureVertexSet. Output arguments are filled
// beforehand, so an answer of "not specified" can be seen to write nothing.
template <class Call>
std::string OutOfRangeOf(Call call) {
  try {
    call();
  } catch (const std::out_of_range& e) {
    return e.what();
  }
  return "(no exception)";
}

// The exact text expected from the vertex, index and texture sets alike; rewording it in one of
// them breaks these tests. The other operand is a std::string, so contents are compared, not
// pointers.
constexpr const char* kSubscript = "invalid vector subscript";

// ---- point values ----

template <class T>
class PointValueTest : public ::testing::Test {};
using PointValues = ::testing::Types<PolygonVertex, Normal>;
// Must precede the TYPED_TEST, which then runs once for each listed type. A type added to the list
// needs a default and a three-number constructor, == and <, and members x and z.
TYPED_TEST_SUITE(PointValueTest, PointValues);

// Equality and order disagree on purpose for close points: they compare equal, yet one is less
// than the other. A std::set ordered by < would therefore keep both.
TYPED_TEST(PointValueTest, EqualWithinTheToleranceOrderedExactly) {
  using T = TypeParam;
  const T a(1, 2, 3);
  EXPECT_TRUE(a == T(1 + 1e-14, 2, 3));
  // 1e-12 lies outside the tolerance. Together the three comparisons try a difference in x, in y
  // and in z.
  EXPECT_FALSE(a == T(1, 2 + 1e-12, 3));
  EXPECT_FALSE(a == T(1, 2, 3 - 1e-12));
  EXPECT_TRUE(T(0, 0, 0) == T(0, 0, 1e-13));  // the tolerance is inclusive
  // Equal within the tolerance, yet ordered by the exact components.
  EXPECT_TRUE(a < T(1 + 1e-14, 2, 3));
  EXPECT_FALSE(T(1 + 1e-14, 2, 3) < a);
  // y decides, 2 < 2.5, so the larger z on the left does not count.
  EXPECT_TRUE(T(1, 2, 3) < T(1, 2.5, 0));
  EXPECT_TRUE(T(1, 2, 3) < T(1, 2, 4));
  // Sorting and ordered containers require that no value is less than itself.
  EXPECT_FALSE(a < a);
  const T zero;
  EXPECT_EQ(zero.x, 0.0);
  EXPECT_EQ(zero.z, 0.0);
}

TEST(TextureVertexValues, EqualWithinTheTolerance) {
  EXPECT_TRUE(MeshTextureVertex2D(0.5, 0.5) == MeshTextureVertex2D(0.5 + 1e-14, 0.5));
  EXPECT_FALSE(MeshTextureVertex2D(0.5, 0.5) == MeshTextureVertex2D(0.5, 0.5 + 1e-12));
  EXPECT_TRUE(MeshTextureVertex3D(1, 2, 3) == MeshTextureVertex3D(1, 2, 3 - 1e-14));
  EXPECT_FALSE(MeshTextureVertex3D(1, 2, 3) == MeshTextureVertex3D(1, 2, 3.1));
  EXPECT_TRUE(MeshTextureVertex3D() == MeshTextureVertex3D(0, 0, 0));
}

// ---- lists ----

TEST(VertexSet, CheckedAccessRemovalAndDeepCopies) {
  VertexSet set;
  EXPECT_TRUE(set.IsEmpty());
  // The x values mark the original positions, so the removals below can be followed.
  for (double x : {1.0, 2.0, 3.0}) set.Append(PolygonVertex(x, 0, 0));
  EXPECT_EQ(set.Size(), 3u);
  // Index 3 equals the size and is the first invalid one. Both At and the subscript check it,
  // unlike std::vector, whose operator[] does not.
  EXPECT_EQ(OutOfRangeOf([&] { set.At(3); }), kSubscript);
  EXPECT_EQ(OutOfRangeOf([&] { set[3]; }), kSubscript);
  // Removing past the end is ignored, not an error as reading there is.
  set.Remove(3);
  EXPECT_EQ(set.Size(), 3u);
  // Copied before the removal, so it must keep three vertices while the set closes the gap to 2,
  // 3.
  VertexSet copy(set);
  set.Remove(0);
  EXPECT_EQ(set.Size(), 2u);
  EXPECT_EQ(set.At(0).x, 2.0);
  EXPECT_EQ(set[1].x, 3.0);
  EXPECT_EQ(copy.Size(), 3u);
  EXPECT_EQ(copy.At(0).x, 1.0);
  const VertexSet& self = copy;
  copy = self;
  EXPECT_EQ(copy.Size(), 3u);
  // Assignment replaces: the three vertices held before give way to two.
  copy = set;
  EXPECT_EQ(copy.Size(), 2u);
  copy.Clear();
  EXPECT_TRUE(copy.IsEmpty());
  EXPECT_EQ(set.Size(), 2u);
}

TEST(VertexIndexSet, CheckedAccessRemovalAndReverse) {
  VertexIndexSet set;
  // Reversing an empty set must do nothing; the size is unsigned, so computing size - 1 would wrap
  // to a huge index.
  set.Reverse();
  EXPECT_TRUE(set.IsEmpty());
  for (uint32_t i : {4u, 5u, 6u, 7u, 8u}) set.Append(i);
  EXPECT_EQ(OutOfRangeOf([&] { set.At(5); }), kSubscript);
  // The value -1 becomes when converted to uint32_t.
  EXPECT_EQ(OutOfRangeOf([&] { set[0xFFFFFFFF]; }), kSubscript);
  set.Remove(set.Size());
  EXPECT_EQ(set.Size(), 5u);
  set.Reverse();  // odd count: the middle stays
  EXPECT_EQ(set.At(0), 8u);
  EXPECT_EQ(set[2], 6u);
  EXPECT_EQ(set.At(4), 4u);
  // Drops the 7 from 8, 7, 6, 5, 4 and leaves an even count: 8, 6, 5, 4.
  set.Remove(1);
  VertexIndexSet copy(set);
  // Now 4, 5, 6, 8, while the copy taken just before keeps 8, 6 at its front.
  set.Reverse();  // even count
  EXPECT_EQ(set.At(0), 4u);
  EXPECT_EQ(set.At(3), 8u);
  EXPECT_EQ(copy.At(0), 8u);
  EXPECT_EQ(copy.At(1), 6u);
  copy.Clear();
  EXPECT_EQ(copy.Size(), 0u);
  EXPECT_EQ(set.Size(), 4u);
}

TEST(PolygonIndexSet, AppendDeleteAndCheckedAccess) {
  PolygonIndexSet set, three;
  set.Add(1);
  set.Add(2);
  three.Add(3);
  set.Append(three);
  ASSERT_EQ(set.Size(), 3u);
  EXPECT_EQ(set.At(0), 1u);
  EXPECT_EQ(set[2], 3u);
  EXPECT_EQ(OutOfRangeOf([&] { set.At(3); }), kSubscript);
  EXPECT_EQ(OutOfRangeOf([&] { set[3]; }), kSubscript);
  // The source grows while it is being read, so the append must settle what to copy first. The
  // result is 1, 2, 3, 1, 2, 3.
  set.Append(set);  // onto itself: doubled
  ASSERT_EQ(set.Size(), 6u);
  EXPECT_EQ(set.At(3), 1u);
  EXPECT_EQ(set.At(5), 3u);
  // Past the end and ignored; the next call removes the first entry, which leaves five starting
  // with 2.
  set.Delete(6);
  set.Delete(0);
  EXPECT_EQ(set.Size(), 5u);
  EXPECT_EQ(set.At(0), 2u);
  EXPECT_EQ(three.Size(), 1u);
  set.Clear();
  EXPECT_TRUE(set.IsEmpty());
}

// ---- texture sets ----

TEST(TextureVertexSet, FreshSetAnswersNothingSpecified) {
  TextureVertexSet2D set2;
  TextureVertexSet3D set3;
  EXPECT_EQ(set2.VertexDimension(), 2u);
  EXPECT_EQ(set3.VertexDimension(), 3u);
  // The casts give both pointers one type; a braced list of two different pointer types would not
  // compile in this loop.
  for (const ITextureVertexSet* set : {static_cast<const ITextureVertexSet*>(&set2),
                                       static_cast<const ITextureVertexSet*>(&set3)}) {
    // Filled before the calls: an unspecified answer must leave the one id and the name in place.
    IdSet materials;
    materials.AddWithoutUniquenessCheck("kept");
    UTF16String name(u"kept");
    EXPECT_EQ(set->VertexCount(), 0u);
    EXPECT_EQ(set->Materials(materials), kIsValueSpecified_No);
    EXPECT_EQ(set->Name(name), kIsValueSpecified_No);
    EXPECT_EQ(materials.Size(), 1u);
    EXPECT_TRUE(name == UTF16String(u"kept"));
  }
}

TEST(TextureVertexSet, AddVertexWithAndWithoutTheUniquenessCheck) {
  TextureVertexSet2D set;
  EXPECT_EQ(set.AddVertex(MeshTextureVertex2D(0.5, 0.5), true), kIsValueSpecified_Yes);
  // Within the tolerance of the stored vertex, so nothing is added, yet the answer is still Yes.
  // The return value does not tell whether the set grew; the count does.
  EXPECT_EQ(set.AddVertex(MeshTextureVertex2D(0.5, 0.5 + 1e-14), true), kIsValueSpecified_Yes);
  EXPECT_EQ(set.VertexCount(), 1u);
  // Without the check even an exact duplicate is stored.
  EXPECT_EQ(set.AddVertex(MeshTextureVertex2D(0.5, 0.5), false), kIsValueSpecified_Yes);
  EXPECT_EQ(set.VertexCount(), 2u);
  EXPECT_EQ(set.AddVertex(MeshTextureVertex2D(0.25, 0.5), true), kIsValueSpecified_Yes);
  EXPECT_EQ(set.VertexCount(), 3u);

  MeshTextureVertex2D v;
  // Vertices keep the order in which they were added: the third is the one with u = 0.25.
  EXPECT_EQ(set.VertexAt(2, v), kIsValueSpecified_Yes);
  EXPECT_EQ(v.u, 0.25);
  // The other dimension's overload answers 0 and writes nothing.
  MeshTextureVertex3D untouched(7, 7, 7);
  EXPECT_EQ(set.VertexAt(0, untouched), kIsValueSpecified_No);
  EXPECT_EQ(untouched.u, 7.0);
  // In the set's own dimension a bad index throws, whereas the other dimension's overload answers
  // No even for the valid index 0.
  EXPECT_EQ(OutOfRangeOf([&] { set.VertexAt(3, v); }), kSubscript);

  TextureVertexSet3D set3;
  set3.AddVertex(MeshTextureVertex3D(1, 2, 3), true);
  set3.AddVertex(MeshTextureVertex3D(1, 2, 3), true);
  EXPECT_EQ(set3.VertexCount(), 1u);
  MeshTextureVertex2D untouched2(7, 7);
  EXPECT_EQ(set3.VertexAt(0, untouched2), kIsValueSpecified_No);
  EXPECT_EQ(untouched2.u, 7.0);
  EXPECT_EQ(OutOfRangeOf([&] { set3.VertexAt(1, untouched); }), kSubscript);
}

TEST(TextureVertexSet, MaterialsAreReplacedNotMerged) {
  TextureVertexSet2D set;
  IdSet first, second, out;
  first.AddWithoutUniquenessCheck("wood");
  first.AddWithoutUniquenessCheck("steel");
  second.AddWithoutUniquenessCheck("glass");
  EXPECT_EQ(set.AddMaterials(first), kIsValueSpecified_Yes);
  // Replaces wood and steel instead of joining them, so one id remains.
  EXPECT_EQ(set.AddMaterials(second), kIsValueSpecified_Yes);
  ASSERT_EQ(set.Materials(out), kIsValueSpecified_Yes);
  ASSERT_EQ(out.Size(), 1u);
  EXPECT_TRUE(out.At(0) == "glass");
  // An empty set is accepted with Yes but withdraws the materials: the getter goes back to
  // unspecified.
  EXPECT_EQ(set.AddMaterials(IdSet()), kIsValueSpecified_Yes);
  EXPECT_EQ(set.Materials(out), kIsValueSpecified_No);
}

TEST(TextureVertexSet, NamesAndDeepCopies) {
  TextureVertexSet3D set;
  set.SetName(u"uv0");
  // A second name replaces the first.
  set.SetName(u"uv1");
  set.AddVertex(MeshTextureVertex3D(1, 2, 3), false);
  IdSet materials;
  materials.AddWithoutUniquenessCheck("wood");
  set.AddMaterials(materials);

  TextureVertexSet3D copy(set);
  // The copy's name, vertices and materials are all changed; the original must keep "uv1", its
  // single vertex and its material.
  copy.SetName(u"changed");
  copy.AddVertex(MeshTextureVertex3D(4, 5, 6), false);
  copy.AddMaterials(IdSet());
  UTF16String name;
  IdSet out;
  EXPECT_EQ(set.Name(name), kIsValueSpecified_Yes);
  EXPECT_TRUE(name == UTF16String(u"uv1"));
  EXPECT_EQ(set.VertexCount(), 1u);
  EXPECT_EQ(set.Materials(out), kIsValueSpecified_Yes);
  EXPECT_EQ(copy.VertexCount(), 2u);

  // Self-assignment through a reference; the vertex must survive it.
  const TextureVertexSet3D& self = set;
  set = self;
  EXPECT_EQ(set.VertexCount(), 1u);
  // Overwrites the changed name and the second vertex with those of the original.
  copy = set;
  EXPECT_EQ(copy.VertexCount(), 1u);
  EXPECT_EQ(copy.Name(name), kIsValueSpecified_Yes);
  EXPECT_TRUE(name == UTF16String(u"uv1"));

  // A mesh deletes the sets it owns through the interface.
  std::unique_ptr<ITextureVertexSet> owned(new TextureVertexSet3D(copy));
  // At the end of the scope the object is deleted through the interface pointer, which requires
  // ITextureVertexSet to have a virtual destructor.
  EXPECT_EQ(owned->VertexCount(), 1u);
}

// A set that keeps the interface's defaults.
class BareTextureSet : public ITextureVertexSet {
 public:
  // Overrides these three functions and leaves both VertexAt overloads and Materials to the
  // interface.
  uint32_t VertexDimension() const override { return 2; }
  uint32_t VertexCount() const override { return 0; }
  IsValueSpecifiedEnum Name(UTF16String&) const override { return kIsValueSpecified_No; }
};

TEST(TextureVertexSet, InterfaceDefaultsAnswerZeroAndWriteNothing) {
  const BareTextureSet set;
  const ITextureVertexSet& bare = set;
  MeshTextureVertex2D v2(7, 7);
  MeshTextureVertex3D v3(7, 7, 7);
  IdSet materials;
  materials.AddWithoutUniquenessCheck("kept");
  // Index 0 is out of range for this empty set, yet the default answers No without throwing,
  // unlike the concrete sets in their own dimension.
  EXPECT_EQ(bare.VertexAt(0, v2), kIsValueSpecified_No);
  EXPECT_EQ(bare.VertexAt(0, v3), kIsValueSpecified_No);
  EXPECT_EQ(bare.Materials(materials), kIsValueSpecified_No);
  EXPECT_EQ(v2.v, 7.0);
  EXPECT_EQ(v3.w, 7.0);
  EXPECT_EQ(materials.Size(), 1u);
}

}  // namespace
}  // namespace Zel
