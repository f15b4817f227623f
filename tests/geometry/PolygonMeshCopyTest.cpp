// Copies of meshes made from another mesh's interface: which queries are
// asked in which order, what is carried over and what is left out, polygon
// styles with and without copyPolygonStyles, texture vertices that keep
// their positions, holes that survive, and sources that fail part-way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/geometry/MeshTestSupport.h"
#include "tests/support/ObjectDoubles.h"
#include "zel/events/GeneralException.h"
#include "zel/geometry/EdgeSegmentInfo.h"
#include "zel/geometry/FaceSegmentBoundaryInfo.h"
#include "zel/geometry/FaceSegmentInfo.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/PolygonMeshSharedInterface.h"
#include "zel/geometry/TextureVertexSet.h"
#include "zel/model/ExtensionDataContent.h"

namespace Zel {
namespace {

using test::CornersOf;
using test::Ids;
using test::MakePolygon;
using test::MeshPtr;
using Calls = std::vector<std::string>;

// A polygon that counts its living instances, so that a test sees every
// clone ended.
class CountingPolygon : public IPolygon {
public:
    // Passing false for cloneable makes Clone answer null, which lets a test provoke a polygon
    // that cannot be copied.
    explicit CountingPolygon(std::vector<uint32_t> corners, bool cloneable = true)
        : m_corners(std::move(corners)), m_cloneable(cloneable)
    {
        ++s_alive;
    }
    // Written out because the implicit copy constructor would not raise the count while the
    // destructor still lowers it. m_cloneable is not copied and falls back to true.
    CountingPolygon(const CountingPolygon& other) : IPolygon(other), m_corners(other.m_corners) { ++s_alive; }

    IPolygon* Clone() const override { return m_cloneable ? new CountingPolygon(*this) : nullptr; }
    uint32_t VertexCount() const override { return static_cast<uint32_t>(m_corners.size()); }
    // The pointer leads into the polygon's own vector, so it must not be used after Destroy.
    const uint32_t* VertexIndices() const override { return m_corners.data(); }
    // With the destructor protected, outside code has to end a polygon through here, and every
    // instance must therefore come from new.
    void Destroy() override { delete this; }

    static int Alive() { return s_alive; }

protected:
    ~CountingPolygon() override { --s_alive; }

private:
    std::vector<uint32_t> m_corners;
    bool m_cloneable = true;
    // One count serves the whole test program, so tests compare it with a value taken beforehand
    // instead of expecting a fixed number.
    static inline int s_alive = 0;
};

// A texture set whose vertices may each be "not specified".
class SparseTextureSet : public ITextureVertexSet {
public:
    // Vertices are stored in three coordinates whatever the dimension; a two-dimensional set drops
    // the third when it answers.
    SparseTextureSet(uint32_t dimension, std::vector<std::optional<MeshTextureVertex3D>> vertices)
        : m_dimension(dimension), m_vertices(std::move(vertices))
    {
    }

    uint32_t VertexDimension() const override { return m_dimension; }
    uint32_t VertexCount() const override { return static_cast<uint32_t>(m_vertices.size()); }
    IsValueSpecifiedEnum VertexAt(uint32_t index, MeshTextureVertex3D& vertex) const override
    {
        // A query of the wrong dimension answers no before the index is looked at. With the right
        // dimension, at() throws for an index past the end, while an empty entry answers no and
        // leaves vertex unwritten.
        if (m_dimension != 3 || !m_vertices.at(index)) return kIsValueSpecified_No;
        vertex = *m_vertices[index];
        return kIsValueSpecified_Yes;
    }
    IsValueSpecifiedEnum VertexAt(uint32_t index, MeshTextureVertex2D& vertex) const override
    {
        if (m_dimension != 2 || !m_vertices.at(index)) return kIsValueSpecified_No;
        vertex = MeshTextureVertex2D(m_vertices[index]->u, m_vertices[index]->v);
        return kIsValueSpecified_Yes;
    }
    IsValueSpecifiedEnum Materials(IdSet& materials) const override
    {
        // Materials and Name both answer with a value, so a copied set that has neither shows they
        // were dropped, not that they were missing in the source.
        materials = Ids({"set-material"});
        return kIsValueSpecified_Yes;
    }
    IsValueSpecifiedEnum Name(UTF16String& name) const override
    {
        name = u"set-name";
        return kIsValueSpecified_Yes;
    }

private:
    uint32_t m_dimension;
    std::vector<std::optional<MeshTextureVertex3D>> m_vertices;
};

// A plug-in's mesh: answers what the test puts in it, records every query
// the copy asks, and throws from the query named in throwAt.
class SourceMesh : public test::PolygonMeshDouble {
public:
    SourceMesh() : PolygonMeshDouble("source-id", u"Source") {}
    ~SourceMesh() override
    {
        // The source owns these raw pointers and must end them itself, because the vector would
        // only forget them. Places left null by a test are passed over.
        for (IPolygon* polygon : polygons) {
            if (polygon != nullptr) polygon->Destroy();
        }
    }

