// Change-key texts of scene objects and the composite key of an annotation
// callout, byte for byte.
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/KeyTexts.h"
#include "tests/support/ObjectDoubles.h"
#include "tests/support/TextHelpers.h"
#include "zel/core/StringUtil.h"
#include "zel/data/AnnoCalloutCompositeChangeKeyContext.h"
#include "zel/data/SCOChangeKeyUtil.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Plane.h"
#include "zel/geometry/Polygon.h"
#include "zel/geometry/PolygonFactory.h"
#include "zel/model/ObjectCollector.h"

namespace Zel::test {
namespace {

using Builder = std::function<void(UTF8String&)>;

// The key starts out holding the given text, so a caller can tell whether a builder appends to it,
// replaces it or leaves it alone. With an empty start, an appending and a replacing builder would
// look the same.
std::string Built(const Builder& build, const std::string& before = "")
{
    UTF8String key = Bytes(before);
    build(key);
    return Std(key);
}

// The text of a geometry double with its defaults: label, "#" for each unit,
// no transform, the library's tolerances, visible, net visible, no styles.
std::string DefaultGeometryText(const std::string& label)
{
    // For "c" this gives "c###", then 0.000000, 0.000001 and 0.000000 for the tolerances, then
    // "11". Nothing stands between the units and the tolerances, because a missing transform adds
    // no marker, whereas a missing unit adds "#".
    return label + "###" + Z + "0.000001" + Z + "11";
}

// The two walls have different ids, w1 and w2, yet the same key is expected of both, so the id is
// not part of this text.
TEST(ObjectChangeKeyTest, LabelsAreLowerCasedSoLetterCaseMakesNoDifference)
{
    const GenericObjectDouble wall("w1", u"Wall");
    // Lowering happens in the key text, so renaming an object from "Wall" to "WALL" does not count
    // as a change.
    const GenericObjectDouble shouting("w2", u"WALL");
    EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreateObjectChangeKey(&wall, key); }), "wall");
    EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreateObjectChangeKey(&shouting, key); }), "wall");

    // Only A to Z are lowered, whatever locale the host has set: a key must
    // not change with the machine that writes it.
    const GenericObjectDouble flange("f1", u"FLANGE \u00D840");
    // A null locale argument only asks for the current setting. The answer may point to storage
    // that a later setlocale call overwrites, so it is copied into a string before the loop
    // changes the locale.
    const char* before = std::setlocale(LC_ALL, nullptr);
    const std::string saved = before != nullptr ? before : "C";
    for (const char* locale : {"C", "C.UTF-8"}) {
        // A null result means that the host does not have this locale and that the setting is
        // unchanged. The round is skipped, since it would only repeat the check under the previous
        // locale.
        if (std::setlocale(LC_ALL, locale) == nullptr) {
            continue;
        }
        // The bytes C3 98 are the UTF-8 form of U+00D8, which must come through unlowered; its
        // small letter would end in B8. The expected literal is split before "40" because a hex
        // escape takes every hex digit that follows it, so the two digits would otherwise become
        // part of the escape.
        EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreateObjectChangeKey(&flange, key); }),
                  "flange \xC3\x98" "40")
            << locale;
    }
    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(ObjectChangeKeyTest, UnitsTransformAndVisibility)
{
    // The length unit comes from the millimetre base and the display unit from the override here.
    // They differ on purpose, so that swapped places in the key would show.
    class Units : public MillimetreLengthUnit<BrepDouble> {
    public:
        using MillimetreLengthUnit::MillimetreLengthUnit;
        IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const override
        {
            unit = kUnitType_Inch;
            return kIsValueSpecified_Yes;
        }
        const Matrix3d* Transform() const override { return transform; }
        bool IsVisible() const override { return false; }
        // Null stands for an object without a transform; the test first builds the key that way
        // and then points this at a matrix.
        const Matrix3d* transform = nullptr;
    };
    Units body("b");
    // Three places are written: 14 for the millimetre length unit, "#" for the unit that gives no
    // answer, and 28 for the display unit in inches.
    EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreateUnitChangeKey(&body, key); }), "14#28");
    EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreateTransformableChangeKey(&body, key); }), "");
    const Matrix3d identity;
    body.transform = &identity;
    // An identity matrix is written out in full although it moves nothing, so an object with an
    // identity transform and one with no transform have different keys.
    EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreateTransformableChangeKey(&body, key); }), IDENTITY);
    EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreateVisibilityChangeKey(&body, key); }), "0");
}

