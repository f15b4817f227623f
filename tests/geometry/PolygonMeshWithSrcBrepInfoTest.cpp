// The mesh that remembers its source body: shell records by address, the
// body kinds, the clear of the conversion stage, and that as a mesh it
// answers, copies and is visited like the library's PolygonMesh.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "tests/geometry/MeshTestSupport.h"
#include "tests/support/RecordingObjectVisitor.h"
#include "zel/geometry/Matrix3d.h"

namespace Zel {
namespace {

using test::BrepMeshPtr;
using test::Ids;
using test::MakePolygon;
using test::MeshPtr;

// Distinct addresses to stand for kernel shells; never followed.
struct FakeShells {
    // Array elements lie one after the other, so shells[0] to shells[3] are different and rising
    // addresses. The order expected in ShellsAreListedByAddress rests on this.
    std::array<char, 4> bytes{};
    // The index must stay below 4. The pointers belong to this object, so a test must take its
    // keys from one FakeShells throughout.
    SHELL* operator[](size_t i) { return reinterpret_cast<SHELL*>(&bytes[i]); }
};

// Builds one styled triangle with a shift. Later tests look for its three vertices, one polygon
// and transform to see what a clear or a copy keeps.
BrepMeshPtr MakeMesh()
{
    BrepMeshPtr mesh(PolygonMeshWithSrcBrepInfo::Create("body-mesh", u"Body"));
    mesh->AddVertex(PolygonVertex(0, 0, 0));
    mesh->AddVertex(PolygonVertex(1, 0, 0));
    mesh->AddVertex(PolygonVertex(0, 1, 0));
    mesh->AddIPolygon(MakePolygon({0, 1, 2}), Ids({"red"}));
    // PolygonMesh does not hold an identity, so a real shift is used; the clear test needs
    // Transform() to be non-null.
    mesh->SetTransform(Matrix3d(Transf::TranslateTransf(Vector(1, 0, 0))));
    return mesh;
}

TEST(PolygonMeshWithSrcBrepInfo, StartsWithoutShellRecords)
{
    BrepMeshPtr mesh(PolygonMeshWithSrcBrepInfo::Create("m", u"M"));
    EXPECT_TRUE(mesh->KirmShellToIPolygonsMap().empty());
    EXPECT_EQ(mesh->SourceIBrepType(), 0);
    EXPECT_EQ(mesh->SourceIBrepGeomType(), 0);
    EXPECT_EQ(mesh->Id(), UTF8String("m"));
    EXPECT_EQ(mesh->PolygonCount(), 0u);
}

TEST(PolygonMeshWithSrcBrepInfo, OneRecordPerShell)
{
    BrepMeshPtr mesh = MakeMesh();
    FakeShells shells;
    // The first request for a shell makes its record, with no polygons and both marks 0. The
    // returned reference is the stored record itself, so writing through it changes the map.
    PolygonsInfo& first = mesh->PolygonsInfoFor(shells[1]);
    EXPECT_TRUE(first.polygons.empty());
    EXPECT_EQ(first.firstMark, 0);
    EXPECT_EQ(first.secondMark, 0);
    first.polygons.push_back(0);
    first.secondMark = 1;

    PolygonsInfo& again = mesh->PolygonsInfoFor(shells[1]);
    // The same address proves that the second request found the record instead of making or moving
    // one. The entries written through the first reference are therefore seen here.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.polygons, std::vector<uint32_t>{0});
    EXPECT_EQ(again.secondMark, 1);
    EXPECT_EQ(mesh->KirmShellToIPolygonsMap().size(), 1u);
}

TEST(PolygonMeshWithSrcBrepInfo, ShellsAreListedByAddress)
{
    BrepMeshPtr mesh = MakeMesh();
    FakeShells shells;
    // Asked for in mixed order, so that a map listing its keys by insertion would fail. Each
    // record also gets its shell's number, to tell later whether contents stayed with their key.
    for (size_t i : {2u, 0u, 3u, 1u}) {
        mesh->PolygonsInfoFor(shells[i]).polygons.push_back(static_cast<uint32_t>(i));
    }
    mesh->PolygonsInfoFor(nullptr);  // a key like any other
    std::vector<SHELL*> order;
    for (const auto& [shell, info] : mesh->KirmShellToIPolygonsMap()) {
        order.push_back(shell);
    }
    // Requested as 2, 0, 3, 1 and null, listed as null, 0, 1, 2, 3: the null key comes first.
    EXPECT_EQ(order, (std::vector<SHELL*>{nullptr, shells[0], shells[1], shells[2], shells[3]}));
    EXPECT_EQ(mesh->KirmShellToIPolygonsMap().at(shells[3]).polygons, std::vector<uint32_t>{3});
}

TEST(PolygonMeshWithSrcBrepInfo, ClearingTheConvertStageKeepsTheMesh)
{
    BrepMeshPtr mesh = MakeMesh();
    FakeShells shells;
    mesh->PolygonsInfoFor(shells[0]).polygons = {0};
    // The lists are plain numbers and are not checked against the mesh, which has just polygon 0.
    mesh->PolygonsInfoFor(shells[1]).polygons = {1};
    mesh->SetSourceIBrepType(IBrep::kBrepType_Solid);
    mesh->SetSourceIBrepGeomType(static_cast<IBrep::ProducerGeometryTypeEnum>(9));
    // Checked before the clear, so that the zeros found afterwards are known to come from it and
    // not from setters that stored nothing.
    EXPECT_EQ(mesh->SourceIBrepType(), IBrep::kBrepType_Solid);
    EXPECT_EQ(mesh->SourceIBrepGeomType(), 9);

    // Empties the shell map and sets both body kinds back to 0. The vertices, polygons, transform
    // and style table must survive, since the mesh is still read afterwards.
    mesh->ClearInfoForPolygonMeshConvertStage();
    EXPECT_TRUE(mesh->KirmShellToIPolygonsMap().empty());
    EXPECT_EQ(mesh->SourceIBrepType(), 0);
    EXPECT_EQ(mesh->SourceIBrepGeomType(), 0);
    EXPECT_EQ(mesh->VertexCount(), 3u);
    EXPECT_EQ(mesh->PolygonCount(), 1u);
    EXPECT_NE(mesh->Transform(), nullptr);
    // Starts at a value other than the expected 0, so the query has to write.
    uint32_t style = 9;
    EXPECT_EQ(mesh->PolygonStyleAt(0, style), kIsValueSpecified_Yes);
    EXPECT_EQ(style, 0u);

    // Records can be made again after a clear.
    EXPECT_TRUE(mesh->PolygonsInfoFor(shells[0]).polygons.empty());
}

TEST(PolygonMeshWithSrcBrepInfo, ACopyStartsWithoutTheSourceBody)
{
    BrepMeshPtr original = MakeMesh();
    FakeShells shells;
    original->PolygonsInfoFor(shells[0]).polygons = {0};
    original->SetSourceIBrepType(IBrep::kBrepType_Wire);

    // The original has a shell record and a body kind, so there is something the copy could
    // wrongly take along. The id comes from the argument, the label from the original.
    BrepMeshPtr copy(PolygonMeshWithSrcBrepInfo::Create(original.get(), "copy", true));
    EXPECT_TRUE(copy->KirmShellToIPolygonsMap().empty());
    EXPECT_EQ(copy->SourceIBrepType(), 0);
    EXPECT_EQ(copy->SourceIBrepGeomType(), 0);
    EXPECT_EQ(copy->Id(), UTF8String("copy"));
    EXPECT_EQ(copy->Label(), UTF16String(u"Body"));
    EXPECT_EQ(copy->VertexCount(), 3u);
    EXPECT_EQ(copy->PolygonCount(), 1u);

    // And each mesh class copies the other as a plain mesh.
    const MeshPtr plain(PolygonMesh::Create(original.get(), "plain", false));
    EXPECT_EQ(plain->PolygonCount(), 1u);
    // The second step of a round trip: the geometry went from the source-body mesh to a plain one
    // and now back, still with three vertices.
    BrepMeshPtr back(PolygonMeshWithSrcBrepInfo::Create(plain.get(), "back", true));
    EXPECT_EQ(back->VertexCount(), 3u);
}

TEST(PolygonMeshWithSrcBrepInfo, IsVisitedAsAPolygonMeshAndKeepsTheMeshDefaults)
{
    // Held by raw pointer because the test ends the mesh itself, through the interface's
    // destructor.
    IPolygonMesh* mesh = PolygonMeshWithSrcBrepInfo::Create("m", u"M");
    test::RecordingObjectVisitor visitor;
    mesh->AcceptVisitor(&visitor);
    ASSERT_EQ(visitor.Calls().size(), 1u);
    EXPECT_STREQ(visitor.Calls()[0].kind, "IPolygonMesh");
    EXPECT_EQ(visitor.Calls()[0].object, mesh);
    EXPECT_EQ(dynamic_cast<PolygonMesh*>(mesh), nullptr);  // siblings, not one kind of the other
    EXPECT_FALSE(mesh->IsThreadSafe());
    EXPECT_EQ(mesh->LinearTolerance(), -1.0);
    UnitTypeEnum unit = kUnitType_Inch;
    EXPECT_EQ(mesh->LengthUnit(unit), kIsValueSpecified_Yes);
    EXPECT_EQ(unit, kUnitType_Null);
    EXPECT_EQ(mesh->DisplayAngleUnit(unit), kIsValueSpecified_No);
    bool flag = false;
    EXPECT_EQ(mesh->IsGraphicPMI_ex(flag), kIsValueSpecified_No);
    delete mesh;
}

}  // namespace
}  // namespace Zel