    // What the source answers.
    UnitTypeEnum lengthUnit = kUnitType_Millimeter;
    // Differs from lengthUnit so that a copy that mixes up the two units is noticed.
    UnitTypeEnum displayLengthUnit = kUnitType_Inch;
    // A mesh created from no source is visible, so false here proves that the value came from the
    // source.
    bool visible = false;
    bool netVisible = false;
    // Borrowed: the matrix has to outlive each copy made from this source.
    const Matrix3d* transform = nullptr;
    std::vector<PolygonVertex> vertices;
    std::vector<Normal> normals;
    std::vector<std::unique_ptr<ITextureVertexSet>> textureSets;
    std::vector<IPolygon*> polygons;  // null: PolygonAt answers 0
    // May be shorter than polygons; indices past its end behave normally. Where it is true it wins
    // over the entry in polygons.
    std::vector<bool> handsOutNull;   // PolygonAt answers 1 with null
    std::optional<UTF8String> lodId;
    std::vector<std::optional<UTF8String>> faceSegments;  // nullopt: not specified
    std::vector<std::optional<UTF8String>> edgeSegments;
    std::optional<IdSetSet> vertexStyles;
    std::optional<IdSetSet> polygonStyles;
    // Indexed by the polygon's place in the source, not in the copy. It may be shorter than
    // polygons, and a place past its end reads like nullopt.
    std::vector<std::optional<uint32_t>> polygonStyleIndices;
    std::string throwAt;
    // Mutable because the interface's queries are const, yet each one has to be recorded.
    mutable Calls calls;

    // The comma operator runs Log first and then yields the answer, so a query named in throwAt
    // throws before it answers anything.
    UTF16String Label() const override { return Log("Label"), PolygonMeshDouble::Label(); }
    IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override
    {
        Log("LengthUnit");
        unit = lengthUnit;
        return kIsValueSpecified_Yes;
    }
    IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const override
    {
        Log("DisplayLengthUnit");
        unit = displayLengthUnit;
        return kIsValueSpecified_Yes;
    }
    IsValueSpecifiedEnum DisplayAngleUnit(UnitTypeEnum& unit) const override
    {
        Log("DisplayAngleUnit");
        unit = kUnitType_Inch;
        return kIsValueSpecified_Yes;
    }
    bool IsVisible() const override { return Log("IsVisible"), visible; }
    bool IsNetVisible() const override { return Log("IsNetVisible"), netVisible; }
    const Matrix3d* Transform() const override { return Log("Transform"), transform; }
    IdSet Styles() const override { return Log("Styles"), Ids({"style"}); }
    IdSet NetStyles() const override { return Log("NetStyles"), Ids({"net-style"}); }
    IdSet Materials() const override { return Log("Materials"), Ids({"material"}); }
    IsValueSpecifiedEnum KeyframeAnimationChannels(IdSet& ids) const override
    {
        Log("KeyframeAnimationChannels");
        ids = Ids({"channel"});
        return kIsValueSpecified_Yes;
    }
    IsValueSpecifiedEnum ExtensionDataByTypeId(const UTF8String& typeId, ExtensionDataContent& c) const override
    {
        Log("ExtensionDataByTypeId");
        c.SetTypeId(typeId);
        c.SetData("data");
        return kIsValueSpecified_Yes;
    }
    // Logged on each call, so the recorded list also shows whether the copy reads a count once or
    // again on every round of its loop.
    uint32_t VertexCount() const override { return Log("VertexCount"), Size(vertices); }
    PolygonVertex VertexAt(uint32_t index) const override { return Log("VertexAt"), vertices.at(index); }
    uint32_t VertexNormalCount() const override { return Log("VertexNormalCount"), Size(normals); }
    Normal VertexNormalAt(uint32_t index) const override { return Log("VertexNormalAt"), normals.at(index); }
    uint32_t VertexTextureSetCount() const override { return Log("VertexTextureSetCount"), Size(textureSets); }
    ITextureVertexSet* VertexTextureSetAt(uint32_t index) const override
    {
        return Log("VertexTextureSetAt"), textureSets.at(index).get();
    }
    uint32_t PolygonCount() const override { return Log("PolygonCount"), Size(polygons); }
    IsValueSpecifiedEnum PolygonAt(uint32_t index, IPolygon*& polygon) const override
    {
        Log("PolygonAt");
        // Says yes without writing polygon, so the caller's pointer keeps whatever it held. The
        // test for this expects the copy to stop, whereas a plain no makes it skip the polygon.
        if (index < handsOutNull.size() && handsOutNull[index]) return kIsValueSpecified_Yes;
        if (polygons.at(index) == nullptr) return kIsValueSpecified_No;
        polygon = polygons[index];
        return kIsValueSpecified_Yes;
    }
    PolygonMeshTypeEnum MeshType() const override
    {
        return Log("MeshType"), static_cast<PolygonMeshTypeEnum>(5);
    }
    PolygonMeshOrientationEnum MeshOrientation() const override
    {
        return Log("MeshOrientation"), static_cast<PolygonMeshOrientationEnum>(1);
    }
    IsValueSpecifiedEnum LodId(UTF8String& id) const override
    {
        Log("LodId");
        if (!lodId) return kIsValueSpecified_No;
        id = *lodId;
        return kIsValueSpecified_Yes;
    }
    uint32_t FaceSegmentCount() const override { return Log("FaceSegmentCount"), Size(faceSegments); }
    IsValueSpecifiedEnum FaceSegmentAt(uint32_t index, FaceSegmentInfo& segment) const override
    {
        Log("FaceSegmentAt");
        if (!faceSegments.at(index)) return kIsValueSpecified_No;
        segment.SetFaceSegmentId(*faceSegments[index]);
        return kIsValueSpecified_Yes;
    }
    uint32_t EdgeSegmentCount() const override { return Log("EdgeSegmentCount"), Size(edgeSegments); }
    IsValueSpecifiedEnum EdgeSegmentAt(uint32_t index, EdgeSegmentInfo& segment) const override
    {
        Log("EdgeSegmentAt");
        if (!edgeSegments.at(index)) return kIsValueSpecified_No;
        segment.SetEdgeSegmentId(*edgeSegments[index]);
        return kIsValueSpecified_Yes;
    }
    IsValueSpecifiedEnum VertexStyles(IdSetSet& styles) const override
    {
        Log("VertexStyles");
        if (!vertexStyles) return kIsValueSpecified_No;
        styles = *vertexStyles;
        return kIsValueSpecified_Yes;
    }
    IsValueSpecifiedEnum PolygonStyles(IdSetSet& styles) const override
    {
        Log("PolygonStyles");
        if (!polygonStyles) return kIsValueSpecified_No;
        styles = *polygonStyles;
        return kIsValueSpecified_Yes;
    }
    IsValueSpecifiedEnum PolygonStyleAt(uint32_t index, uint32_t& style) const override
    {
        Log("PolygonStyleAt");
        // The range test has to come first, since operator[] does not check the index. Unlike the
        // at() calls elsewhere in this class, an index past the end is a quiet no.
        if (index >= polygonStyleIndices.size() || !polygonStyleIndices[index]) return kIsValueSpecified_No;
        style = *polygonStyleIndices[index];
        return kIsValueSpecified_Yes;
    }
    IsValueSpecifiedEnum IsSingleSided(bool& singleSided) const override
    {
        Log("IsSingleSided");
        singleSided = true;
        return kIsValueSpecified_Yes;
    }
    IsValueSpecifiedEnum IsGraphicPMI_ex(bool& graphicPMI) const override
    {
        Log("IsGraphicPMI_ex");
        graphicPMI = true;
        return kIsValueSpecified_Yes;
    }

private:
    template <class List>
    static uint32_t Size(const List& list)
    {
        return static_cast<uint32_t>(list.size());
    }

