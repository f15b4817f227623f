// Polygons from the factory: their classes by corner count, the setters and
// their errors, the style and texture records they make, inner loops, clones,
// copies and their end through Destroy. Leaks show under LeakSanitizer.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "zel/core/RunTimeClassName.h"
#include "zel/events/GeneralException.h"
#include "zel/geometry/Polygon.h"
#include "zel/geometry/PolygonFactory.h"
#include "zel/geometry/internal/PolygonRecordAccess.h"

namespace Zel {
namespace {

using internal::PolygonRecordAccess;
using Polygon = internal::DestroyPtr<EditablePolygon>;
using Loop = internal::DestroyPtr<EditablePolygonLoop>;
using Holed = internal::DestroyPtr<EditablePolygonWithInnerLoops>;

// As the first entry of a normal index list, this value means that the polygon has no normals; the
// entries after it are then of no account.
constexpr uint32_t kNoNormals = 0xFFFFFFFF;

// T has to be polymorphic. Then typeid looks at the object and not at the reference, so an
// IPolygonLoop reference still answers with the concrete class behind it.
template <class T>
std::string ClassOf(const T& object) {
  return internal::RunTimeClassName(typeid(object)).Value();
}

// The record classes' type information stays inside the library.
std::string StyleClassOf(const VertexStyleData* record) {
  return PolygonRecordAccess::ClassName(record).Value();
}
std::string TextureClassOf(const VertexTextureData* record) {
  return PolygonRecordAccess::ClassName(record).Value();
}

// n entries from p; none for null.
std::vector<uint32_t> Read(const uint32_t* p, size_t n) {
  // Null and an empty list both come out as an empty vector. Where the difference matters, the
  // tests compare the pointer itself with null.
  return p ? std::vector<uint32_t>(p, p + n) : std::vector<uint32_t>{};
}

// Runs call and answers the text of the GeneralException it throws, or
// "(no exception)".
std::string GeneralErrorOf(const std::function<void()>& call) {
  // Only GeneralException is turned into text. Another exception type passes through and fails the
  // calling test, so it cannot be taken for an expected refusal.
  try {
    call();
  } catch (const GeneralException& e) {
    return e.ErrorStringDump().Value();
  }
  return "(no exception)";
}

struct Textures {
  // No test stores 99 sets, so a count of 0 read back must have been written by the polygon.
  uint32_t sets = 99;
  std::vector<uint32_t> setIndices;
  // One flat list of sets times corners entries: two sets on a quad give 8.
  std::vector<uint32_t> textureIndices;
};

template <class P>
Textures TexturesOf(const P& polygon) {
  // Non-null, so that a read that writes nothing shows.
  static const uint32_t kStale[1] = {77};
  Textures t;
  const uint32_t* s = kStale;
  const uint32_t* x = kStale;
  polygon.VertexTextures(t.sets, s, x);
  t.setIndices = Read(s, t.sets);
  // Widened before the multiplication, so that the product is not formed in 32 bits. With 0 sets
  // nothing is read through either pointer.
  t.textureIndices = Read(x, size_t{t.sets} * polygon.VertexCount());
  return t;
}

// ---- factory ----

struct FactoryCase {
  uint32_t n;
  const char* polygonClass;  // null: the factory answers null
  // Null in the same cases as polygonClass, which alone decides the branch in the test.
  const char* loopClass;
};

class FactoryTest : public ::testing::TestWithParam<FactoryCase> {};

TEST_P(FactoryTest, ClassAndStartingIndicesByCornerCount) {
  const FactoryCase& c = GetParam();
  Polygon polygon(PolygonFactory::Create(c.n));
  Loop loop(PolygonFactory::CreatePolygonLoop(c.n));
  // Both factories must refuse the same counts. The return keeps the checks below from following
  // null pointers.
  if (c.polygonClass == nullptr) {
    EXPECT_EQ(polygon, nullptr);
    EXPECT_EQ(loop, nullptr);
    return;
  }
  ASSERT_NE(polygon, nullptr);
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(ClassOf(*polygon), c.polygonClass);
  EXPECT_EQ(ClassOf(*loop), c.loopClass);
  EXPECT_EQ(polygon->VertexCount(), c.n);
  // The corners must read as zeros before a setter was called, not as whatever the memory held.
  // Normals, styles and textures start absent instead of zeroed.
  EXPECT_EQ(Read(polygon->VertexIndices(), c.n), std::vector<uint32_t>(c.n, 0));
  EXPECT_EQ(polygon->VertexNormalIndices(), nullptr);
  EXPECT_EQ(polygon->VertexStyleIndices(), nullptr);
  EXPECT_EQ(TexturesOf(*polygon).sets, 0u);
  EXPECT_EQ(loop->VertexCount(), c.n);
  EXPECT_EQ(Read(loop->VertexIndices(), c.n), std::vector<uint32_t>(c.n, 0));
  EXPECT_EQ(loop->VertexNormalIndices(), nullptr);
  EXPECT_EQ(TexturesOf(*loop).setIndices.size(), 0u);
}

// Three and four corners have classes of their own, 7 stands for the general one, and 0 and 2 are
// too few for a polygon. The case name is built from n, so a count may be listed only once, as
// test names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Polygons, FactoryTest,
    ::testing::Values(FactoryCase{0, nullptr, nullptr}, FactoryCase{2, nullptr, nullptr},
                      FactoryCase{3, "class Zel::TriangleT<Zel::EditablePolygon>",
                                  "class Zel::TriangleT<Zel::EditablePolygonLoop>"},
                      FactoryCase{4, "class Zel::QuadT<Zel::EditablePolygon>",
                                  "class Zel::QuadT<Zel::EditablePolygonLoop>"},
                      FactoryCase{7, "class Zel::GeneralPolygonT<Zel::EditablePolygon>",
                                  "class Zel::GeneralPolygonT<Zel::EditablePolygonLoop>"}),
    [](const auto& info) { return "n" + std::to_string(info.param.n); });

// Unlike Create, this factory does not answer null for too few corners, and it gives 3 and 4
// corners no special class.
TEST(PolygonWithInnerLoops, AnyCornerCountIsOneClass) {
  for (uint32_t n : {0u, 2u, 3u, 4u, 7u}) {
    Holed polygon(PolygonFactory::CreatePolygonWithInnerLoops(n));
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(ClassOf(*polygon), "class Zel::GeneralPolygonWithInnerLoops");
    EXPECT_EQ(polygon->VertexCount(), n);
    EXPECT_EQ(Read(polygon->VertexIndices(), n), std::vector<uint32_t>(n, 0));
    EXPECT_EQ(polygon->VertexNormalIndices(), nullptr);
    EXPECT_EQ(polygon->InnerLoopCount(), 0u);
  }
}

// ---- setters ----

class SetterTest : public ::testing::Test {
 protected:
  // The setters of any editable class, bound to one object.
  struct Setters {
    // Polygons, loops and polygons with inner loops are separate types with setters of the same
    // shape. Binding them to plain functions lets one test body run over all of them.
    std::function<void(uint32_t, const uint32_t*)> indices, normals, styles;
    std::function<void(uint32_t, uint32_t, const uint32_t*, uint32_t, const uint32_t*)> textures;
    std::function<const uint32_t*()> readIndices;
  };

