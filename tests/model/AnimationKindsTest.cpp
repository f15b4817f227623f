// Animations and keyframe data: their defaults (one table), the dispatch of
// frame data by kind, and the transform that FrameDataAt composes from a
// frame's scale, rotation and translation.
#include <vector>

#include <gtest/gtest.h>

#include "tests/model/DefaultCases.h"
#include "tests/support/ObjectDoubles.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Transf.h"

namespace Zel::test {
namespace {

using Frame = KeyframeTransformDataDouble::Frame;

// Covers three layers of the animation interfaces: what the doubles answer when nothing has been
// set, which Visit overload frame data reaches, and what matrix comes out of a frame. The
// transform tests share one path: SetFrame and SetRotationOrder fill the double, Compose asks for
// the frame into a sentinel matrix, and Apply with ExpectAt checks where a chosen point lands.
// Starting from a sentinel rather than the identity matters, because an identity result then
// proves that the matrix was written.
TEST(AnimationKinds, Defaults)
{
    AnimationDouble animation;
    KeyframeTransformDataDouble transforms;
    KeyframePolygonMeshDataPerFrameDouble frame;
    // The lambdas capture the doubles by reference, so the table must not outlive them; ExpectAll
    // runs it before the test returns.
    const std::vector<Case> cases = {
        Unspecified("IAnimation::DefaultFrame", animation, &IAnimation::DefaultFrame, kSentinelDouble),
        {"IAnimation::InterpolationType",
         [&] {
             // An answer of 0 alone would not reveal a stray write, so the argument starts at 7
             // and must still be 7 afterwards.
             auto type = static_cast<IAnimation::InterpolationTypeEnum>(7);
             return animation.InterpolationType(type) == 0 && type == 7;
         }},
        {"IKeyframeTransformData::FrameDataAt (raw)",
         [&] {
             double time = kSentinelDouble;
             // The three vectors start with different values, so a swap between them would show as
             // well as an overwrite.
             Vector scale(2, 2, 2), rotation(3, 3, 3), translation(4, 4, 4);
             return transforms.FrameDataAt(0, time, scale, rotation, translation) == 0 && time == kSentinelDouble &&
                    scale.X() == 2 && rotation.Y() == 3 && translation.Z() == 4;
         }},
        {"IKeyframeTransformData::PivotData",
         [&] {
             Position rotationPivot(1, 1, 1), scalingPivot(2, 2, 2);
             return transforms.PivotData(rotationPivot, scalingPivot) == 0 && rotationPivot.X() == 1 &&
                    scalingPivot.Z() == 2;
         }},
        {"IKeyframeTransformData::RotationOrder",
         [&] {
             auto order = static_cast<IKeyframeTransformData::RotationOrderEnum>(9);
             return transforms.RotationOrder(order) == 0 && order == 9;
         }},
        {"IKeyframePolygonMeshDataPerFrame vertices, normals, texture sets",
         [&] {
             // Index 4 lies beyond a count of 0; the default accessors must still answer with an
             // empty value or null.
             return frame.VertexCount() == 0 && frame.VertexAt(4) == PolygonVertex() &&
                    frame.VertexNormalCount() == 0 && frame.VertexNormalAt(4) == Normal() &&
                    frame.VertexTextureSetCount() == 0 && frame.VertexTextureSetAt(0) == nullptr;
         }},
        {"IKeyframePolygonMeshDataPerFrame::PolygonStyleAt, PolygonStyles",
         [&] {
             uint32_t style = 7;
             IdSetSet styles;
             // The set starts with one entry, so the size and content checks notice both a clear
             // and an append.
             styles.AddWithoutUniquenessCheck(SentinelIds());
             return frame.PolygonStyleAt(0, style) == 0 && style == 7 && frame.PolygonStyles(styles) == 0 &&
                    styles.Size() == 1 && styles.At(0) == SentinelIds();
         }},
        {"IKeyframePolygonMeshDataPerFrame::MeshType, MeshOrientation",
         [&] {
             return frame.MeshType() == IPolygonMesh::kPolygonMeshType_Unspecified &&
                    frame.MeshOrientation() == IPolygonMesh::kPolygonMeshOrientation_Unspecified;
         }},
    };
    ExpectAll(cases);
}

class RecordingKeyframeVisitor : public KeyframeTypeDataVisitor {
public:
    // The pointer is stored as const void* straight from the overload's parameter type, so it is
    // the address of that base part of the object.
    void Visit(IKeyframeTransformData* data) override { calls.push_back({"IKeyframeTransformData", data}); }
    void Visit(IKeyframePolygonMeshData* data) override { calls.push_back({"IKeyframePolygonMeshData", data}); }
    void Visit(IKeyframeTypeData* data) override { calls.push_back({"IKeyframeTypeData", data}); }