    // Records the call before throwing, so a failing query still appears as the last entry in
    // calls. The message carries the query's name, which the test of throwing sources compares in
    // full.
    void Log(const char* call) const
    {
        calls.emplace_back(call);
        if (throwAt == call) throw std::runtime_error(std::string("source failed in ") + call);
    }
};

// Returns an id that was never filled when the segment is unspecified, so callers check the
// segment count first.
UTF8String FaceIdOf(const IPolygonMesh& mesh, uint32_t index)
{
    FaceSegmentInfo segment;
    UTF8String id;
    if (mesh.FaceSegmentAt(index, segment) == kIsValueSpecified_Yes) segment.FaceSegmentId(id);
    return id;
}

UTF8String EdgeIdOf(const IPolygonMesh& mesh, uint32_t index)
{
    EdgeSegmentInfo segment;
    UTF8String id;
    if (mesh.EdgeSegmentAt(index, segment) == kIsValueSpecified_Yes) segment.EdgeSegmentId(id);
    return id;
}

// Turns a no into nullopt, which keeps "no style" apart from style index 0, a valid entry of the
// table.
std::optional<uint32_t> StyleOf(const IPolygonMesh& mesh, uint32_t index)
{
    uint32_t style = 0;
    if (mesh.PolygonStyleAt(index, style) != kIsValueSpecified_Yes) return std::nullopt;
    return style;
}

// A source with one of everything that is copied.
class MeshCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the address is stored; the copy is expected to make a matrix of its own.
        source.transform = &moved;
        source.vertices = {PolygonVertex(0, 0, 0), PolygonVertex(1, 0, 0)};
        source.normals = {Normal(0, 0, 1)};
        source.textureSets.push_back(
            std::make_unique<SparseTextureSet>(2, std::vector<std::optional<MeshTextureVertex3D>>{
                                                      MeshTextureVertex3D(0.5, 0.25, 0)}));
        // These two raise the living count by 2 for as long as the source lives, and the tests
        // take their starting count after that.
        source.polygons = {new CountingPolygon({0, 1, 0}), new CountingPolygon({1, 0, 1})};
        source.lodId = UTF8String("lod-2");
        source.faceSegments = {UTF8String("face-1")};
        source.edgeSegments = {UTF8String("edge-1")};
        IdSetSet vertexStyles;
        vertexStyles.AddWithoutUniquenessCheck(Ids({"corner"}));
        source.vertexStyles = vertexStyles;
        IdSetSet table;
        // Entries are numbered in the order they are added: red becomes 0 and blue becomes 1.
        table.AddWithoutUniquenessCheck(Ids({"red"}));
        table.AddWithoutUniquenessCheck(Ids({"blue"}));
        source.polygonStyles = table;
        // Polygon 0 is blue and polygon 1 is red. The indices run against the polygon order, so a
        // copy that stored the polygon's own place instead of its style would fail.
        source.polygonStyleIndices = {1u, 0u};
    }

