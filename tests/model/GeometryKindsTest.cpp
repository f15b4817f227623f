// The geometry kinds: bodies and their faceted form, curves, points, point
// clouds, sketches, subdivision meshes and work features: their defaults, in
// one table.
#include <vector>

#include <gtest/gtest.h>

#include "tests/model/DefaultCases.h"
#include "tests/support/ObjectDoubles.h"

namespace Zel::test {
namespace {

// Compares exactly, because the default has to be a true origin and not merely close to it; a NaN
// coordinate fails.
bool AtOrigin(const Position& p)
{
    return p.X() == 0.0 && p.Y() == 0.0 && p.Z() == 0.0;
}

TEST(GeometryKinds, Defaults)
{
    BrepDouble body;
    CurveDouble curve;
    PointDouble point;
    WorkPlaneDouble plane;
    SubdivMeshDouble mesh;
    FacetedBrepDouble facets;
    const IFacetedBrep& f = facets;
    // The lambdas capture the doubles above by reference, so the table is usable only while this
    // test's locals are alive.
    const std::vector<Case> cases = {
        {"IBrep::BrepType_ex", [&] { return body.BrepType_ex() == IBrep::kBrepType_Unspecified; }},
        {"IBrep: no styles or persistent ids per sub-entity",
         [&] { return body.StylesMap() == nullptr && body.PersistentIDsMap() == nullptr; }},
        Unspecified("ICurve::IsGraphicPMI_ex", curve, &ICurve::IsGraphicPMI_ex, true),
        {"ICurve::StylesMap", [&] { return curve.StylesMap() == nullptr; }},
        {"IPoint::IsGraphicPMI_ex",
         [&] {
             bool pmi = false;
             return point.IsGraphicPMI_ex(pmi) == 0 && !pmi;
         }},
        {"IWorkPlane::Reference",
         [&] {
             // The qualified name switches virtual dispatch off, so IWorkPlane's own body runs
             // even if the double overrides Reference. Three different start values make a write
             // or an exchange of coordinates visible.
             double x = 1, y = 2, z = 3;
             return plane.IWorkPlane::Reference(x, y, z) == 0 && x == 1 && y == 2 && z == 3;
         }},
        {"IWorkPlane::DisplayRange",
         [&] {
             // Six distinct values let a write to any one bound, or an exchange of two, fail the
             // comparison.
             double v[6] = {1, 2, 3, 4, 5, 6};
             return plane.DisplayRange(v[0], v[1], v[2], v[3], v[4], v[5]) == 0 && v[0] == 1 && v[1] == 2 &&
                    v[2] == 3 && v[3] == 4 && v[4] == 5 && v[5] == 6;
         }},
        {"ISubdivMesh::SubdivisionLevel", [&] { return mesh.SubdivisionLevel() == 0; }},
        {"ISubdivMesh::VertexCreaseWeightAt, EdgeCreaseWeightAt",
         [&] {
             // One variable serves both calls: && runs them left to right and compares the
             // sentinel last, so a changed value left by either call fails the case.
             double weight = kSentinelDouble;
             return mesh.VertexCreaseWeightAt(1, 2, weight) == 0 && mesh.EdgeCreaseWeightAt(1, 2, weight) == 0 &&
                    weight == kSentinelDouble;
         }},
        {"IFacetedBrep counts",
         [&] {
             // With the counts at 0, the indices 3, 4 and 5 name nothing; the defaults must still
             // answer 0 for them.
             return f.VertexCount() == 0 && f.FaceCount() == 0 && f.ShellCount() == 0 && f.ShellFaceCount(3) == 0 &&
                    f.LoopCount(3, 4) == 0 && f.LoopVertexCount(3, 4, 5) == 0;
         }},
        {"IFacetedBrep indices", [&] { return f.ShellFaceAt(3, 4) == 0 && f.LoopVertexAt(3, 4, 5, 6) == 0; }},
        {"IFacetedBrep::VertexPointAt is the origin", [&] { return AtOrigin(f.VertexPointAt(9)); }},
    };
    ExpectAll(cases);
}

}  // namespace
}  // namespace Zel::test
