// The library's polygon mesh as producers build it and consumers read it: a
// new mesh's answers, interned polygon styles, the transform that is not held
// when it is the identity, what the setters change, the errors of bad indices
// and of a null polygon, the interface defaults and the visit.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "tests/geometry/MeshTestSupport.h"
#include "tests/support/ObjectDoubles.h"
#include "tests/support/RecordingObjectVisitor.h"
#include "zel/events/GeneralException.h"
#include "zel/geometry/EdgeSegmentInfo.h"
#include "zel/geometry/FaceSegmentBoundaryInfo.h"
#include "zel/geometry/FaceSegmentInfo.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/TextureVertexSet.h"
#include "zel/model/ExtensionDataContent.h"

namespace Zel {
namespace {

using test::CornersOf;
using test::Ids;
using test::MakePolygon;
using test::MeshPtr;

// Preloaded into style out-parameters. The style indices expected in these tests are 0, 1 and 2,
// so a leftover 77 shows that a query wrote nothing.
constexpr uint32_t kUntouched = 77;

// The three offsets differ and none is 0, so the last column tells the rows apart: Element(1, 3)
// is 2 and Element(2, 3) is 3. It must not be the identity, which the mesh would drop.
Matrix3d Translation() { return Matrix3d(Transf::TranslateTransf(Vector(1, 2, 3))); }

TEST(PolygonMesh, NewMeshAnswersEveryQueryWithItsDefault)
{
    const MeshPtr owner(PolygonMesh::Create("mesh-1", u"Mesh 1"));
    const IPolygonMesh& mesh = *owner;

    EXPECT_EQ(mesh.Id(), UTF8String("mesh-1"));
    EXPECT_EQ(mesh.Label(), UTF16String(u"Mesh 1"));
    EXPECT_FALSE(mesh.IsThreadSafe());
    EXPECT_EQ(mesh.VertexCount(), 0u);
    EXPECT_EQ(mesh.VertexNormalCount(), 0u);
    EXPECT_EQ(mesh.VertexTextureSetCount(), 0u);
    EXPECT_EQ(mesh.PolygonCount(), 0u);
    EXPECT_EQ(mesh.FaceSegmentCount(), 0u);
    EXPECT_EQ(mesh.EdgeSegmentCount(), 0u);
    // Both visibility flags start true, so a producer needs the setters only to hide something.
    EXPECT_TRUE(mesh.IsVisible());
    EXPECT_TRUE(mesh.IsNetVisible());
    EXPECT_EQ(mesh.Transform(), nullptr);
    // The unset tolerances read -1.0, not 0. A consumer that used them without testing the sign
    // would compute with a negative tolerance.
    EXPECT_EQ(mesh.AngularTolerance(), -1.0);
    EXPECT_EQ(mesh.LinearTolerance(), -1.0);
    EXPECT_EQ(mesh.ParamTolerance(), -1.0);
    EXPECT_TRUE(mesh.Styles().IsEmpty());
    EXPECT_TRUE(mesh.NetStyles().IsEmpty());
    EXPECT_TRUE(mesh.Materials().IsEmpty());
    EXPECT_EQ(mesh.MeshType(), IPolygonMesh::kPolygonMeshType_Unspecified);
    EXPECT_EQ(mesh.MeshOrientation(), IPolygonMesh::kPolygonMeshOrientation_Unspecified);
    EXPECT_EQ(mesh.DomainData(), nullptr);

    // The unit starts as inch so that a write can be seen. Both length units answer Yes on a new
    // mesh but write kUnitType_Null, so Yes alone does not promise a usable unit.
    UnitTypeEnum unit = kUnitType_Inch;
    EXPECT_EQ(mesh.LengthUnit(unit), kIsValueSpecified_Yes);
    EXPECT_EQ(unit, kUnitType_Null);
    // The first query left kUnitType_Null behind. Without this reset the next check would pass
    // even if DisplayLengthUnit wrote nothing.
    unit = kUnitType_Inch;
    EXPECT_EQ(mesh.DisplayLengthUnit(unit), kIsValueSpecified_Yes);
    EXPECT_EQ(unit, kUnitType_Null);
    // Here the preset value has to survive: the angle unit answers No and must leave inch in
    // place.
    unit = kUnitType_Inch;
    EXPECT_EQ(mesh.DisplayAngleUnit(unit), kIsValueSpecified_No);
    EXPECT_EQ(unit, kUnitType_Inch);

    // Every optional query answers 0 and leaves its out-parameter alone,
    // except the channels, which are always written.
    UTF8String text("untouched");
    EXPECT_EQ(mesh.LodId(text), kIsValueSpecified_No);
    EXPECT_EQ(mesh.ChangeKey(kSnapshotVersion_5, text), kIsValueSpecified_No);
    EXPECT_EQ(mesh.VersionPersistentId(text), kIsValueSpecified_No);
    EXPECT_EQ(text, UTF8String("untouched"));
    IdSetSet table;
    // One entry beforehand shows both ways a No answer could disturb the table: clearing it would
    // give size 0, and adding to it would give 2.
    table.AddWithoutUniquenessCheck(Ids({"kept"}));
    EXPECT_EQ(mesh.VertexStyles(table), kIsValueSpecified_No);
    EXPECT_EQ(mesh.PolygonStyles(table), kIsValueSpecified_No);
    EXPECT_EQ(table.Size(), 1u);
    // Starts true so that a stray write of false by either query shows in the check after them.
    bool flag = true;
    EXPECT_EQ(mesh.IsSingleSided(flag), kIsValueSpecified_No);
    EXPECT_EQ(mesh.IsGraphicPMI_ex(flag), kIsValueSpecified_No);
    EXPECT_TRUE(flag);
    // The content asks for the same type id as the query and already holds data, so the check on
    // Data() shows whether a No answer wrote over it.
    ExtensionDataContent content("type", "data", kUnitType_Null, ExtensionDataContent::ObjectPathTypeEnum{});
    EXPECT_EQ(mesh.ExtensionDataByTypeId("type", content), kIsValueSpecified_No);
    EXPECT_EQ(content.Data(), UTF8String("data"));
    // The stale entry must be gone although the answer is No. A caller therefore cannot gather the
    // channels of several meshes in one set by passing it on from mesh to mesh.
    IdSet channels = Ids({"stale"});
    EXPECT_EQ(mesh.KeyframeAnimationChannels(channels), kIsValueSpecified_No);
    EXPECT_TRUE(channels.IsEmpty());
}

// Fills a mesh through the concrete class, then reads it back through a const IPolygonMesh
// reference, so that the producer's calls and the consumer's queries are shown to meet on the same
// stored data.
TEST(PolygonMesh, BuildsAndAnswersWhatWasAdded)
{
    const MeshPtr mesh(PolygonMesh::Create("m", u"m"));
    // Reserving must not add elements: after one add each, the counts checked below are still 3
    // vertices, 1 normal, 1 polygon and 1 texture set.
    mesh->ReserveVertexVector(3);
    mesh->ReserveNormalVector(1);
    mesh->ReservePolygonVector(1);
    mesh->ReserveTextureVertexSetVector(1);
    mesh->AddVertex(PolygonVertex(0, 0, 0));
    mesh->AddVertex(PolygonVertex(1, 0, 0));
    mesh->AddVertex(PolygonVertex(0, 1, 0));
    mesh->AddNormal(Normal(0, 0, 1));
    // Handed over as a raw pointer that the test does not delete. It is kept only to check that
    // VertexTextureSetAt gives back this very object and not a copy; triangle below is kept for
    // the same check on PolygonAt.
    auto* uv = new TextureVertexSet2D;
    mesh->AddTextureVertexSet(uv);
    EditablePolygon* triangle = MakePolygon({0, 1, 2});
    mesh->AddIPolygon(triangle, IdSet());

    mesh->SetId("m2");
    mesh->SetVisible(false);
    mesh->SetNetVisible(false);
    mesh->SetStyles(Ids({"red"}));
    // A named const set cannot be moved from, so this call has to copy, while the temporaries
    // around it can be moved. The set is still needed for the comparison below.
    const IdSet net = Ids({"blue"});
    mesh->SetNetStyles(net);
    mesh->SetMaterials(Ids({"steel"}));
    mesh->SetKeyframeAnimationChannels(Ids({"spin"}));
    mesh->SetLengthUnit(kUnitType_Millimeter);
    mesh->SetDisplayLengthUnit(kUnitType_Inch);
    // The read-back expects the plain numbers 7 and 2, so both setters have to store what they are
    // given without mapping it to something else.
    mesh->SetMeshType(static_cast<IPolygonMesh::PolygonMeshTypeEnum>(7));
    mesh->SetMeshOrientation(static_cast<IPolygonMesh::PolygonMeshOrientationEnum>(2));
    // False is set on purpose: a stored false must answer Yes and write false, which is not the
    // same as the No of a mesh that was told nothing.
    mesh->SetIsSingleSided(false);

    FaceSegmentInfo face;
    face.SetFaceSegmentId("face-1");
    mesh->AddFaceSegment(face);
    EdgeSegmentInfo edge;
    edge.SetEdgeSegmentId("edge-1");
    mesh->AddEdgeSegment(edge);
    FaceSegmentBoundaryInfo boundary;
    // The 2 is the vertex index that GlobalVertexIndexAt(0, 0, vertex) has to hand back at the end
    // of the test.
    boundary.AddGlobalVertexIndex(0, 2);
    mesh->AddFaceSegmentBoundaryInfo(boundary);

    const IPolygonMesh& read = *mesh;
    EXPECT_EQ(read.Id(), UTF8String("m2"));
    // The count is asserted, not just expected, because VertexAt throws for an index past the end
    // and would hide the real failure. The normal and texture set reads are guarded in the same
    // way.
    ASSERT_EQ(read.VertexCount(), 3u);
    EXPECT_EQ(read.VertexAt(1), PolygonVertex(1, 0, 0));
    ASSERT_EQ(read.VertexNormalCount(), 1u);
    EXPECT_EQ(read.VertexNormalAt(0), Normal(0, 0, 1));
    ASSERT_EQ(read.VertexTextureSetCount(), 1u);
    EXPECT_EQ(read.VertexTextureSetAt(0), uv);
    IPolygon* polygon = nullptr;
    ASSERT_EQ(read.PolygonAt(0, polygon), kIsValueSpecified_Yes);
    EXPECT_EQ(polygon, triangle);
    EXPECT_EQ(CornersOf(*polygon), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_FALSE(read.IsVisible());
    EXPECT_FALSE(read.IsNetVisible());
    EXPECT_TRUE(read.Styles() == Ids({"red"}));
    EXPECT_TRUE(read.NetStyles() == net);
    EXPECT_TRUE(read.Materials() == Ids({"steel"}));
    IdSet channels;
    EXPECT_EQ(read.KeyframeAnimationChannels(channels), kIsValueSpecified_Yes);
    EXPECT_TRUE(channels == Ids({"spin"}));
    // One variable serves both units. It goes from null to millimeter to inch, so each query must
    // write its own stored value, and mixing up the two would show.
    UnitTypeEnum unit = kUnitType_Null;
    EXPECT_EQ(read.LengthUnit(unit), kIsValueSpecified_Yes);
    EXPECT_EQ(unit, kUnitType_Millimeter);
    EXPECT_EQ(read.DisplayLengthUnit(unit), kIsValueSpecified_Yes);
    EXPECT_EQ(unit, kUnitType_Inch);
    EXPECT_EQ(read.MeshType(), 7);
    EXPECT_EQ(read.MeshOrientation(), 2);
    // Starts with the opposite of the stored value, so the check fails if the query answers Yes
    // without writing.
    bool singleSided = true;
    EXPECT_EQ(read.IsSingleSided(singleSided), kIsValueSpecified_Yes);
    EXPECT_FALSE(singleSided);

    FaceSegmentInfo faceOut;
    ASSERT_EQ(read.FaceSegmentAt(0, faceOut), kIsValueSpecified_Yes);
    UTF8String id;
    faceOut.FaceSegmentId(id);
    EXPECT_EQ(id, UTF8String("face-1"));
    EdgeSegmentInfo edgeOut;
    ASSERT_EQ(read.EdgeSegmentAt(0, edgeOut), kIsValueSpecified_Yes);
    // The string still holds "face-1" from the face segment, so an edge segment that wrote no id
    // would be noticed.
    edgeOut.EdgeSegmentId(id);
    EXPECT_EQ(id, UTF8String("edge-1"));
    FaceSegmentBoundaryInfo boundaryOut;
    ASSERT_EQ(mesh->FaceSegmentBoundaryInfoAt(0, boundaryOut), kIsValueSpecified_Yes);
    uint32_t vertex = 0;
    EXPECT_EQ(boundaryOut.GlobalVertexIndexAt(0, 0, vertex), kIsValueSpecified_Yes);
    EXPECT_EQ(vertex, 2u);
}

// A style list is looked up when its polygon is added. An equal list gives the polygon the index
// of the existing entry, and a list not seen before is appended. The order of ids within a list
// counts.
TEST(PolygonMesh, EqualStyleListsShareOneTableEntry)
{
    const MeshPtr mesh(PolygonMesh::Create("m", u"m"));
    mesh->AddIPolygon(MakePolygon({0, 1, 2}), Ids({"red", "matte"}));
    mesh->AddIPolygon(MakePolygon({0, 2, 3}), Ids({"blue"}));
    mesh->AddIPolygon(MakePolygon({1, 2, 3}), Ids({"red", "matte"}));
    mesh->AddIPolygon(MakePolygon({1, 3, 4}), Ids({"matte", "red"}));  // another order: another list

    // Traced by hand: red, matte makes entry 0; blue makes entry 1; red, matte again finds entry
    // 0; matte, red is new and makes entry 2.
    const uint32_t expected[] = {0, 1, 0, 2};
    for (uint32_t i = 0; i < 4; ++i) {
        // Set anew in each round; otherwise the index of the previous polygon could pass for an
        // answer.
        uint32_t style = kUntouched;
        EXPECT_EQ(mesh->PolygonStyleAt(i, style), kIsValueSpecified_Yes);
        EXPECT_EQ(style, expected[i]) << "polygon " << i;
    }
    IdSetSet table;
    ASSERT_EQ(mesh->PolygonStyles(table), kIsValueSpecified_Yes);
    ASSERT_EQ(table.Size(), 3u);
    EXPECT_TRUE(table[0] == Ids({"red", "matte"}));
    EXPECT_TRUE(table[1] == Ids({"blue"}));
    EXPECT_TRUE(table[2] == Ids({"matte", "red"}));
    uint32_t style = kUntouched;
    // Four polygons were added, so 4 is the first index past the end. The query answers No instead
    // of throwing and leaves the out-parameter alone.
    EXPECT_EQ(mesh->PolygonStyleAt(4, style), kIsValueSpecified_No);
    EXPECT_EQ(style, kUntouched);
}

TEST(PolygonMesh, EmptyStyleListsAreAnEntryButNoTable)
{
    const MeshPtr mesh(PolygonMesh::Create("m", u"m"));
    // An empty list is interned like another one and becomes entry 0. Both polygons therefore have
    // a style index, even though no style id was given.
    mesh->AddIPolygon(MakePolygon({0, 1, 2}), IdSet());
    mesh->AddIPolygon(MakePolygon({0, 2, 3}), IdSet());
    for (uint32_t i = 0; i < 2; ++i) {
        uint32_t style = kUntouched;
        EXPECT_EQ(mesh->PolygonStyleAt(i, style), kIsValueSpecified_Yes);
        EXPECT_EQ(style, 0u);
    }
    IdSetSet table;
    // While the empty list is the only entry, the table is reported as not specified. A consumer
    // may thus get Yes and 0 from PolygonStyleAt and still have no table to look 0 up in.
    EXPECT_EQ(mesh->PolygonStyles(table), kIsValueSpecified_No);
    EXPECT_TRUE(table.IsEmpty());

    // The first real list brings the table out with both entries. The empty one has to stay in
    // front: the first two polygons already carry index 0, and dropping it would make them red.
    mesh->AddIPolygon(MakePolygon({1, 2, 3}), Ids({"red"}));
    ASSERT_EQ(mesh->PolygonStyles(table), kIsValueSpecified_Yes);
    ASSERT_EQ(table.Size(), 2u);
    EXPECT_TRUE(table[0].IsEmpty());
    EXPECT_TRUE(table[1] == Ids({"red"}));
}

TEST(PolygonMesh, AnIdentityTransformIsNotHeld)
{
    const MeshPtr mesh(PolygonMesh::Create("m", u"m"));
    // Four calls cover both ways in, each with a shift and with the identity: a const object that
    // must be copied and an rvalue that may be moved from.
    const Matrix3d moved = Translation();
    mesh->SetTransform(moved);
    ASSERT_NE(mesh->Transform(), nullptr);
    // The address differs, so the mesh holds a matrix of its own and does not depend on how long
    // the caller's lives.
    EXPECT_NE(mesh->Transform(), &moved);
    EXPECT_DOUBLE_EQ(mesh->Transform()->Element(1, 3), 2.0);

    // A default-built matrix is the identity. Setting it must also drop the shift held until now,
    // or consumers would go on applying the old transform.
    mesh->SetTransform(Matrix3d());
    EXPECT_EQ(mesh->Transform(), nullptr);

    Matrix3d movable = Translation();
    mesh->SetTransform(std::move(movable));
    ASSERT_NE(mesh->Transform(), nullptr);
    EXPECT_DOUBLE_EQ(mesh->Transform()->Element(2, 3), 3.0);
    const Matrix3d identity;
    mesh->SetTransform(identity);
    EXPECT_EQ(mesh->Transform(), nullptr);
}

TEST(PolygonMesh, SetsAndChannelsMoveIn)
{
    const MeshPtr mesh(PolygonMesh::Create("m", u"m"));
    IdSet styles = Ids({"a"});
    IdSet materials = Ids({"b"});
    mesh->SetStyles(std::move(styles));
    mesh->SetMaterials(std::move(materials));
    EXPECT_TRUE(mesh->Styles() == Ids({"a"}));
    EXPECT_TRUE(mesh->Materials() == Ids({"b"}));
    // An empty channel set counts as none: the answer is No, and the caller's stale entry is
    // cleared, just as on a new mesh.
    mesh->SetKeyframeAnimationChannels(IdSet());
    IdSet channels = Ids({"stale"});
    EXPECT_EQ(mesh->KeyframeAnimationChannels(channels), kIsValueSpecified_No);
    EXPECT_TRUE(channels.IsEmpty());
}

TEST(PolygonMesh, ExtensionDataAnswersForAnyTypeId)
{
    const MeshPtr mesh(PolygonMesh::Create("m", u"m"));
    // Once this text is set, the query that answers No on a new mesh answers Yes, with the same
    // text for whichever id is asked, the empty one included.
    mesh->SetSerializedFaceSegmentExtensionData("{\"faces\":3}");
    for (const char* typeId : {"app.segments", "anything", ""}) {
        SCOPED_TRACE(typeId);
        ExtensionDataContent content;
        // A value the query has no reason to write, set beforehand so that resetting the whole
        // content object would show.
        content.SetLengthUnit(kUnitType_Meter);
        ASSERT_EQ(mesh->ExtensionDataByTypeId(typeId, content), kIsValueSpecified_Yes);
        // The id written back is the one the caller asked with, as the mesh was given a text but
        // no id to go with it.
        EXPECT_EQ(content.TypeId(), UTF8String(typeId));
        EXPECT_EQ(content.Data(), UTF8String("{\"faces\":3}"));
        EXPECT_EQ(content.LengthUnit(), kUnitType_Meter);  // no other field is touched
    }
}

// Bad indices are met in two ways. Vertices, normals and texture sets throw std::out_of_range;
// polygons, segments and boundary records answer No and leave the caller's object as it was.
// Callers need a different check for each group.
TEST(PolygonMesh, IndicesPastTheEnd)
{
    const MeshPtr mesh(PolygonMesh::Create("m", u"m"));
    // One element of each kind makes 1 the first index past the end. No segments are added, so for
    // them 0 is already too far.
    mesh->AddVertex(PolygonVertex(1, 1, 1));
    mesh->AddNormal(Normal(0, 0, 1));
    mesh->AddTextureVertexSet(new TextureVertexSet3D);
    mesh->AddIPolygon(MakePolygon({0, 0, 0}), IdSet());
    const IPolygonMesh& read = *mesh;

    // Written as try and catch because the message is compared too. The C++ standard does not fix
    // the text thrown by std::vector::at, so a bare at() would pass only with some libraries.
    try {
        read.VertexTextureSetAt(1);
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid vector subscript");
    }
    EXPECT_THROW(read.VertexAt(1), std::out_of_range);
    EXPECT_THROW(read.VertexNormalAt(1), std::out_of_range);

    IPolygon* polygon = nullptr;
    EXPECT_EQ(read.PolygonAt(1, polygon), kIsValueSpecified_No);
    EXPECT_EQ(polygon, nullptr);
    FaceSegmentInfo face;
    face.SetFaceSegmentId("kept");
    EXPECT_EQ(read.FaceSegmentAt(0, face), kIsValueSpecified_No);
    UTF8String id;
    face.FaceSegmentId(id);
    EXPECT_EQ(id, UTF8String("kept"));
    EdgeSegmentInfo edge;
    EXPECT_EQ(read.EdgeSegmentAt(0, edge), kIsValueSpecified_No);
    FaceSegmentBoundaryInfo boundary;
    EXPECT_EQ(mesh->FaceSegmentBoundaryInfoAt(0, boundary), kIsValueSpecified_No);
    EXPECT_EQ(read.VertexCount(), 1u);
}

TEST(PolygonMesh, NullPolygonIsRefused)
{
    const MeshPtr mesh(PolygonMesh::Create("m", u"m"));
    mesh->AddIPolygon(MakePolygon({0, 1, 2}), Ids({"red"}));
    // The pointer must be checked before the style list is looked up. In the other order "blue"
    // would be left in the table as an entry that no polygon uses, and the size below would be 2.
    EXPECT_THROW(mesh->AddIPolygon(nullptr, Ids({"blue"})), GeneralException);
    EXPECT_EQ(mesh->PolygonCount(), 1u);
    IdSetSet table;
    ASSERT_EQ(mesh->PolygonStyles(table), kIsValueSpecified_Yes);
    EXPECT_EQ(table.Size(), 1u);  // the refused list was not interned
    uint32_t style = kUntouched;
    EXPECT_EQ(mesh->PolygonStyleAt(1, style), kIsValueSpecified_No);
}

TEST(PolygonMesh, ANullTextureSetIsAnEmptyPlace)
{
    const MeshPtr mesh(PolygonMesh::Create("m", u"m"));
    // A null set still takes up an index, so the sets added after it keep their numbers. Consumers
    // must test the pointer even for an index below the count.
    mesh->AddTextureVertexSet(nullptr);
    ASSERT_EQ(mesh->VertexTextureSetCount(), 1u);
    EXPECT_EQ(mesh->VertexTextureSetAt(0), nullptr);
}

TEST(PolygonMesh, IsVisitedAsAPolygonMeshAndDeletedThroughTheInterface)
{
    IPolygonMesh* mesh = PolygonMesh::Create("m", u"m");
    test::RecordingObjectVisitor visitor;
    // The visit goes through the base interface, so the virtual call alone must lead the visitor
    // to the polygon mesh method.
    IObject* object = mesh;
    object->AcceptVisitor(&visitor);
    ASSERT_EQ(visitor.Calls().size(), 1u);
    EXPECT_STREQ(visitor.Calls()[0].kind, "IPolygonMesh");
    EXPECT_EQ(visitor.Calls()[0].object, mesh);
    // A null visitor must be accepted without being called through; reaching the next line is the
    // whole check.
    object->AcceptVisitor(nullptr);
    delete mesh;  // the interface's destructor is public and virtual
}

// The interface's own defaults, which a plug-in's mesh keeps unless it
// overrides them.
class NormalCountMesh : public test::PolygonMeshDouble {
public:
    explicit NormalCountMesh(uint32_t normals) : m_normals(normals) {}
    // Only the count is overridden, so VertexNormalAt remains the default and takes its limit from
    // this virtual call.
    uint32_t VertexNormalCount() const override { return m_normals; }

private:
    uint32_t m_normals;
};

TEST(IPolygonMeshDefaults, VertexNormalAtBelowTheCountIsZero)
{
    const NormalCountMesh three(3);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(three.VertexNormalAt(i), Normal(0, 0, 0));
    }
    // Index 3 of 3 is just past the end, and with a count of 0 even index 0 is refused. The type
    // is spelled out in the first pair so that the plain {0, 0} can be read as another one.
    for (const auto& [count, index] : {std::pair<uint32_t, uint32_t>{3, 3}, {0, 0}}) {
        const NormalCountMesh mesh(count);
        try {
            mesh.VertexNormalAt(index);
            ADD_FAILURE() << "no exception for count " << count;
        } catch (const GeneralException& e) {
            // The default reports a bad index with GeneralException, where PolygonMesh throws
            // std::out_of_range. Code that reads meshes of both kinds has to expect both.
            EXPECT_EQ(e.ErrorStringDump(), UTF8String("Invalid vertex normal index."));
        }
    }
}

TEST(IPolygonMeshDefaults, OptionalQueriesAnswerNothing)
{
    const test::PolygonMeshDouble mesh;
    EXPECT_EQ(mesh.VertexNormalCount(), 0u);
    EXPECT_EQ(mesh.VertexTextureSetCount(), 0u);
    // With a count of 0 the default still answers null for a texture set, whereas PolygonMesh
    // throws for an index past its end.
    EXPECT_EQ(mesh.VertexTextureSetAt(0), nullptr);
    EXPECT_EQ(mesh.FaceSegmentCount(), 0u);
    EXPECT_EQ(mesh.EdgeSegmentCount(), 0u);
    EXPECT_EQ(mesh.MeshType(), 0);
    EXPECT_EQ(mesh.MeshOrientation(), 0);
    IPolygon* polygon = nullptr;
    EXPECT_EQ(mesh.PolygonAt(0, polygon), kIsValueSpecified_No);
    EXPECT_EQ(polygon, nullptr);
    uint32_t style = kUntouched;
    EXPECT_EQ(mesh.PolygonStyleAt(0, style), kIsValueSpecified_No);
    EXPECT_EQ(style, kUntouched);
    UTF8String lod("kept");
    EXPECT_EQ(mesh.LodId(lod), kIsValueSpecified_No);
    EXPECT_EQ(lod, UTF8String("kept"));
    FaceSegmentInfo face;
    EdgeSegmentInfo edge;
    EXPECT_EQ(mesh.FaceSegmentAt(0, face), kIsValueSpecified_No);
    EXPECT_EQ(mesh.EdgeSegmentAt(0, edge), kIsValueSpecified_No);
    IdSetSet sets;
    EXPECT_EQ(mesh.VertexStyles(sets), kIsValueSpecified_No);
    EXPECT_EQ(mesh.PolygonStyles(sets), kIsValueSpecified_No);
    bool flag = true;
    EXPECT_EQ(mesh.IsSingleSided(flag), kIsValueSpecified_No);
    EXPECT_EQ(mesh.IsGraphicPMI_ex(flag), kIsValueSpecified_No);
    EXPECT_TRUE(flag);
}

}  // namespace
}  // namespace Zel