    struct Call {
        const char* kind;
        const void* data;
    };
    std::vector<Call> calls;
};

// Frame data of a kind of its own, dispatched to the root overload.
class OtherKeyframeData : public IKeyframeTypeData {
public:
    void AcceptVisitor(KeyframeTypeDataVisitor* visitor) override
    {
        // The dispatch test also passes a null visitor to each object, and this check keeps that
        // call from dereferencing it.
        if (visitor != nullptr) {
            visitor->Visit(static_cast<IKeyframeTypeData*>(this));
        }
    }
};

TEST(AnimationKinds, FrameDataReachesItsOwnOverloadOnce)
{
    KeyframeTransformDataDouble transforms;
    KeyframePolygonMeshDataDouble meshes;
    OtherKeyframeData other;
    const struct {
        IKeyframeTypeData* data;
        // The expected address is converted to the kind before its type is erased. With several
        // bases that address may differ from the start of the object, and comparing void pointers
        // does not adjust for it.
        const void* asKind;
        const char* kind;
    } cases[] = {
        {&transforms, static_cast<IKeyframeTransformData*>(&transforms), "IKeyframeTransformData"},
        {&meshes, static_cast<IKeyframePolygonMeshData*>(&meshes), "IKeyframePolygonMeshData"},
        {&other, static_cast<IKeyframeTypeData*>(&other), "IKeyframeTypeData"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        RecordingKeyframeVisitor visitor;
        c.data->AcceptVisitor(&visitor);
        // Exactly one call means that a specific kind does not also fall through to the root
        // overload. The assertion stops the test before calls[0] is read from an empty vector.
        ASSERT_EQ(visitor.calls.size(), 1u);
        EXPECT_STREQ(visitor.calls[0].kind, c.kind);
        EXPECT_EQ(visitor.calls[0].data, c.asKind);

        c.data->AcceptVisitor(nullptr);
        // The plain base visitor records nothing, so here the call only has to return.
        KeyframeTypeDataVisitor base;
        c.data->AcceptVisitor(&base);
    }
}

// A transform far from the identity, to tell "left untouched" from "written".
Matrix3d Sentinel()
{
    return Matrix3d(Transf::TranslateTransf(Vector(5, 5, 5)));
}

bool IsSentinel(const Matrix3d& m)
{
    // Both matrices come from the same construction, so the comparison can use 0.0 instead of a
    // margin, and even a tiny write counts.
    return Transf::SameTransform(*m.ZelTransf(), *Sentinel().ZelTransf(), 0.0);
}

Position Apply(const Matrix3d& m, const Position& p)
{
    return p * *m.ZelTransf();
}

// The margin is needed because sines and cosines of 90 degrees are rounded: a coordinate that
// should be 0 can come out near 1e-16.
void ExpectAt(const Position& actual, double x, double y, double z)
{
    EXPECT_NEAR(actual.X(), x, 1e-12);
    EXPECT_NEAR(actual.Y(), y, 1e-12);
    EXPECT_NEAR(actual.Z(), z, 1e-12);
}

// Ignores FrameDataAt's answer and shows only its effects: if nothing was written, the caller gets
// back the sentinel matrix and, when asked for, the sentinel time.
Matrix3d Compose(const KeyframeTransformDataDouble& data, double* time = nullptr)
{
    Matrix3d m = Sentinel();
    double t = kSentinelDouble;
    data.FrameDataAt(0, t, m);
    if (time != nullptr) {
        *time = t;
    }
    return m;
}

TEST(KeyframeTransform, NothingIsWrittenWithoutRotationOrderOrFrame)
{
    KeyframeTransformDataDouble data;
    // The frame lists time, scale, rotation in degrees and translation. It is complete here, and
    // only the rotation order is missing.
    data.SetFrame({2.5, Vector(2, 2, 2), Vector(0, 0, 0), Vector(1, 0, 0)});
    double time = 0.0;
    EXPECT_TRUE(IsSentinel(Compose(data, &time)));
    // The time is held back together with the matrix, although the frame has one.
    EXPECT_EQ(time, kSentinelDouble);

    KeyframeTransformDataDouble noFrame;
    noFrame.SetRotationOrder(0);
    EXPECT_TRUE(IsSentinel(Compose(noFrame)));

    data.SetRotationOrder(0);
    const Matrix3d m = Compose(data, &time);
    EXPECT_EQ(time, 2.5);
    // Scaling takes (1, 1, 1) to (2, 2, 2), and the translation by (1, 0, 0) moves it to (3, 2,
    // 2).
    ExpectAt(Apply(m, Position(1, 1, 1)), 3, 2, 2);
}

// Parts within 1e-6 of neutral are left out, so the result is the identity.
TEST(KeyframeTransform, NearNeutralPartsAreLeftOut)
{
    KeyframeTransformDataDouble data;
    data.SetRotationOrder(0);
    data.SetFrame({0.0, Vector(1, 1, 1.0000005), Vector(0, 0, 0.0000005), Vector(0, 0.0000009, 0)});
    EXPECT_TRUE(Compose(data).IsIdentity());

    // Just beyond the tolerance, each part counts.
    data.SetFrame({0.0, Vector(1, 1, 1.000002), Vector(0, 0, 0), Vector(0, 0, 0)});
    // Only the z scale is off, by 2e-6, so a single component beyond the tolerance is enough to
    // keep the part.
    EXPECT_FALSE(Compose(data).IsIdentity());
    data.SetFrame({0.0, Vector(1, 1, 1), Vector(0, 0, 0), Vector(0, 0.000002, 0)});
    EXPECT_FALSE(Compose(data).IsIdentity());
}

TEST(KeyframeTransform, ScaleThenRotateThenTranslate)
{
    KeyframeTransformDataDouble data;
    data.SetRotationOrder(0);
    data.SetFrame({0.0, Vector(2, 1, 1), Vector(0, 0, 90), Vector(0, 0, 1)});
    // (1, 0, 0) is scaled to (2, 0, 0), turned about z to (0, 2, 0) and moved to (0, 2, 1).
    // Rotating first would give (0, 1, 1), since the scale only stretches x.
    ExpectAt(Apply(Compose(data), Position(1, 0, 0)), 0, 2, 1);
}

TEST(KeyframeTransform, PivotsStayFixed)
{
    KeyframeTransformDataDouble data;
    data.SetRotationOrder(0);
    // The rotation pivot comes first, then the scaling pivot. They differ so that each half of the
    // test can show which one is used.
    data.SetPivots(Position(0, 0, 5), Position(1, 0, 0));

    data.SetFrame({0.0, Vector(1, 1, 1), Vector(30, 45, 60), Vector(0, 0, 0)});
    ExpectAt(Apply(Compose(data), Position(0, 0, 5)), 0, 0, 5);

    data.SetFrame({0.0, Vector(2, 2, 2), Vector(0, 0, 0), Vector(0, 0, 0)});
    const Matrix3d scaling = Compose(data);
    ExpectAt(Apply(scaling, Position(1, 0, 0)), 1, 0, 0);
    // The point is 1 away from the scaling pivot at x = 1; doubled, that distance puts it at x =
    // 3. Scaling about the origin would give 4.
    ExpectAt(Apply(scaling, Position(2, 0, 0)), 3, 0, 0);
}

// Pivots are read whatever PivotData answers.
TEST(KeyframeTransform, PivotsWrittenWithoutBeingSpecifiedCount)
{
    class UnspecifiedPivots : public KeyframeTransformDataDouble {
        IsValueSpecifiedEnum PivotData(Zel::Position& rotationPivot, Zel::Position& scalingPivot) const override
        {
            rotationPivot = Zel::Position(0, 0, 5);
            scalingPivot = Zel::Position(0, 0, 5);
            return kIsValueSpecified_No;
        }
    };
    UnspecifiedPivots data;
    data.SetRotationOrder(0);
    data.SetFrame({0.0, Vector(2, 2, 2), Vector(90, 0, 0), Vector(0, 0, 0)});
    // Without the pivots this point would be scaled to (0, 0, 10) and turned about x to (0, -10,
    // 0).
    ExpectAt(Apply(Compose(data), Position(0, 0, 5)), 0, 0, 5);
}

// Rotations of 90 degrees about x and y applied in the data's order; an order
// outside 0 to 5 applies no rotation but keeps scale and translation.
TEST(KeyframeTransform, RotationOrder)
{
    const struct {
        int32_t order;
        double x, y, z;  // where (0, 1, 0) goes: scaled by 2, rotated, moved by (0, 0, 10)
    } cases[] = {
        {0, 2, 0, 10},  // X: (0, 0, 2), then Y: (2, 0, 0)
        {1, 2, 0, 10},  // the z angle is 0: as X, Y
        {4, 2, 0, 10},
        {2, 0, 0, 12},  // Y: (0, 2, 0) unchanged, then X: (0, 0, 2)
        {3, 0, 0, 12},
        {5, 0, 0, 12},
        {6, 0, 2, 10},
        {99, 0, 2, 10},
        {-1, 0, 2, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        KeyframeTransformDataDouble data;
        data.SetRotationOrder(c.order);
        // With a z angle of 0 the six valid orders differ only in whether x or y turns first. For
        // an invalid order (0, 1, 0) is just scaled to (0, 2, 0) and moved to (0, 2, 10).
        data.SetFrame({0.0, Vector(2, 2, 2), Vector(90, 90, 0), Vector(0, 0, 10)});
        ExpectAt(Apply(Compose(data), Position(0, 1, 0)), c.x, c.y, c.z);
    }
}

}  // namespace
}  // namespace Zel::test