    // Declared before source, and so destroyed after it, which keeps the borrowed pointer valid
    // for the source's whole life.
    const Matrix3d moved{Transf::TranslateTransf(Vector(4, 5, 6))};
    SourceMesh source;
};

TEST_F(MeshCopy, AsksTheSourceInItsFixedOrder)
{
    const MeshPtr copy(PolygonMesh::Create(&source, "copy-id", true));
    // Loops that read the count on every round show n + 1 counts for n elements: two vertices give
    // three VertexCount entries around two VertexAt entries. Face segments are the exception, with
    // their count read once. PolygonStyleAt follows one call per polygon, without another
    // PolygonCount.
    const Calls expected = {
        "Label", "DisplayLengthUnit", "LengthUnit", "IsVisible", "Transform",
        "VertexCount", "VertexAt", "VertexCount", "VertexAt", "VertexCount",
        "IsNetVisible", "Styles", "NetStyles",
        "VertexNormalCount", "VertexNormalAt", "VertexNormalCount",
        "VertexTextureSetCount", "VertexTextureSetAt", "VertexTextureSetCount",
        "PolygonCount", "PolygonAt", "PolygonCount", "PolygonAt", "PolygonCount",
        "MeshType", "MeshOrientation", "LodId",
        "FaceSegmentCount", "FaceSegmentAt",
        "EdgeSegmentCount", "EdgeSegmentAt", "EdgeSegmentCount",
        "VertexStyles", "PolygonStyles", "PolygonStyleAt", "PolygonStyleAt"};
    // The whole list is compared, so a query that is added, repeated, dropped or moved fails the
    // test even if the resulting mesh is the same.
    EXPECT_EQ(source.calls, expected);
}

TEST_F(MeshCopy, CarriesOverTheMeshContent)
{
    const MeshPtr copy(PolygonMesh::Create(&source, "copy-id", true));
    const IPolygonMesh& mesh = *copy;

    EXPECT_EQ(mesh.Id(), UTF8String("copy-id"));
    EXPECT_EQ(mesh.Label(), UTF16String(u"Source"));
    UnitTypeEnum unit = kUnitType_Null;
    mesh.LengthUnit(unit);
    EXPECT_EQ(unit, kUnitType_Millimeter);
    mesh.DisplayLengthUnit(unit);
    EXPECT_EQ(unit, kUnitType_Inch);
    EXPECT_FALSE(mesh.IsVisible());
    EXPECT_FALSE(mesh.IsNetVisible());
    ASSERT_NE(mesh.Transform(), nullptr);
    // A different address shows that the copy holds its own matrix rather than the source's
    // pointer.
    EXPECT_NE(mesh.Transform(), &moved);
    // Row 0, column 3 holds the x part of the translation (4, 5, 6).
    EXPECT_DOUBLE_EQ(mesh.Transform()->Element(0, 3), 4.0);
    ASSERT_EQ(mesh.VertexCount(), 2u);
    EXPECT_EQ(mesh.VertexAt(1), PolygonVertex(1, 0, 0));
    EXPECT_TRUE(mesh.Styles() == Ids({"style"}));
    EXPECT_TRUE(mesh.NetStyles() == Ids({"net-style"}));
    ASSERT_EQ(mesh.VertexNormalCount(), 1u);
    EXPECT_EQ(mesh.VertexNormalAt(0), Normal(0, 0, 1));

    ASSERT_EQ(mesh.VertexTextureSetCount(), 1u);
    // The source handed out a SparseTextureSet, so a successful cast to the library's class proves
    // that the set was rebuilt and not shared.
    const auto* uv = dynamic_cast<const TextureVertexSet2D*>(mesh.VertexTextureSetAt(0));
    ASSERT_NE(uv, nullptr);
    MeshTextureVertex2D texture;
    ASSERT_EQ(uv->VertexAt(0, texture), kIsValueSpecified_Yes);
    EXPECT_EQ(texture, MeshTextureVertex2D(0.5, 0.25));
    UTF16String name;
    IdSet materials;
    EXPECT_EQ(uv->Name(name), kIsValueSpecified_No);            // names stay behind
    EXPECT_EQ(uv->Materials(materials), kIsValueSpecified_No);  // and so do materials

    ASSERT_EQ(mesh.PolygonCount(), 2u);
    IPolygon* polygon = nullptr;
    ASSERT_EQ(mesh.PolygonAt(1, polygon), kIsValueSpecified_Yes);
    EXPECT_NE(polygon, source.polygons[1]);  // a clone, owned by the copy
    EXPECT_EQ(CornersOf(*polygon), (std::vector<uint32_t>{1, 0, 1}));

    EXPECT_EQ(mesh.MeshType(), 5);
    EXPECT_EQ(mesh.MeshOrientation(), 1);
    UTF8String lod;
    ASSERT_EQ(mesh.LodId(lod), kIsValueSpecified_Yes);
    EXPECT_EQ(lod, UTF8String("lod-2"));
    ASSERT_EQ(mesh.FaceSegmentCount(), 1u);
    EXPECT_EQ(FaceIdOf(mesh, 0), UTF8String("face-1"));
    ASSERT_EQ(mesh.EdgeSegmentCount(), 1u);
    EXPECT_EQ(EdgeIdOf(mesh, 0), UTF8String("edge-1"));
    IdSetSet vertexStyles;
    ASSERT_EQ(mesh.VertexStyles(vertexStyles), kIsValueSpecified_Yes);
    EXPECT_TRUE(vertexStyles[0] == Ids({"corner"}));
    IdSetSet table;
    ASSERT_EQ(mesh.PolygonStyles(table), kIsValueSpecified_Yes);
    EXPECT_EQ(table.Size(), 2u);
    // With the table kept in its order, polygon 0 still points to blue and polygon 1 to red.
    EXPECT_EQ(StyleOf(mesh, 0), 1u);
    EXPECT_EQ(StyleOf(mesh, 1), 0u);
}