TEST(ObjectChangeKeyTest, GeometryText)
{
    // Net visibility and net styles get answers that differ from the object's own, which shows
    // which of them reach the key: the net visibility does, as the 0 in "10", and the id
    // "not-keyed" does not.
    class Body : public WithStyles<BrepDouble> {
    public:
        using WithStyles::WithStyles;
        // Only the length unit is overridden, yet the expected text has 11 in the display place as
        // well: "11#11". A display unit that is not given separately follows the length unit.
        IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override
        {
            unit = kUnitType_Meter;
            return kIsValueSpecified_Yes;
        }
        const Matrix3d* Transform() const override { return &transform; }
        bool IsNetVisible() const override { return false; }
        IdSet NetStyles() const override { return Ids({"not-keyed"}); }
        Matrix3d transform;
    };
    Body body("b", u"Bracket");
    body.SetTolerances(1.0, 2.0, 3.0);
    // Style ids are written in the order given and with repeats, "s2s1s2". Reordering the styles
    // of an object therefore changes its key, unlike reordering the children of a callout.
    body.SetStyles(Ids({"s2", "s1", "s2"}));
    EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreateGeometryChangeKey(&body, key); }, "k:"),
              "k:bracket11#11" + IDENTITY + Wholes(1, 3) + "10" + "s2s1s2");

    // With no styles the text ends at the two visibility digits; there is no count or marker for
    // an empty style list.
    const CurveDouble plain("c", u"C");
    EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreateGeometryChangeKey(&plain, key); }),
              DefaultGeometryText("c"));
}

// Three vertices and two polygons, of which the first cannot be read.
class TriangleMesh : public PolygonMeshDouble {
public:
    using PolygonMeshDouble::PolygonMeshDouble;
    TriangleMesh() : PolygonMeshDouble("mesh", u"Mesh")
    {
        const uint32_t corners[3] = {2, 0, 1};
        // The corner order 2, 0, 1 is neither ascending nor descending, so the expected "201" also
        // proves that the indices are not sorted on their way into the key.
        m_triangle->SetVertexIndices(3, corners);
    }
    uint32_t VertexCount() const override { return 3; }
    PolygonVertex VertexAt(uint32_t index) const override
    {
        // Each coordinate has its own pattern, so a mixed-up order would show: vertex 1 is (1, 11,
        // -0.5) and is written as "1.00000011.000000-0.500000".
        return PolygonVertex(index, 10.0 + index, -0.5);
    }
    uint32_t PolygonCount() const override { return 2; }
    IsValueSpecifiedEnum PolygonAt(uint32_t index, IPolygon*& polygon) const override
    {
        // The polygon argument is left unset here, so a caller must look at the answer before
        // using the pointer.
        if (index == 0) {
            return kIsValueSpecified_No;
        }
        polygon = m_triangle.get();
        return kIsValueSpecified_Yes;
    }

private:
    // The mesh keeps the polygon, and PolygonAt hands out a plain pointer to it, which must not be
    // used after the mesh is gone.
    internal::DestroyPtr<EditablePolygon> m_triangle{PolygonFactory::Create(3)};
};

// After the geometry text come the vertex count 3, nine coordinates, the polygon count 2 and the
// corners "201". The count is the one the mesh reports, so it stays 2 although the unreadable
// polygon contributes no corners.
const std::string kTriangleMeshText = DefaultGeometryText("mesh") + "3" + "0.00000010.000000-0.500000" +
                                      "1.00000011.000000-0.500000" + "2.00000012.000000-0.500000" + "2" + "201";

// A mesh without vertices or polygons still writes both counts, which gives the closing "00".
TEST(ObjectChangeKeyTest, PolygonMeshTextHasVerticesAndReadableCorners)
{
    const TriangleMesh mesh;
    EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreatePolygonMeshChangeKey(&mesh, key); }),
              kTriangleMeshText);
    const PolygonMeshDouble empty("e", u"E");
    EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreatePolygonMeshChangeKey(&empty, key); }),
              DefaultGeometryText("e") + "00");
}