  // The functions capture the bare pointer, so the object has to outlive the Setters made from it.
  template <class P>
  static Setters Bind(P* p) {
    return {[p](uint32_t c, const uint32_t* i) { p->SetVertexIndices(c, i); },
            [p](uint32_t c, const uint32_t* i) { p->SetVertexNormalIndices(c, i); },
            [p](uint32_t c, const uint32_t* i) { p->SetVertexStyleIndices(c, i); },
            [p](uint32_t s, uint32_t sc, const uint32_t* si, uint32_t tc, const uint32_t* ti) {
              p->SetVertexTextures(s, sc, si, tc, ti);
            },
            [p] { return p->VertexIndices(); }};
  }
};

TEST_F(SetterTest, WrongCountOrNullPointerThrowsAndChangesNothing) {
  Polygon triangle(PolygonFactory::Create(3)), quad(PolygonFactory::Create(4)), seven(PolygonFactory::Create(7));
  Loop loop(PolygonFactory::CreatePolygonLoop(5));
  Holed holed(PolygonFactory::CreatePolygonWithInnerLoops(4));
  const std::vector<std::pair<Setters, uint32_t>> subjects = {
      {Bind(triangle.get()), 3}, {Bind(quad.get()), 4}, {Bind(seven.get()), 7},
      {Bind(loop.get()), 5},     {Bind(holed.get()), 4}};
  // Longer than the largest count tried, 2 * 7 = 14. A setter that wrongly accepted a call would
  // read valid memory and leave nines behind, which the checks for zeros would find.
  const std::vector<uint32_t> big(64, 9);
  for (const auto& subject : subjects) {
    const Setters& s = subject.first;
    const uint32_t n = subject.second;
    SCOPED_TRACE(n);
    // Each call is wrong in one respect only: a bad count comes with a good pointer and a null
    // pointer with the right count. One check cannot hide that another is absent.
    EXPECT_EQ(GeneralErrorOf([&] { s.indices(n + 1, big.data()); }), "Invalid input for SetVertexIndices.");
    EXPECT_EQ(GeneralErrorOf([&] { s.indices(n, nullptr); }), "Invalid input for SetVertexIndices.");
    EXPECT_EQ(GeneralErrorOf([&] { s.normals(n - 1, big.data()); }), "Invalid input for SetVertexNormalIndices.");
    EXPECT_EQ(GeneralErrorOf([&] { s.normals(n, nullptr); }), "Invalid input for SetVertexNormalIndices.");
    EXPECT_EQ(GeneralErrorOf([&] { s.styles(n + 1, big.data()); }), "Invalid input for SetVertexStyleIndices.");
    EXPECT_EQ(GeneralErrorOf([&] { s.styles(n, nullptr); }), "Invalid input for SetVertexStyleIndices.");
    const char* textures = "Invalid input for SetVertexTextures.";
    // For a triangle with two sets this passes 5 texture indices instead of 6. The next calls pass
    // one set index for two sets, then a null for either list.
    EXPECT_EQ(GeneralErrorOf([&] { s.textures(2, 2, big.data(), 2 * n - 1, big.data()); }), textures);
    EXPECT_EQ(GeneralErrorOf([&] { s.textures(2, 1, big.data(), 2 * n, big.data()); }), textures);
    EXPECT_EQ(GeneralErrorOf([&] { s.textures(2, 2, nullptr, 2 * n, big.data()); }), textures);
    EXPECT_EQ(GeneralErrorOf([&] { s.textures(2, 2, big.data(), 2 * n, nullptr); }), textures);
    // A set count of 0 is no change, whatever else is passed.
    EXPECT_EQ(GeneralErrorOf([&] { s.textures(0, 5, nullptr, 1, nullptr); }), "(no exception)");
    // The corners still hold their starting zeros, so the refused calls stored nothing before they
    // threw.
    EXPECT_EQ(Read(s.readIndices(), n), std::vector<uint32_t>(n, 0));
  }
  for (const IPolygon* p : {static_cast<const IPolygon*>(triangle.get()), static_cast<const IPolygon*>(quad.get()),
                            static_cast<const IPolygon*>(seven.get()), static_cast<const IPolygon*>(holed.get())}) {
    EXPECT_EQ(p->VertexNormalIndices(), nullptr);
    EXPECT_EQ(p->VertexStyleIndices(), nullptr);
    EXPECT_EQ(TexturesOf(*p).sets, 0u);
  }
  // The loop is read through IPolygonLoop and so is checked apart from the polygons. No record may
  // exist after refused calls, not even an empty one.
  EXPECT_EQ(PolygonRecordAccess::Texture(*loop), nullptr);
  EXPECT_EQ(PolygonRecordAccess::Style(*loop), nullptr);
}

TEST(PolygonSetters, IndicesAndNormalsAreCopiedAndTheMarkerClearsNormals) {
  Polygon triangle(PolygonFactory::Create(3));
  // The marker stands in the first place only. The 1 and 2 behind it look like usable indices but
  // must not keep the normals alive.
  const uint32_t corners[3] = {10, 11, 12}, normals[3] = {5, 6, 7}, none[3] = {kNoNormals, 1, 2};
  triangle->SetVertexIndices(3, corners);
  triangle->SetVertexNormalIndices(3, normals);
  EXPECT_EQ(Read(triangle->VertexIndices(), 3), (std::vector<uint32_t>{10, 11, 12}));
  EXPECT_EQ(Read(triangle->VertexNormalIndices(), 3), (std::vector<uint32_t>{5, 6, 7}));
  triangle->SetVertexNormalIndices(3, none);
  // After the marker the answer is null, the same as for a polygon that was given no normals, so
  // readers need a single test.
  EXPECT_EQ(triangle->VertexNormalIndices(), nullptr);

  // Seven corners use the general class, which must store normals for its own count just as the
  // triangle does for three.
  Polygon seven(PolygonFactory::Create(7));
  const uint32_t sevenNormals[7] = {1, 2, 3, 4, 5, 6, 7};
  seven->SetVertexNormalIndices(7, sevenNormals);
  EXPECT_EQ(Read(seven->VertexNormalIndices(), 7), std::vector<uint32_t>(sevenNormals, sevenNormals + 7));
}

TEST(PolygonSetters, EmptyPolygonWithInnerLoopsTakesEmptyListsButNoRecords) {
  for (uint32_t n : {0u, 1u, 2u}) {
    SCOPED_TRACE(n);
    Holed polygon(PolygonFactory::CreatePolygonWithInnerLoops(n));
    // Long enough for the largest n here and not null even when n is 0, so the corner count alone
    // decides whether a call is accepted.
    const uint32_t values[3] = {1, 2, 3};
    EXPECT_NO_THROW(polygon->SetVertexIndices(n, values));
    EXPECT_NO_THROW(polygon->SetVertexNormalIndices(n, values));
    EXPECT_EQ(Read(polygon->VertexIndices(), n), std::vector<uint32_t>(values, values + n));
    // Below three corners there is no record to hold styles or textures.
    EXPECT_EQ(GeneralErrorOf([&] { polygon->SetVertexStyleIndices(n, values); }),
              "Invalid input for SetVertexStyleIndices.");
    // One set with n texture indices fits the corner count, so the call is refused for having too
    // few corners and not for a mismatch of counts.
    EXPECT_EQ(GeneralErrorOf([&] { polygon->SetVertexTextures(1, 1, values, n, values); }),
              "Invalid input for SetVertexTextures.");
    EXPECT_EQ(PolygonRecordAccess::Style(*polygon), nullptr);
    EXPECT_EQ(PolygonRecordAccess::Texture(*polygon), nullptr);
    EXPECT_EQ(polygon->VertexStyleIndices(), nullptr);
  }
}

// ---- records ----

struct StyleCase {
  uint32_t n;
  const char* recordClass;
};

class StyleRecordTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(StyleRecordTest, FirstSetterCallMakesTheRecordOfTheShape) {
  const StyleCase& c = GetParam();
  std::vector<uint32_t> styles(c.n);
  // Different for each corner, for example 100, 101, 102 for a triangle, so swapped or repeated
  // entries would show.
  for (uint32_t i = 0; i < c.n; ++i) styles[i] = 100 + i;
  Polygon polygon(PolygonFactory::Create(c.n));
  Loop loop(PolygonFactory::CreatePolygonLoop(c.n));
  Holed holed(PolygonFactory::CreatePolygonWithInnerLoops(c.n));
  polygon->SetVertexStyleIndices(c.n, styles.data());
  loop->SetVertexStyleIndices(c.n, styles.data());
  holed->SetVertexStyleIndices(c.n, styles.data());
  // The record class follows the corner count and not the kind of owner. A polygon with inner
  // loops and three corners gets the triangle record, although its own class is the same for other
  // counts.
  for (const VertexStyleData* record : {PolygonRecordAccess::Style(*polygon), PolygonRecordAccess::Style(*loop),
                                        PolygonRecordAccess::Style(*holed)}) {
    EXPECT_EQ(StyleClassOf(record), c.recordClass);
  }
  EXPECT_EQ(Read(polygon->VertexStyleIndices(), c.n), styles);
  EXPECT_EQ(Read(loop->VertexStyleIndices(), c.n), styles);
  EXPECT_EQ(Read(holed->VertexStyleIndices(), c.n), styles);
  // A later call overwrites the same record.
  const VertexStyleData* first = PolygonRecordAccess::Style(*polygon);
  // Ones occur nowhere in the first list, so the read-back cannot pass on values left from the
  // first call.
  std::vector<uint32_t> again(c.n, 1);
  polygon->SetVertexStyleIndices(c.n, again.data());
  EXPECT_EQ(PolygonRecordAccess::Style(*polygon), first);
  EXPECT_EQ(Read(polygon->VertexStyleIndices(), c.n), again);
}

// The general record serves 5 and 7 alike: only 3 and 4 corners have a record class of their own.
INSTANTIATE_TEST_SUITE_P(Polygons, StyleRecordTest,
                         ::testing::Values(StyleCase{3, "class Zel::VertexStyleDataPerTriangle"},
                                           StyleCase{4, "class Zel::VertexStyleDataPerQuad"},
                                           StyleCase{5, "class Zel::VertexStyleDataPerPolygon"},
                                           StyleCase{7, "class Zel::VertexStyleDataPerPolygon"}),
                         [](const auto& info) { return "n" + std::to_string(info.param.n); });

struct TextureCase {
  uint32_t n;
  uint32_t sets;
  const char* recordClass;
};

class TextureRecordTest : public ::testing::TestWithParam<TextureCase> {};

TEST_P(TextureRecordTest, FirstSetterCallMakesTheRecordOfTheShape) {
  const TextureCase& c = GetParam();
  std::vector<uint32_t> sets(c.sets), textures(size_t{c.sets} * c.n);
  // Set indices start at 50 and texture indices at 1000, so the two lists cannot be mistaken for
  // each other. Four corners and three sets give 50 to 52 and 1000 to 1011, with a count of 12.
  for (uint32_t i = 0; i < c.sets; ++i) sets[i] = 50 + i;
  for (size_t i = 0; i < textures.size(); ++i) textures[i] = static_cast<uint32_t>(1000 + i);
  const uint32_t count = static_cast<uint32_t>(textures.size());
  Polygon polygon(PolygonFactory::Create(c.n));
  Loop loop(PolygonFactory::CreatePolygonLoop(c.n));
  Holed holed(PolygonFactory::CreatePolygonWithInnerLoops(c.n));
  polygon->SetVertexTextures(c.sets, c.sets, sets.data(), count, textures.data());
  loop->SetVertexTextures(c.sets, c.sets, sets.data(), count, textures.data());
  holed->SetVertexTextures(c.sets, c.sets, sets.data(), count, textures.data());
  for (const VertexTextureData* record : {PolygonRecordAccess::Texture(*polygon), PolygonRecordAccess::Texture(*loop),
                                          PolygonRecordAccess::Texture(*holed)}) {
    EXPECT_EQ(TextureClassOf(record), c.recordClass);
  }
  // All three owners must give back the lists exactly as passed, whichever record class holds
  // them, so readers need not know the class.
  for (const Textures& t : {TexturesOf(*polygon), TexturesOf(*loop), TexturesOf(*holed)}) {
    EXPECT_EQ(t.sets, c.sets);
    EXPECT_EQ(t.setIndices, sets);
    EXPECT_EQ(t.textureIndices, textures);
  }
}

// Corners and sets choose the class together: 3 or 4 corners with one to three sets have their
// own, while more sets or other corner counts fall back to the multiple record. Both numbers go
// into the case name, since n alone would repeat.
INSTANTIATE_TEST_SUITE_P(
    Polygons, TextureRecordTest,
    ::testing::Values(TextureCase{3, 1, "class Zel::SingleVertexTextureDataPerTriangle"},
                      TextureCase{3, 2, "class Zel::DoubleVertexTextureDataPerTriangle"},
                      TextureCase{3, 3, "class Zel::TripleVertexTextureDataPerTriangle"},
                      TextureCase{3, 5, "class Zel::MultipleVertexTextureData"},
                      TextureCase{4, 1, "class Zel::SingleVertexTextureDataPerQuad"},
                      TextureCase{4, 2, "class Zel::DoubleVertexTextureDataPerQuad"},
                      TextureCase{4, 3, "class Zel::TripleVertexTextureDataPerQuad"},
                      TextureCase{4, 4, "class Zel::MultipleVertexTextureData"},
                      TextureCase{6, 1, "class Zel::MultipleVertexTextureData"},
                      TextureCase{7, 2, "class Zel::MultipleVertexTextureData"}),
    [](const auto& info) { return "n" + std::to_string(info.param.n) + "_sets" + std::to_string(info.param.sets); });

TEST(PolygonTextures, AnotherSetCountThanTheFirstIsRejected) {
  Polygon quad(PolygonFactory::Create(4));
  const uint32_t sets[2] = {0, 1}, t[8] = {1, 2, 3, 4, 5, 6, 7, 8}, u[8] = {9, 9, 9, 9, 8, 8, 8, 8};
  quad->SetVertexTextures(2, 2, sets, 8, t);
  // One set with 4 indices is right for a quad in itself. It is refused because the record made by
  // the first call holds two sets.
  EXPECT_EQ(GeneralErrorOf([&] { quad->SetVertexTextures(1, 1, sets, 4, u); }),
            "Invalid input for SetVertexTextures.");
  // Here the set count agrees with the record, but 2 sets on 4 corners need 8 indices and not 7.
  EXPECT_EQ(GeneralErrorOf([&] { quad->SetVertexTextures(2, 2, sets, 7, t); }),
            "Invalid input for SetVertexTextures.");
  // Checked after both refusals and before the overwrite, to show that neither left part of its
  // values behind.
  EXPECT_EQ(TexturesOf(*quad).textureIndices, std::vector<uint32_t>(t, t + 8));
  // The same set count overwrites.
  quad->SetVertexTextures(2, 2, sets, 8, u);
  EXPECT_EQ(TexturesOf(*quad).textureIndices, std::vector<uint32_t>(u, u + 8));
}

TEST(PolygonTextures, CountProductIsNotTruncatedTo32Bits) {
  // 4 corners times 2^30 + 1 sets is 2^32 + 4: in 32 bits it would pass as 4
  // and the record would read 2^32 + 4 indices from a buffer of four.
  Polygon quad(PolygonFactory::Create(4));
  const uint32_t sets[1] = {0}, t[4] = {1, 2, 3, 4};
  const uint32_t huge = (1u << 30) + 1;
  // The set count and the number of set indices are equal, so that check passes and only the
  // product with the corner count can stop the call.
  EXPECT_EQ(GeneralErrorOf([&] { quad->SetVertexTextures(huge, huge, sets, 4, t); }),
            "Invalid input for SetVertexTextures.");
  // The other way to wrap: 4 times 2^30 is 2^32, which is 0 in 32 bits and would match the 0
  // passed here.
  EXPECT_EQ(GeneralErrorOf([&] { quad->SetVertexTextures(1u << 30, 1u << 30, sets, 0, t); }),
            "Invalid input for SetVertexTextures.");
  // The refusal must come before a record is made, as its size would follow from the huge set
  // count.
  EXPECT_EQ(PolygonRecordAccess::Texture(*quad), nullptr);
}

// ---- clones and copies ----

template <class P>
void Fill(P& polygon, uint32_t base) {
  // Gives a polygon or loop one of everything. With 3 corners and base 10, corners, normals and
  // styles are 10 to 12, the sets 10 and 11, the texture indices 10 to 15. It needs at least three
  // corners, since fewer have no record for styles.
  const uint32_t n = polygon.VertexCount();
  std::vector<uint32_t> v(n), t(2 * size_t{n});
  for (uint32_t i = 0; i < n; ++i) v[i] = base + i;
  for (size_t i = 0; i < t.size(); ++i) t[i] = base + static_cast<uint32_t>(i);
  // It uses two sets each time, so an object that was filled before can be filled again; another
  // set count would be refused.
  const uint32_t sets[2] = {base, base + 1};
  polygon.SetVertexIndices(n, v.data());
  // The first normal index is base itself, so base must not be the marker value, which would clear
  // the normals instead.
  polygon.SetVertexNormalIndices(n, v.data());
  polygon.SetVertexStyleIndices(n, v.data());
  polygon.SetVertexTextures(2, 2, sets, 2 * n, t.data());
}

template <class P>
struct Snapshot {
  // Copies the values out, so the snapshot still shows the old state after the object is changed.
  // P is named as the interface, which lets the snapshot take the editable classes and what
  // InnerLoopAt returns.
  explicit Snapshot(const P& p)
      : n(p.VertexCount()),
        vertices(Read(p.VertexIndices(), n)),
        normals(Read(p.VertexNormalIndices(), n)),
        styles(Read(p.VertexStyleIndices(), n)),
        textures(TexturesOf(p)) {}
  // Compares values only. Two objects of different classes, or two that share a record, can be
  // equal here, so the tests check classes and record addresses separately.
  bool operator==(const Snapshot& o) const {
    return n == o.n && vertices == o.vertices && normals == o.normals && styles == o.styles &&
           textures.sets == o.textures.sets && textures.setIndices == o.textures.setIndices &&
           textures.textureIndices == o.textures.textureIndices;
  }
  // Must stay declared before the vectors: members are initialised in order of declaration, and
  // the vectors use n to know how much to read.
  uint32_t n;
  std::vector<uint32_t> vertices, normals, styles;
  Textures textures;
};

TEST(PolygonClone, SameClassSameIndicesIndependentRecords) {
  // One count for each polygon class, as each has to clone itself.
  for (uint32_t n : {3u, 4u, 7u}) {
    SCOPED_TRACE(n);
    Polygon source(PolygonFactory::Create(n));
    Fill(*source, 10);
    const Snapshot<IPolygon> before(*source);
    // Clone answers by interface pointer and the caller owns the result. The cast gives back the
    // setters, and the smart pointer ends the clone through Destroy.
    Polygon clone(static_cast<EditablePolygon*>(source->Clone()));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(ClassOf(*clone), ClassOf(*source));
    EXPECT_TRUE(Snapshot<IPolygon>(*clone) == before);
    // With a shared record, a change to one polygon would show in the other. Equal values above
    // and different addresses here together mean a real copy.
    EXPECT_NE(PolygonRecordAccess::Style(*clone), PolygonRecordAccess::Style(*source));
    EXPECT_NE(PolygonRecordAccess::Texture(*clone), PolygonRecordAccess::Texture(*source));
    EXPECT_EQ(StyleClassOf(PolygonRecordAccess::Style(*clone)), StyleClassOf(PolygonRecordAccess::Style(*source)));
    EXPECT_EQ(TextureClassOf(PolygonRecordAccess::Texture(*clone)),
              TextureClassOf(PolygonRecordAccess::Texture(*source)));
    // New values go into the clone and the source must still equal its old snapshot, which tests
    // independence by effect as well as by address.
    Fill(*clone, 500);
    EXPECT_TRUE(Snapshot<IPolygon>(*source) == before);

    Loop loop(PolygonFactory::CreatePolygonLoop(n));
    Fill(*loop, 20);
    const Snapshot<IPolygonLoop> loopBefore(*loop);
    Loop loopClone(static_cast<EditablePolygonLoop*>(loop->Clone()));
    ASSERT_NE(loopClone, nullptr);
    EXPECT_EQ(ClassOf(*loopClone), ClassOf(*loop));
    EXPECT_TRUE(Snapshot<IPolygonLoop>(*loopClone) == loopBefore);
    Fill(*loopClone, 600);
    EXPECT_TRUE(Snapshot<IPolygonLoop>(*loop) == loopBefore);
  }
}

TEST(PolygonCopy, AssignmentReplacesAndClearsRecords) {
  Polygon filled(PolygonFactory::Create(4)), plain(PolygonFactory::Create(4)), target(PolygonFactory::Create(4));
  Fill(*filled, 1);
  Fill(*target, 7);
  // Assigning through the base reference uses the assignment of EditablePolygon, whichever
  // concrete class lies behind it.
  EditablePolygon& t = *target;
  t = *plain;  // the source has no records: the target keeps none
  EXPECT_EQ(PolygonRecordAccess::Style(*target), nullptr);
  EXPECT_EQ(PolygonRecordAccess::Texture(*target), nullptr);
  EXPECT_EQ(target->VertexStyleIndices(), nullptr);
  // The target has just lost its records, so it needs new ones of its own; taking over the
  // source's pointers would leave two owners.
  t = *filled;
  EXPECT_EQ(Read(target->VertexStyleIndices(), 4), Read(filled->VertexStyleIndices(), 4));
  EXPECT_NE(PolygonRecordAccess::Texture(*target), PolygonRecordAccess::Texture(*filled));

  Holed holedFilled(PolygonFactory::CreatePolygonWithInnerLoops(5)), holedPlain(PolygonFactory::CreatePolygonWithInnerLoops(5));
  Fill(*holedFilled, 3);
  EditablePolygonWithInnerLoops& h = *holedFilled;
  // The source is plain and the target filled, so the records must go here too, in the class with
  // inner loops.
  h = *holedPlain;
  EXPECT_EQ(PolygonRecordAccess::Style(*holedFilled), nullptr);
  EXPECT_EQ(PolygonRecordAccess::Texture(*holedFilled), nullptr);
}

// ---- inner loops ----

// A loop of the caller's own making that logs when it is ended.
class LoggingLoop : public EditablePolygonLoop {
 public:
  LoggingLoop(std::vector<int>* log, int id, bool cloneable) : m_log(log), m_id(id), m_cloneable(cloneable) {}
  // A copy logs its id plus 100, so the end of a copy and the end of its original can be told
  // apart. A loop that is not cloneable answers null, as a failed clone would.
  IPolygonLoop* Clone() const override { return m_cloneable ? new LoggingLoop(m_log, m_id + 100, true) : nullptr; }
  void Destroy() override {
    // Logged before the delete, since m_log and m_id are gone once the object is.
    m_log->push_back(m_id);
    delete this;
  }
  // The setters store nothing, and the loop reports no corners. It serves to show who ends a loop
  // and when.
  void SetVertexIndices(uint32_t, const uint32_t*) override {}
  void SetVertexNormalIndices(uint32_t, const uint32_t*) override {}
  void SetVertexStyleIndices(uint32_t, const uint32_t*) override {}
  void SetVertexTextures(uint32_t, uint32_t, const uint32_t*, uint32_t, const uint32_t*) override {}