TEST_F(MeshCopy, LeavesOutWhatIsNotCopied)
{
    const MeshPtr copy(PolygonMesh::Create(&source, "copy-id", true));
    const IPolygonMesh& mesh = *copy;
    // SourceMesh would answer the queries for materials, animation channels, extension data,
    // sidedness, graphic PMI and the angle unit with a value. Their absence from the log means the
    // copy does not ask at all, rather than asking and ignoring the answer.
    for (const char* never : {"Id", "Materials", "KeyframeAnimationChannels", "IsSingleSided",
                              "ExtensionDataByTypeId", "IsGraphicPMI_ex", "DisplayAngleUnit"}) {
        EXPECT_EQ(std::count(source.calls.begin(), source.calls.end(), never), 0) << never;
    }
    // The same omissions seen from the copy's side: it reports these values as empty or not
    // specified, though the source has them.
    EXPECT_TRUE(mesh.Materials().IsEmpty());
    IdSet channels;
    EXPECT_EQ(mesh.KeyframeAnimationChannels(channels), kIsValueSpecified_No);
    bool flag = false;
    EXPECT_EQ(mesh.IsSingleSided(flag), kIsValueSpecified_No);
    EXPECT_EQ(mesh.IsGraphicPMI_ex(flag), kIsValueSpecified_No);
    ExtensionDataContent content;
    EXPECT_EQ(mesh.ExtensionDataByTypeId("any", content), kIsValueSpecified_No);
    UnitTypeEnum unit = kUnitType_Null;
    EXPECT_EQ(mesh.DisplayAngleUnit(unit), kIsValueSpecified_No);
}

TEST(MeshCopyFromLibraryMesh, BoundaryInfosAndExtensionDataStayBehind)
{
    // A library mesh is used as the source here because it can be given face segment boundary
    // infos, which SourceMesh does not set up.
    const MeshPtr original(PolygonMesh::Create("a", u"A"));
    FaceSegmentBoundaryInfo boundary;
    boundary.AddGlobalVertexIndex(0, 1);
    original->AddFaceSegmentBoundaryInfo(boundary);
    original->SetSerializedFaceSegmentExtensionData("segments");
    original->SetMaterials(Ids({"steel"}));
    original->SetKeyframeAnimationChannels(Ids({"spin"}));
    original->SetIsSingleSided(true);

    const MeshPtr copy(PolygonMesh::Create(original.get(), "b", true));
    FaceSegmentBoundaryInfo out;
    // The original holds one boundary info at index 0, so a no from the copy means it was not
    // carried over.
    EXPECT_EQ(copy->FaceSegmentBoundaryInfoAt(0, out), kIsValueSpecified_No);
    ExtensionDataContent content;
    EXPECT_EQ(copy->ExtensionDataByTypeId("segments", content), kIsValueSpecified_No);
    EXPECT_TRUE(copy->Materials().IsEmpty());
    IdSet channels;
    EXPECT_EQ(copy->KeyframeAnimationChannels(channels), kIsValueSpecified_No);
    bool singleSided = false;
    EXPECT_EQ(copy->IsSingleSided(singleSided), kIsValueSpecified_No);
}