TEST(ObjectChangeKeyTest, WorkPlaneWritesOriginAndNormalPresetsAndOptionalParts)
{
    // Getters that leave their arguments as they come.
    class Untouched : public WorkPlaneDouble {
    public:
        using WorkPlaneDouble::WorkPlaneDouble;
        // Since neither getter writes anything, the numbers in the expected text are the presets
        // of the key builder itself: origin (0, 0, 0) and normal (0, 0, 1).
        void Origin(double&, double&, double&) const override {}
        void NormalVector(double&, double&, double&) const override {}
    };
    const Untouched untouched("p", u"P");
    // The text ends after the normal: a reference direction or display range that is not specified
    // adds nothing, not even a "#".
    EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreateWorkPlaneChangeKey(&untouched, key); }),
              DefaultGeometryText("p") + Z + Z + Z + Z + Z + ONE);

    class Ranged : public WorkPlaneDouble {
    public:
        using WorkPlaneDouble::WorkPlaneDouble;
        IsValueSpecifiedEnum DisplayRange(double& a, double& b, double& c, double& d, double& e,
                                          double& f) const override
        {
            // Six different values show the order of the range in the key; it comes last, after
            // the origin 7, 8, 9, the normal and the reference direction.
            a = 1, b = 2, c = 3, d = 4, e = 5, f = 6;
            return kIsValueSpecified_Yes;
        }
    };
    Ranged ranged("r", u"R");
    ranged.SetOrigin(7, 8, 9);
    ranged.SetNormal(1, 0, 0);
    ranged.SetReference(0, 1, 0);
    EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreateWorkPlaneChangeKey(&ranged, key); }),
              DefaultGeometryText("r") + Wholes(7, 3) + ONE + Z + Z + Z + ONE + Z + Wholes(1, 6));
}

TEST(ObjectChangeKeyTest, CameraText)
{
    // The type 0 is followed directly by the eye position. A camera without a unit writes no "#",
    // unlike geometry, where each missing unit has its marker.
    const CameraDouble plain("cam", u"Cam");
    // Type 0, no unit, eye at the origin, looking along -z with +y up.
    EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreateCameraChangeKey(&plain, key); }),
              "cam0" + Z + Z + Z + Z + Z + "-1.000000" + Z + ONE + Z);

    class Full : public CameraDouble {
    public:
        using CameraDouble::CameraDouble;
        // A negative type keeps its sign, so "cam-214" reads as the label "cam", the type -2 and
        // the millimetre unit 14.
        int32_t CameraType() const override { return -2; }
        IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override
        {
            unit = kUnitType_Millimeter;
            return kIsValueSpecified_Yes;
        }
        IsValueSpecifiedEnum DistanceToViewPlane(double& v) const override { return Answer(v, 1); }
        IsValueSpecifiedEnum ViewAngle(double& v) const override { return Answer(v, 3); }
        IsValueSpecifiedEnum IsDepthFieldDefined(bool& defined) const override
        {
            defined = true;
            return kIsValueSpecified_Yes;
        }
        IsValueSpecifiedEnum NearPlane(Plane& plane) const override
        {
            // This plane is given a third vector, which adds three numbers, (1, 0, 0), after its
            // origin and normal. The far plane is made without one and writes six numbers instead
            // of nine.
            plane = Plane(Position(0, 0, 1), UnitVector(0, 0, 1), UnitVector(1, 0, 0));
            return kIsValueSpecified_Yes;
        }
        IsValueSpecifiedEnum FarPlane(Plane& plane) const override
        {
            plane = Plane(Position(0, 0, 9), UnitVector(0, 0, 1));
            return kIsValueSpecified_Yes;
        }
        // The f-stop answers 8, but the expected text ends with the far plane and holds no such
        // value, so a change of the f-stop alone leaves the camera key as it was.
        IsValueSpecifiedEnum FStop(double& v) const override { return Answer(v, 8); }

    private:
        static IsValueSpecifiedEnum Answer(double& out, double value)
        {
            out = value;
            return kIsValueSpecified_Yes;
        }
    };
    const Full full("cam", u"Cam");
    const std::string directions = Z + Z + Z + Z + Z + "-1.000000" + Z + ONE + Z;
    const std::string nearPlane = Z + Z + ONE + Z + Z + ONE + ONE + Z + Z;
    const std::string farPlane = Z + Z + "9.000000" + Z + Z + ONE;
    EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreateCameraChangeKey(&full, key); }),
              "cam-214" + directions + ONE + "3.000000" + "1" + nearPlane + farPlane);
}

