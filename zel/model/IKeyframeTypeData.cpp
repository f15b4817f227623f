/*
 * Turns the scale, rotation and translation of an animation keyframe into one matrix, and supplies
 * empty defaults for keyframe data and its visitor. The matrix overload of FrameDataAt draws on
 * RotationOrder, PivotData and the component overload, which a concrete class overrides. Mesh
 * keyframes have only defaults here: zero counts, null or unspecified answers.
 */
#include "zel/model/IKeyframeTypeData.h"

#include <utility>

#include "zel/geometry/MathUtil.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Transf.h"

namespace Zel {

namespace {

// A frame part this close to neutral is left out of the composed transform.
constexpr double kNeutralTolerance = 1e-6;

// The axes of the x, y and z rotation angles, and for each rotation order
// the indices of those axes in the order they apply.
constexpr int kRotationSequence[6][3] = {
    {0, 1, 2},  // X, Y, Z
    {0, 2, 1},  // X, Z, Y
    {1, 0, 2},  // Y, X, Z
    {1, 2, 0},  // Y, Z, X
    {2, 0, 1},  // Z, X, Y
    {2, 1, 0},  // Z, Y, X
};

// Moves the pivot to the origin, scales, and moves it back; the factors take effect from left to
// right. With scale 2 and pivot (1, 0, 0), the point (3, 0, 0) goes to (2, 0, 0), (4, 0, 0) and
// then (5, 0, 0).
Transf ScalingAbout(const Vector& scale, const Position& pivot)
{
    const Vector toPivot = pivot - Position::kOrigin;
    return Transf::TranslateTransf(-toPivot) * Transf::ScaleTransf(scale.X(), scale.Y(), scale.Z()) *
           Transf::TranslateTransf(toPivot);
}

Transf RotationAbout(const Vector& degrees, int32_t order, const Position& pivot)
{
    Transf rotation;
    // Keeps the table index within its six rows; any other order yields no rotation.
    if (order < 0 || order > 5) {
        return rotation;
    }
    const Vector axes[3] = {Vector(1.0, 0.0, 0.0), Vector(0.0, 1.0, 0.0), Vector(0.0, 0.0, 1.0)};
    const double angles[3] = {degrees.X(), degrees.Y(), degrees.Z()};
    // Each turn is about a fixed axis through the pivot, not one carried along by earlier turns.
    // Order 3 takes the row {1, 2, 0}, so the y angle applies first, then z, then x; an angle of
    // 180 becomes pi radians.
    for (int axis : kRotationSequence[order]) {
        const double radians = angles[axis] / 180.0 * MathUtil::kPI;
        rotation = rotation * Transf::RotateTransf(radians, axes[axis], &pivot);
    }
    return rotation;
}

}  // namespace

IKeyframeTypeData::~IKeyframeTypeData() = default;

IKeyframeTransformData::~IKeyframeTransformData() = default;

void IKeyframeTransformData::AcceptVisitor(KeyframeTypeDataVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

IsValueSpecifiedEnum IKeyframeTransformData::FrameDataAt(uint32_t, double&, Vector&, Vector&, Vector&) const
{
    return kIsValueSpecified_No;
}

// Yields a matrix only if both RotationOrder and the component overload answer yes, and by default
// neither does. It returns no status, so a caller that must notice failure has to preset
// transform.
void IKeyframeTransformData::FrameDataAt(uint32_t index, double& time, Matrix3d& transform) const
{
    RotationOrderEnum order = kRotationOrder_XYZ;
    if (RotationOrder(order) != kIsValueSpecified_Yes) {
        return;
    }
    Position rotationPivot(0.0, 0.0, 0.0);
    Position scalingPivot(0.0, 0.0, 0.0);
    // Pivots that the data does not state stay at the origin.
    static_cast<void>(PivotData(rotationPivot, scalingPivot));

    // Neutral start values: a component that an override leaves unset adds nothing to the result.
    Vector scale(1.0, 1.0, 1.0);
    Vector rotation(0.0, 0.0, 0.0);
    Vector translation(0.0, 0.0, 0.0);
    if (FrameDataAt(index, time, scale, rotation, translation) != kIsValueSpecified_Yes) {
        return;
    }

    // Scale comes first, then rotation, then translation; another order gives another matrix. With
    // scale 2, 180 degrees about z, translation (10, 0, 0) and pivots at the origin, (1, 0, 0)
    // goes to (2, 0, 0), (-2, 0, 0) and then (8, 0, 0).
    Transf composed;
    if (!MathUtil::SameVector(scale, Vector(1.0, 1.0, 1.0), kNeutralTolerance)) {
        composed = composed * ScalingAbout(scale, scalingPivot);
    }
    if (!MathUtil::SameVector(rotation, Vector(0.0, 0.0, 0.0), kNeutralTolerance)) {
        composed = composed * RotationAbout(rotation, order, rotationPivot);
    }
    if (!MathUtil::SameVector(translation, Vector(0.0, 0.0, 0.0), kNeutralTolerance)) {
        composed = composed * Transf::TranslateTransf(translation);
    }
    // The only write to transform, so both early returns above leave it untouched.
    transform = std::move(composed);
}

IsValueSpecifiedEnum IKeyframeTransformData::PivotData(Position&, Position&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IKeyframeTransformData::RotationOrder(RotationOrderEnum&) const
{
    return kIsValueSpecified_No;
}

IKeyframePolygonMeshData::~IKeyframePolygonMeshData() = default;

void IKeyframePolygonMeshData::AcceptVisitor(KeyframeTypeDataVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

IKeyframePolygonMeshDataPerFrame::~IKeyframePolygonMeshDataPerFrame() = default;

uint32_t IKeyframePolygonMeshDataPerFrame::VertexCount() const
{
    return 0;
}

PolygonVertex IKeyframePolygonMeshDataPerFrame::VertexAt(uint32_t) const
{
    return PolygonVertex();
}

uint32_t IKeyframePolygonMeshDataPerFrame::VertexNormalCount() const
{
    return 0;
}

Normal IKeyframePolygonMeshDataPerFrame::VertexNormalAt(uint32_t) const
{
    return Normal();
}

uint32_t IKeyframePolygonMeshDataPerFrame::VertexTextureSetCount() const
{
    return 0;
}

// Null matches the set count of 0; a class that reports sets overrides both.
ITextureVertexSet* IKeyframePolygonMeshDataPerFrame::VertexTextureSetAt(uint32_t) const
{
    return nullptr;
}

IsValueSpecifiedEnum IKeyframePolygonMeshDataPerFrame::PolygonStyleAt(uint32_t, uint32_t&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IKeyframePolygonMeshDataPerFrame::PolygonStyles(IdSetSet&) const
{
    return kIsValueSpecified_No;
}

IPolygonMesh::PolygonMeshTypeEnum IKeyframePolygonMeshDataPerFrame::MeshType() const
{
    return IPolygonMesh::kPolygonMeshType_Unspecified;
}

IPolygonMesh::PolygonMeshOrientationEnum IKeyframePolygonMeshDataPerFrame::MeshOrientation() const
{
    return IPolygonMesh::kPolygonMeshOrientation_Unspecified;
}

KeyframeTypeDataVisitor::~KeyframeTypeDataVisitor() = default;

void KeyframeTypeDataVisitor::Visit(IKeyframeTransformData*) {}

void KeyframeTypeDataVisitor::Visit(IKeyframePolygonMeshData*) {}

// Not a fallback for the two kinds above: their AcceptVisitor calls pick the exact overload, even
// when its body is empty.
void KeyframeTypeDataVisitor::Visit(IKeyframeTypeData*) {}

}  // namespace Zel