TEST_F(MeshCopy, WithoutPolygonStylesHasNoTableNorIndices)
{
    const MeshPtr copy(PolygonMesh::Create(&source, "copy-id", false));
    IdSetSet table;
    EXPECT_EQ(copy->PolygonStyles(table), kIsValueSpecified_No);
    EXPECT_EQ(StyleOf(*copy, 0), std::nullopt);
    EXPECT_EQ(StyleOf(*copy, 1), std::nullopt);
    // VertexStyles is the last query in the fixed order before the polygon styles, so ending there
    // shows that neither the table nor any index was requested.
    EXPECT_EQ(source.calls.back(), "VertexStyles");  // nothing asked after it

    // A polygon added later still reads its own style, not the first
    // polygon's place.
    copy->AddIPolygon(MakePolygon({0, 1, 0}), Ids({"green"}));
    EXPECT_EQ(StyleOf(*copy, 0), std::nullopt);
    EXPECT_EQ(StyleOf(*copy, 1), std::nullopt);
    // Green is the first entry of a table that did not exist before, hence index 0, and it must be
    // stored at polygon place 2. If the two earlier polygons had no place of their own, the 0
    // would be read for polygon 0.
    EXPECT_EQ(StyleOf(*copy, 2), 0u);
    ASSERT_EQ(copy->PolygonStyles(table), kIsValueSpecified_Yes);
    EXPECT_TRUE(table[0] == Ids({"green"}));
}

TEST_F(MeshCopy, APolygonWithoutAStyleReadsAsNone)
{
    // Replaces the fixture's indices: polygon 0 has none and polygon 1 is red.
    source.polygonStyleIndices = {std::nullopt, 0u};
    const MeshPtr copy(PolygonMesh::Create(&source, "copy-id", true));
    EXPECT_EQ(StyleOf(*copy, 0), std::nullopt);
    EXPECT_EQ(StyleOf(*copy, 1), 0u);

    // The unstyled place stays unstyled when the copy grows.
    copy->AddIPolygon(MakePolygon({0, 1, 0}), Ids({"blue"}));
    EXPECT_EQ(StyleOf(*copy, 0), std::nullopt);
    // Blue is already entry 1 of the copied table, so the new polygon reuses that index instead of
    // adding a third entry.
    EXPECT_EQ(StyleOf(*copy, 2), 1u);
}

TEST_F(MeshCopy, StylesStayWithTheirPolygonsWhenOneIsSkipped)
{
    // The source now has three places, of which the middle one has no polygon, so source place 2
    // becomes polygon 1 of the copy.
    source.polygons.insert(source.polygons.begin() + 1, nullptr);  // PolygonAt answers 0
    // The middle index is 1 on purpose. A copy that looked up styles by its own numbering would
    // read place 1 for its second polygon and get blue; reading source place 2 gives 0, red.
    source.polygonStyleIndices = {1u, 1u, 0u};  // blue, (skipped), red

    const MeshPtr copy(PolygonMesh::Create(&source, "copy-id", true));
    ASSERT_EQ(copy->PolygonCount(), 2u);
    IPolygon* second = nullptr;
    copy->PolygonAt(1, second);
    EXPECT_EQ(CornersOf(*second), (std::vector<uint32_t>{1, 0, 1}));  // source polygon 2
    EXPECT_EQ(StyleOf(*copy, 0), 1u);
    EXPECT_EQ(StyleOf(*copy, 1), 0u);  // red, as in the source
    // An index past the last polygon reads as no style; the skipped polygon leaves no extra entry
    // behind.
    EXPECT_EQ(StyleOf(*copy, 2), std::nullopt);
}

TEST_F(MeshCopy, NoStyleTableMeansNoStyleIndices)
{
    // The fixture's indices stay in the source, but without a table they would point at nothing,
    // so the copy does not ask for them.
    source.polygonStyles.reset();
    const MeshPtr copy(PolygonMesh::Create(&source, "copy-id", true));
    EXPECT_EQ(StyleOf(*copy, 0), std::nullopt);
    EXPECT_EQ(StyleOf(*copy, 1), std::nullopt);
    EXPECT_EQ(std::count(source.calls.begin(), source.calls.end(), "PolygonStyleAt"), 0);
}