// After the label come the visibility and active digits and the member count. Each member then
// adds its id path, visibility, transform and styles, and the cameras and the transform unit close
// the text.
TEST(ObjectChangeKeyTest, ViewWritesEachMemberInTurn)
{
    class TwoMembers : public ViewDouble {
    public:
        using ViewDouble::ViewDouble;
        bool IsActive() const override { return true; }
        uint64_t MemberCount() const override { return 2; }
        IdSet MemberAt(uint64_t index) const override
        {
            // The ids of a path are joined without a separator, giving "rootpart" and "rootbody".
            // Members stay in index order; sorted by path, the body would come first.
            return index == 0 ? Ids({"root", "part"}) : Ids({"root", "body"});
        }
        // The members differ in visibility and style: the first is hidden with the style "red",
        // the second visible without one. A value written for the wrong member would change the
        // text.
        bool IsVisibleAt(uint64_t index) const override { return index == 1; }
        IdSet StyleAt(uint64_t index) const override { return index == 0 ? Ids({"red"}) : IdSet(); }
        IdSet Cameras() const override { return Ids({"cam1", "cam2"}); }
        IsValueSpecifiedEnum MemberTransformUnit(UnitTypeEnum& unit) const override
        {
            unit = kUnitType_Inch;
            return kIsValueSpecified_Yes;
        }
    };
    const TwoMembers view("v", u"Front View");
    EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreateViewChangeKey(&view, key); }),
              "front view" "11" "2" "rootpart" "0" + IDENTITY + "red" "rootbody" "1" + IDENTITY + "cam1cam2" "28");

    // Here the digits after the label are 1 for visible, 0 for not active and 0 for no members.
    // The missing unit again adds nothing.
    const ViewDouble plain("v", u"V");
    EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreateViewChangeKey(&plain, key); }), "v100");
}

class PlacedCallout : public AnnotationCalloutDouble {
public:
    using AnnotationCalloutDouble::AnnotationCalloutDouble;
    IsValueSpecifiedEnum AnnotationPlane(UTF8String& id) const override
    {
        // An unset plane answers No, while a set but empty one answers Yes with an empty id; the
        // two cases have to be told apart here so that a test can try both.
        if (!plane) {
            return kIsValueSpecified_No;
        }
        id = *plane;
        return kIsValueSpecified_Yes;
    }
    IsValueSpecifiedEnum ExtensionDataChangeKeyByTypeId(const UTF8String& typeId, SnapshotVersionEnum version,
                                                        UTF8String& key) const override
    {
        // The key is assigned, not appended to, so a caller that passed in the text it had
        // gathered so far would lose it. The suffix records whether version 5 arrived: type "x"
        // gives "x@5".
        key = typeId + (version == kSnapshotVersion_5 ? "@5" : "@?");
        return kIsValueSpecified_Yes;
    }
    std::optional<UTF8String> plane;
};

TEST(ObjectChangeKeyTest, CalloutAndElementSortTheirChildIdsOnce)
{
    const AnnotationCalloutElementDouble a("a");
    const AnnotationCalloutElementDouble b("b");
    PlacedCallout callout("callout", u"Note");
    // Child b is added twice and out of order. The key counts three children but lists each id
    // once and sorted, hence "3" followed by "ab".
    for (const AnnotationCalloutElementDouble* child : {&b, &a, &b}) {
        callout.AddChild(AnnotationCalloutChildId(child));
    }
    const auto text = [&](const IdSet& ids) {
        return Built([&](auto& key) {
            SCOChangeKeyUtil::CreateAnnotationCalloutChangeKey(&callout, ids, key, kSnapshotVersion_5);
        });
    };
    EXPECT_EQ(text(IdSet()), "note" "1" "3" "ab");
    callout.plane = UTF8String("plane-7");
    callout.SetVisible(false);
    EXPECT_EQ(text(Ids({"x", "y"})), "note" "0" "plane-7" "3" "ab" "x@5y@5");
    // A plane that is specified with an empty id gives the same text as no plane at all.
    callout.plane = UTF8String();
    EXPECT_EQ(text(IdSet()), "note" "0" "3" "ab");

    AnnotationCalloutElementDouble element("element", u"Leader");
    const CurveDouble curveA("a");
    const CurveDouble curveB("b");
    for (const CurveDouble* child : {&curveB, &curveA}) {
        element.AddChild(AnnotationCalloutElementChildId(child));
    }
    // The element's children are sorted, but its styles keep their order: "thindashed", not
    // "dashedthin". There is no visibility digit between the label "leader" and the child count 2.
    element.SetStyles(Ids({"thin", "dashed"}));
    EXPECT_EQ(Built([&](auto& key) { SCOChangeKeyUtil::CreateAnnotationCalloutElemChangeKey(&element, key); }),
              "leader" "2" "ab" "thindashed");
}