 private:
  // Not owned. The vector must outlive the loops, which is why the tests declare it before the
  // polygon.
  std::vector<int>* m_log;
  int m_id;
  bool m_cloneable;
};

TEST(PolygonInnerLoops, CountIndexErrorAndEndInOrder) {
  std::vector<int> ended;
  {
    Holed polygon(PolygonFactory::CreatePolygonWithInnerLoops(4));
    // From here on the polygon owns the loop and has to end it through Destroy; the test keeps no
    // pointer.
    polygon->AddInnerLoop(new LoggingLoop(&ended, 1, true));
    polygon->AddInnerLoop(new LoggingLoop(&ended, 2, true));
    EXPECT_EQ(polygon->InnerLoopCount(), 2u);
    // Two loops are held, so 2 is the first bad index; the largest possible value is tried as
    // well.
    EXPECT_EQ(GeneralErrorOf([&] { polygon->InnerLoopAt(2); }), "Invalid index for accessing inner loops.");
    EXPECT_EQ(GeneralErrorOf([&] { polygon->InnerLoopAt(0xFFFFFFFF); }), "Invalid index for accessing inner loops.");
    // Taking no loop, or one it already holds, would end a loop twice or none.
    IPolygonLoop* first = polygon->InnerLoopAt(0);
    EXPECT_EQ(GeneralErrorOf([&] { polygon->AddInnerLoop(first); }), "Invalid input for AddInnerLoop.");
    EXPECT_EQ(GeneralErrorOf([&] { polygon->AddInnerLoop(nullptr); }), "Invalid input for AddInnerLoop.");
    EXPECT_EQ(polygon->InnerLoopCount(), 2u);
    // The refused calls must not end the loop they were given: the first one still belongs to the
    // polygon and would be ended again with it.
    EXPECT_TRUE(ended.empty());
  }
  // Read after the block, when the polygon is gone. Each loop was ended once, in the order in
  // which it was added.
  EXPECT_EQ(ended, (std::vector<int>{1, 2}));
}

TEST(PolygonInnerLoops, CloneCopiesTheLoops) {
  Holed polygon(PolygonFactory::CreatePolygonWithInnerLoops(4));
  Fill(*polygon, 1);
  // The two counts give loops of different classes, a triangle and a general one, so comparing
  // classes in the clone means something.
  for (uint32_t n : {3u, 6u}) {
    EditablePolygonLoop* loop = PolygonFactory::CreatePolygonLoop(n);
    polygon->AddInnerLoop(loop);
    // Filled after it was added, through the caller's own pointer. The values reach the polygon
    // because it keeps this object and not a copy. The bases are 43 and 46, so the loops differ.
    Fill(*loop, 40 + n);
  }
  Holed clone(static_cast<EditablePolygonWithInnerLoops*>(polygon->Clone()));
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(ClassOf(*clone), "class Zel::GeneralPolygonWithInnerLoops");
  // A snapshot covers only the outer ring, so the loops have to be compared one by one below.
  EXPECT_TRUE(Snapshot<IPolygon>(*clone) == Snapshot<IPolygon>(*polygon));
  ASSERT_EQ(clone->InnerLoopCount(), 2u);
  for (uint32_t i = 0; i < 2; ++i) {
    const IPolygonLoop* mine = polygon->InnerLoopAt(i);
    const IPolygonLoop* copy = clone->InnerLoopAt(i);
    EXPECT_NE(mine, copy);
    EXPECT_EQ(ClassOf(*copy), ClassOf(*mine));
    EXPECT_TRUE(Snapshot<IPolygonLoop>(*copy) == Snapshot<IPolygonLoop>(*mine));
  }
  // Changing the copy's loop leaves the source's alone.
  const Snapshot<IPolygonLoop> before(*polygon->InnerLoopAt(0));
  // InnerLoopAt answers with the interface, which has to be cast back to reach the setters.
  Fill(*static_cast<EditablePolygonLoop*>(clone->InnerLoopAt(0)), 900);
  EXPECT_TRUE(Snapshot<IPolygonLoop>(*polygon->InnerLoopAt(0)) == before);
}

TEST(PolygonInnerLoops, NoCloneRatherThanOneWithoutAHole) {
  std::vector<int> ended;
  Holed polygon(PolygonFactory::CreatePolygonWithInnerLoops(4));
  polygon->AddInnerLoop(new LoggingLoop(&ended, 1, true));
  // The second loop cannot be cloned, so the failure comes when a copy of the first already
  // exists.
  polygon->AddInnerLoop(new LoggingLoop(&ended, 2, false));
  // The whole clone is given up. A result with one loop fewer would look valid while its shape had
  // a hole filled in.
  EXPECT_EQ(polygon->Clone(), nullptr);
  // The copy already made of the first loop was ended again.
  EXPECT_EQ(ended, (std::vector<int>{101}));
}

// ---- interface defaults ----

class BarePolygon : public EditablePolygon {
 public:
  // The one method supplied, because the smart pointer ends objects through it. The other answers
  // seen in the test are the interface's own.
  void Destroy() override { delete this; }
};

// Besides Destroy, only the two loop queries are given, and they report no loops.
class BareHoled : public EditablePolygonWithInnerLoops {
 public:
  void Destroy() override { delete this; }
  uint32_t InnerLoopCount() const override { return 0; }
  IPolygonLoop* InnerLoopAt(uint32_t) const override { return nullptr; }
};

TEST(PolygonInterfaces, DefaultsDescribeAPolygonWithoutCorners) {
  Polygon bare(new BarePolygon);
  Holed holed(new BareHoled);
  const uint32_t values[3] = {1, 2, 3};
  // The default setters take a valid list without complaint and drop it: after these calls the
  // corner count is still 0 and the pointers are null. A class that does not override them loses
  // the data in silence.
  bare->SetVertexIndices(3, values);
  bare->SetVertexStyleIndices(3, values);
  bare->SetVertexTextures(1, 1, values, 3, values);
  holed->SetVertexTextures(1, 1, values, 3, values);
  for (const IPolygon* p : {static_cast<const IPolygon*>(bare.get()), static_cast<const IPolygon*>(holed.get())}) {
    // The default clone is null, so code that clones polygons from elsewhere must be ready to get
    // none.
    EXPECT_EQ(p->Clone(), nullptr);
    EXPECT_EQ(p->VertexCount(), 0u);
    EXPECT_EQ(p->VertexIndices(), nullptr);
    EXPECT_EQ(p->VertexNormalIndices(), nullptr);
    EXPECT_EQ(p->VertexStyleIndices(), nullptr);
    const Textures t = TexturesOf(*p);
    EXPECT_EQ(t.sets, 0u);
    EXPECT_TRUE(t.setIndices.empty());
  }
  std::vector<int> ended;
  // The loop is destroyed at the end of the test and writes to ended then, so the vector has to be
  // declared first.
  Loop loop(new LoggingLoop(&ended, 1, true));
  EXPECT_EQ(loop->VertexCount(), 0u);
  EXPECT_EQ(loop->VertexIndices(), nullptr);
  EXPECT_EQ(TexturesOf(*loop).sets, 0u);
}

}  // namespace
}  // namespace Zel