TEST_F(MeshCopy, UnspecifiedTextureVerticesKeepTheirPositions)
{
    // Drops the fixture's set, so that the four sets added below are the only ones and their
    // places start at 0.
    source.textureSets.clear();
    source.textureSets.push_back(std::make_unique<SparseTextureSet>(
        3, std::vector<std::optional<MeshTextureVertex3D>>{MeshTextureVertex3D(0.1, 0.2, 0.3), std::nullopt,
                                                            MeshTextureVertex3D(0.7, 0.8, 0.9)}));
    source.textureSets.push_back(nullptr);  // skipped
    source.textureSets.push_back(
        std::make_unique<SparseTextureSet>(2, std::vector<std::optional<MeshTextureVertex3D>>{}));  // left out
    source.textureSets.push_back(std::make_unique<SparseTextureSet>(
        2, std::vector<std::optional<MeshTextureVertex3D>>{std::nullopt, std::nullopt}));

    const MeshPtr copy(PolygonMesh::Create(&source, "copy-id", true));
    // Two of four remain: the null set and the set without vertices are dropped, and the last set
    // moves up from place 3 to place 1.
    ASSERT_EQ(copy->VertexTextureSetCount(), 2u);
    const auto* uvw = dynamic_cast<const TextureVertexSet3D*>(copy->VertexTextureSetAt(0));
    ASSERT_NE(uvw, nullptr);
    ASSERT_EQ(uvw->VertexCount(), 3u);
    // Starts at 9 so that the zeros expected next must have been written by the call. The
    // unspecified vertex becomes (0, 0, 0) at index 1; leaving it out would shift the third vertex
    // from 2 to 1.
    MeshTextureVertex3D vertex(9, 9, 9);
    uvw->VertexAt(1, vertex);
    EXPECT_EQ(vertex, MeshTextureVertex3D(0, 0, 0));
    uvw->VertexAt(2, vertex);
    EXPECT_EQ(vertex, MeshTextureVertex3D(0.7, 0.8, 0.9));

    const auto* uv = dynamic_cast<const TextureVertexSet2D*>(copy->VertexTextureSetAt(1));
    ASSERT_NE(uv, nullptr);
    // A set whose vertices are all unspecified still counts as having two and is kept, unlike the
    // set with no vertices at all.
    EXPECT_EQ(uv->VertexCount(), 2u);
}

TEST_F(MeshCopy, IdentityTransformAndMissingLodAreNotHeld)
{
    const Matrix3d identity;
    // The source hands out a real matrix that changes nothing, and the copy reports null for it,
    // the same as for a mesh without a transform.
    source.transform = &identity;
    source.lodId.reset();
    const MeshPtr copy(PolygonMesh::Create(&source, "copy-id", true));
    EXPECT_EQ(copy->Transform(), nullptr);
    // A no from LodId must leave the caller's string alone, which the given text makes visible.
    UTF8String lod("kept");
    EXPECT_EQ(copy->LodId(lod), kIsValueSpecified_No);
    EXPECT_EQ(lod, UTF8String("kept"));
}

TEST_F(MeshCopy, UnspecifiedSegmentsAreLeftOut)
{
    // Segments are treated differently from texture vertices: an unspecified one leaves no gap, so
    // face-2 moves from index 1 in the source to index 0 in the copy.
    source.faceSegments = {std::nullopt, UTF8String("face-2")};
    source.edgeSegments = {UTF8String("edge-1"), std::nullopt};
    const MeshPtr copy(PolygonMesh::Create(&source, "copy-id", true));
    ASSERT_EQ(copy->FaceSegmentCount(), 1u);
    EXPECT_EQ(FaceIdOf(*copy, 0), UTF8String("face-2"));
    ASSERT_EQ(copy->EdgeSegmentCount(), 1u);
    EXPECT_EQ(EdgeIdOf(*copy, 0), UTF8String("edge-1"));
}

TEST(MeshCopyOfNothing, NullSourceGivesDefaults)
{
    const MeshPtr copy(PolygonMesh::Create(nullptr, "given", true));
    // The id comes from the argument and not from the source, so it is set even when there is
    // nothing to copy.
    EXPECT_EQ(copy->Id(), UTF8String("given"));
    EXPECT_TRUE(copy->Label().IsEmpty());
    EXPECT_EQ(copy->VertexCount(), 0u);
    EXPECT_EQ(copy->PolygonCount(), 0u);
    EXPECT_TRUE(copy->IsVisible());
    EXPECT_EQ(copy->Transform(), nullptr);
    UnitTypeEnum unit = kUnitType_Inch;
    // The unit counts as specified even though its value is the null unit. Starting from inch
    // proves that the call overwrote it.
    EXPECT_EQ(copy->LengthUnit(unit), kIsValueSpecified_Yes);
    EXPECT_EQ(unit, kUnitType_Null);
}