TEST(ObjectChangeKeyTest, NullObjectsAddNothing)
{
    const std::vector<Builder> builders = {
        [](auto& key) { SCOChangeKeyUtil::CreateObjectChangeKey(nullptr, key); },
        [](auto& key) { SCOChangeKeyUtil::CreateUnitChangeKey(nullptr, key); },
        [](auto& key) { SCOChangeKeyUtil::CreateTransformableChangeKey(nullptr, key); },
        [](auto& key) { SCOChangeKeyUtil::CreateVisibilityChangeKey(nullptr, key); },
        [](auto& key) { SCOChangeKeyUtil::CreateGeometryChangeKey(nullptr, key); },
        [](auto& key) { SCOChangeKeyUtil::CreatePolygonMeshChangeKey(nullptr, key); },
        [](auto& key) { SCOChangeKeyUtil::CreateWorkPlaneChangeKey(nullptr, key); },
        [](auto& key) { SCOChangeKeyUtil::CreateCameraChangeKey(nullptr, key); },
        [](auto& key) { SCOChangeKeyUtil::CreateViewChangeKey(nullptr, key); },
        [](auto& key) {
            // The id list is not empty, so there would be something to append if the null callout
            // were not noticed first.
            SCOChangeKeyUtil::CreateAnnotationCalloutChangeKey(nullptr, Ids({"x"}), key, kSnapshotVersion_5);
        },
        [](auto& key) { SCOChangeKeyUtil::CreateAnnotationCalloutElemChangeKey(nullptr, key); },
        [](auto& key) {
            SCOChangeKeyUtil::AppendExtensionDataToChangekey(nullptr, Ids({"x"}), key, kSnapshotVersion_5);
        },
    };
    for (const Builder& build : builders) {
        // Starting from "k" shows that the builders neither add to the key nor clear it.
        EXPECT_EQ(Built(build, "k"), "k");
    }
}

// A callout with one element, whose children are a mesh, a curve and an id
// that is not registered, and a second callout child that is not an element.
class CompositeTest : public ::testing::Test {
protected:
    CompositeTest()
    {
        callout->plane = UTF8String("plane-7");
        element->SetStyles(Ids({"thin"}));
        element->AddChild(AnnotationCalloutElementChildId(static_cast<const IPolygonMesh*>(mesh)));
        element->AddChild(AnnotationCalloutElementChildId(static_cast<const ICurve*>(curve)));
        const CurveDouble missing("missing");
        // This child has no object in the collector and so adds no text of its own, but its id
        // still counts in the element's text, as the third child and as "missing" in
        // "curvemeshmissing".
        element->AddChild(AnnotationCalloutElementChildId(&missing));
        // A callout child whose id the collector holds as a curve.
        const AnnotationCalloutElementDouble curveId("curve");
        callout->AddChild(AnnotationCalloutChildId(&curveId));
        callout->AddChild(AnnotationCalloutChildId(static_cast<const IAnnotationCalloutElement*>(element)));
        // The callout is left out on purpose. Each test adds it when it is needed, which lets one
        // of them ask for a key before the callout can be found.
        for (IObject* object : std::initializer_list<IObject*>{element, mesh, curve}) {
            collector.AddObject(object);
        }
    }

    // The starting text separates a key that was replaced by a digest from one that was left
    // untouched.
    std::string KeyOf(AnnoCalloutCompositeChangeKeyContext& context, const std::string& before = "")
    {
        UTF8String key = Bytes(before);
        context.ChangeKey(key, kSnapshotVersion_5);
        return Std(key);
    }

    ObjectCollector collector;
    PlacedCallout* callout = new PlacedCallout("callout", u"Note");
    AnnotationCalloutElementDouble* element = new AnnotationCalloutElementDouble("element", u"Leader");
    TriangleMesh* mesh = new TriangleMesh();
    CurveDouble* curve = new CurveDouble("curve");
};

// The callout's text (its two children sorted), the element's text (three
// children sorted) with the mesh's, and the plane id once more.
const std::string kCompositeText = "note" "1" "plane-7" "2" "curveelement" "x@5" "leader" "3" "curvemeshmissing"
                                   "thin" + kTriangleMeshText + "plane-7";