TEST(MeshCopyOfHoles, InnerLoopsAreClonedWithTheirPolygon)
{
    MeshPtr original(PolygonMesh::Create("a", u"A"));
    EditablePolygonWithInnerLoops* face = PolygonFactory::CreatePolygonWithInnerLoops(4);
    const uint32_t outer[4] = {0, 1, 2, 3};
    face->SetVertexIndices(4, outer);
    EditablePolygonLoop* hole = PolygonFactory::CreatePolygonLoop(3);
    const uint32_t inner[3] = {4, 5, 6};
    hole->SetVertexIndices(3, inner);
    face->AddInnerLoop(hole);
    original->AddIPolygon(face, IdSet());

    const MeshPtr copy(PolygonMesh::Create(original.get(), "b", true));
    // Done before anything is read from the copy, so an inner loop or corner array still shared
    // with the original would be used after its end.
    original.reset();  // the copy holds nothing of the original

    IPolygon* polygon = nullptr;
    ASSERT_EQ(copy->PolygonAt(0, polygon), kIsValueSpecified_Yes);
    const auto* holed = dynamic_cast<const IPolygonWithInnerLoops*>(polygon);
    ASSERT_NE(holed, nullptr);
    EXPECT_EQ(CornersOf(*holed), (std::vector<uint32_t>{0, 1, 2, 3}));
    ASSERT_EQ(holed->InnerLoopCount(), 1u);
    const IPolygonLoop* loop = holed->InnerLoopAt(0);
    // Builds a vector from the loop's raw pointer and count so that the corners can be compared by
    // value.
    EXPECT_EQ(std::vector<uint32_t>(loop->VertexIndices(), loop->VertexIndices() + loop->VertexCount()),
              (std::vector<uint32_t>{4, 5, 6}));
}

TEST_F(MeshCopy, APolygonThatCannotBeCopiedStopsTheCopy)
{
    const int before = CountingPolygon::Alive();
    source.polygons.push_back(new CountingPolygon({0, 0, 0}, false));
    // The two fixture polygons are cloned before the third one answers null, so there are clones
    // to clean up when the exception is thrown.
    EXPECT_THROW(PolygonMesh::Create(&source, "copy-id", true), GeneralException);
    // The one extra is the uncloneable polygon itself, still owned by the source. Starting from 2,
    // the count goes to 3 with it, to 5 with both clones, and back to 3 after the failure.
    EXPECT_EQ(CountingPolygon::Alive(), before + 1);  // the clones made were ended

    // Must come before pop_back, which would drop the raw pointer and leave the polygon alive and
    // counted.
    source.polygons.back()->Destroy();
    source.polygons.pop_back();
    // Polygon 0 is cloned normally, then place 1 claims a value but hands out null. That is an
    // error for the copy, and the clone of polygon 0 has to be ended.
    source.handsOutNull = {false, true};
    EXPECT_THROW(PolygonMesh::Create(&source, "copy-id", true), GeneralException);
    EXPECT_EQ(CountingPolygon::Alive(), before);
}

// An exception from any query of the source reaches the caller, and the
// polygons cloned by then are ended (the rest shows under LeakSanitizer).
TEST_F(MeshCopy, ASourceThatThrowsLeavesNothingBehind)
{
    // The names are spread over the whole order of the copy. Up to the first PolygonAt nothing has
    // been cloned yet; from MeshType on both clones exist and must be ended.
    for (const char* failing : {"Label", "VertexAt", "VertexTextureSetAt", "PolygonAt", "MeshType", "LodId",
                                "FaceSegmentAt", "EdgeSegmentAt", "VertexStyles", "PolygonStyles",
                                "PolygonStyleAt"}) {
        SCOPED_TRACE(failing);
        const int before = CountingPolygon::Alive();
        // One source serves all rounds, which also shows that a failed copy leaves it usable for
        // the next. Each round replaces the failing query and empties the log.
        source.throwAt = failing;
        source.calls.clear();
        try {
            // The result is not kept because the call is expected to throw; if it returns, the
            // next line fails the test.
            PolygonMesh::Create(&source, "copy-id", true);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            // Type and text must arrive unchanged, so the copy may not swallow the source's
            // exception or replace it with one of its own.
            EXPECT_EQ(std::string(e.what()), std::string("source failed in ") + failing);
        }
        EXPECT_EQ(CountingPolygon::Alive(), before);
    }
}

TEST(PolygonMeshSharedInterface, CopiesForAPluginsOwnMesh)
{
    const MeshPtr original(PolygonMesh::Create("a", u"A"));
    original->AddVertex(PolygonVertex(1, 2, 3));
    original->AddIPolygon(MakePolygon({0, 0, 0}), Ids({"red"}));
    // Takes the same three arguments as PolygonMesh::Create but is built as a plain object, so the
    // test needs no MeshPtr to end it and can query it directly.
    const PolygonMeshSharedInterface storage(original.get(), "s", true);
    EXPECT_EQ(storage.Id(), UTF8String("s"));
    EXPECT_EQ(storage.Label(), UTF16String(u"A"));
    EXPECT_EQ(storage.VertexAt(0), PolygonVertex(1, 2, 3));
    // Starts at 9, which is not an index in a table of one entry, so reading 0 afterwards proves
    // that the call wrote the style of the red polygon.
    uint32_t style = 9;
    EXPECT_EQ(storage.PolygonStyleAt(0, style), kIsValueSpecified_Yes);
    EXPECT_EQ(style, 0u);
}

}  // namespace
}  // namespace Zel