TEST_F(CompositeTest, KeyIsTheDigestOfCalloutElementsMeshesAndPlane)
{
    AnnoCalloutCompositeChangeKeyContext context("callout", Ids({"x"}), &collector);
    // With the callout not yet registered the key stays as it was. This failed attempt must not be
    // cached, because the same context has to deliver the digest once the callout is there.
    EXPECT_EQ(KeyOf(context, "previous"), "previous");

    collector.AddObject(callout);
    // The digest replaces "previous" instead of following it, and the earlier content does not
    // enter the hash.
    EXPECT_EQ(KeyOf(context, "previous"), Std(StringUtil::AStringToSHA1(Bytes(kCompositeText))));
    // Stored snapshots hold this digest (computed with an independent SHA-1).
    EXPECT_EQ(KeyOf(context), "B4732C1F1DA57AC34AEE3B9FE2AA3E026DEB00DF");
}

TEST_F(CompositeTest, CachedKeyStaysWhateverChangesAndCopiesShareIt)
{
    collector.AddObject(callout);
    AnnoCalloutCompositeChangeKeyContext context("callout", Ids({"x"}), &collector);
    const std::string first = KeyOf(context);
    // SHA-1 gives 20 bytes, which are 40 hex digits. The check also rules out an empty first key,
    // with which the comparisons below would prove nothing.
    ASSERT_EQ(first.size(), 40u);

    // Both changes touch text that goes into the digest: "thin" becomes "thick", and the
    // visibility digit after "note" becomes 0.
    element->SetStyles(Ids({"thick"}));
    callout->SetVisible(false);
    EXPECT_EQ(KeyOf(context, "previous"), first);
    UTF8String key;
    // The version makes no difference once a key is cached. Computed anew, the extension part
    // would read "x@?" instead of "x@5" and give another digest.
    context.ChangeKey(key, kSnapshotVersion_1);
    EXPECT_EQ(Std(key), first);

    // Both objects are made after the first key was computed and after the scene changed. Had they
    // computed their own keys, they would show the new state, so equality with the first key means
    // that the cached one came along.
    AnnoCalloutCompositeChangeKeyContext copy(context);
    AnnoCalloutCompositeChangeKeyContext moved(std::move(context));
    EXPECT_EQ(KeyOf(copy), first);
    EXPECT_EQ(KeyOf(moved), first);

    // A fresh context sees the changes.
    AnnoCalloutCompositeChangeKeyContext fresh("callout", Ids({"x"}), &collector);
    EXPECT_NE(KeyOf(fresh), first);
}

TEST_F(CompositeTest, OnlyMeshChildrenOfElementsAddText)
{
    collector.AddObject(callout);
    AnnoCalloutCompositeChangeKeyContext context("callout", IdSet(), &collector);
    const std::string withMesh = KeyOf(context);

    // Without the mesh registered, its id adds nothing; the curve never did.
    collector.Dispose("mesh");
    // A new context is needed because the first one would go on returning its cached digest, mesh
    // included.
    AnnoCalloutCompositeChangeKeyContext withoutMesh("callout", IdSet(), &collector);
    std::string expected = kCompositeText;
    expected.erase(expected.find("x@5"), 3);
    // The mesh's own text goes, but the element's text stays whole: its child count is still 3 and
    // "mesh" remains in "curvemeshmissing". The search cannot stop at that id, since the mesh text
    // continues with "###".
    expected.erase(expected.find(kTriangleMeshText), kTriangleMeshText.size());
    EXPECT_EQ(KeyOf(withoutMesh), Std(StringUtil::AStringToSHA1(Bytes(expected))));
    EXPECT_NE(KeyOf(withoutMesh), withMesh);
}

TEST_F(CompositeTest, NoCollectorOrNoCalloutLeavesTheKey)
{
    collector.AddObject(callout);
    AnnoCalloutCompositeChangeKeyContext none("callout", IdSet(), nullptr);
    EXPECT_EQ(KeyOf(none, "previous"), "previous");
    // The id "element" is registered, but as a callout element. Finding an object is not enough;
    // if it is not a callout, the key is left alone just as for an unknown id.
    AnnoCalloutCompositeChangeKeyContext notACallout("element", IdSet(), &collector);
    EXPECT_EQ(KeyOf(notACallout, "previous"), "previous");
}

}  // namespace
}  // namespace Zel::test
