/*
 * Checks which kinds of object each typed id class accepts, what text an accepted id holds and
 * what message a refusal throws. TypedIdCases lists the classes as plain function pointers made by
 * CreateId and IsTypeSafe, so that one loop can try each class on one double per kind and on null.
 * ThrownMessage turns a refusal into a string that can be compared. The static assertions hold the
 * typed constructors to their interfaces at compile time, while the remaining tests cover copying,
 * default ids, null pointers and BooleanOperandId, which goes by a cast instead of a kind.
 */
#include "zel/core/TypesafeId.h"

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/core/modules/BooleanOperands.h"
#include "tests/support/ObjectDoubles.h"
#include "zel/events/GeneralException.h"
#include "zel/model/IBooleanOperand.h"

namespace Zel {
namespace {

using test::MakeOneDoublePerKind;

// One typed id class: how to make it from an IObject*, whether it has a kind
// test of its own, its message and the kinds it accepts.
struct TypedIdCase {
    // Used in failure traces and nowhere else; no expectation compares it.
    const char* name;
    UTF8String (*create)(IObject*);
    bool (*isTypeSafe)(IObject*);  // null: the class has only Create
    // Compared as a whole string, so the wording and the parameter's spelling (o, pObject or pObj)
    // must match the thrown text to the character.
    const char* message;
    // Holds kind names as the doubles spell them. A misspelt entry makes the test fail, because
    // the matching double is then expected to be refused while Create accepts it.
    std::set<std::string> accepted;
};

// Gives the Create functions, which return unrelated class types, one common signature by
// returning the plain id text. The text is returned by value, so it outlives the temporary Id it
// is read from.
template <class Id>
UTF8String CreateId(IObject* o)
{
    return Id::Create(o).Id();
}

// Instantiated once per class with a kind test. BooleanOperandId has none, so its row stores
// nullptr instead.
template <class Id>
bool IsTypeSafe(IObject* o)
{
    return Id::IsTypeSafeObject(o);
}

// Adds the twelve geometry kinds shared by several parents to the extra ones a class accepts. The
// set is taken by value, so the caller's argument stays as it was. PartChildId, for example,
// passes one name and gets thirteen.
std::set<std::string> GeometryKindsAnd(std::set<std::string> more)
{
    more.insert({"IExtensionGeometry", "IPointCloud", "IPolygonMesh", "ICoordSys", "IWorkPlane", "IWorkAxis",
                 "IWorkPoint", "ISketch", "ICurve", "IPoint", "IGeometricSet", "IBrep"});
    return more;
}

const std::vector<TypedIdCase>& TypedIdCases()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. ExtensionGeometryChildId spells out its nine kinds, since the shared twelve would
    // also let in IPointCloud, ISketch and IGeometricSet.
    static const std::vector<TypedIdCase> cases = {
        {"AssemblyChildId", CreateId<AssemblyChildId>, IsTypeSafe<AssemblyChildId>,
         "Invalid Object type used to in AssemblyChildId::Create(IObject * o)!",
         GeometryKindsAnd({"IAssemblyFeatureOverride", "IAnnotationCallout", "IInstance"})},
        {"AssemblyFeatureOverrideChildId", CreateId<AssemblyFeatureOverrideChildId>,
         IsTypeSafe<AssemblyFeatureOverrideChildId>,
         "Invalid Object type used to in AssemblyFeatureOverrideChildId::Create(IObject * o)!",
         {"IPolygonMesh", "IBrep"}},
        {"ExtensionGeometryChildId", CreateId<ExtensionGeometryChildId>, IsTypeSafe<ExtensionGeometryChildId>,
         "Invalid Object type used to in ExtensionGeometryChildId::Create(IObject * o)!",
         {"IExtensionGeometry", "IPolygonMesh", "ICoordSys", "IWorkPlane", "IWorkAxis", "IWorkPoint", "ICurve",
          "IPoint", "IBrep"}},
        {"FileChildId", CreateId<FileChildId>, IsTypeSafe<FileChildId>,
         "Invalid Object type used to in FileChildId::Create(IObject * o)!",
         GeometryKindsAnd({"IAnnotationCallout", "IInstance", "IAssembly", "IFile", "IPart"})},
        {"GeometricSetChildId", CreateId<GeometricSetChildId>, IsTypeSafe<GeometricSetChildId>,
         "Invalid Object type used to in GeometricSetChildId::Create(IObject * o)!", GeometryKindsAnd({})},
        {"AnnotationCalloutElementChildId", CreateId<AnnotationCalloutElementChildId>,
         IsTypeSafe<AnnotationCalloutElementChildId>,
         "Invalid Object type used to in AnnotationCalloutElementChildId::Create(IObject * pObject)!",
         {"IPointCloud", "IPolygonMesh", "ICurve", "IPoint"}},
        {"InstanceChildId", CreateId<InstanceChildId>, IsTypeSafe<InstanceChildId>,
         "Invalid Object type used to in InstanceChildId::Create(IObject * o)!", {"IAssembly", "IFile", "IPart"}},
        {"PartChildId", CreateId<PartChildId>, IsTypeSafe<PartChildId>,
         "Invalid Object type used to in PartChildId::Create(IObject * o)!", GeometryKindsAnd({"IAnnotationCallout"})},
        {"AnnotationCalloutChildId", CreateId<AnnotationCalloutChildId>, IsTypeSafe<AnnotationCalloutChildId>,
         "Invalid Object type used to in AnnotationCalloutChildId::Create(IObject * pObject)!",
         {"IAnnotationCalloutElement"}},
        {"RootId", CreateId<RootId>, IsTypeSafe<RootId>, "Invalid Object type used to in RootId::Create(IObject * o)!",
         {"IFile"}},
        {"MaterialId", CreateId<MaterialId>, IsTypeSafe<MaterialId>,
         "Invalid Object type used to in MaterialId::Create(IObject * o)!", {"IMaterialTexture", "IRenderStyle"}},
        {"BooleanOperandId", CreateId<BooleanOperandId>, nullptr,
         "Invalid Object type used to in BooleanOperandId::Create(IObject* pObj)!", {}},
        {"AECTypeObjectId", CreateId<AECTypeObjectId>, IsTypeSafe<AECTypeObjectId>,
         "Invalid Object type used to in AECTypeObjectId::Create(IObject* pObj)!", {"IGroup"}},
        {"SharedGeometryComponentId", CreateId<SharedGeometryComponentId>, IsTypeSafe<SharedGeometryComponentId>,
         "Invalid Object type used to in SharedGeometryComponentId::Create(IObject* pObj)!", {"IPart", "IAssembly"}},
    };
    return cases;
}

// The message of the GeneralException that make throws, or "(no exception)".
template <class Make>
std::string ThrownMessage(Make&& make)
{
    try {
        make();
    } catch (const GeneralException& e) {
        // The text is copied into the returned string while e is still alive. Exceptions of other
        // types are not caught here and fail the test through the framework.
        return e.ErrorStringDump().Value();
    }
    // Differs from each expected message, so a call that wrongly succeeds shows up as a mismatch
    // in the caller's comparison.
    return "(no exception)";
}

// Every typed id against one double of each of the 31 kinds (the double's id
// is its kind's name) and against null.
TEST(TypesafeIdTest, EachClassAcceptsExactlyItsKinds)
{
    const auto doubles = MakeOneDoublePerKind();
    // Stops the test if the list of doubles grows or shrinks, since the loops below would
    // otherwise cover a different set unnoticed. A new kind needs this count changed and the
    // accepted sets looked through.
    ASSERT_EQ(doubles.size(), 31u);
    for (const auto& c : TypedIdCases()) {
        for (const auto& d : doubles) {
            SCOPED_TRACE(std::string(c.name) + " of " + d.kind);
            // The BooleanOperandId row accepts nothing, so all 31 doubles must be refused there;
            // its accepting cases have tests of their own below.
            const bool accepted = c.accepted.count(d.kind) != 0;
            if (c.isTypeSafe != nullptr) {
                EXPECT_EQ(c.isTypeSafe(d.object.get()), accepted);
            }
            if (accepted) {
                EXPECT_EQ(std::string(c.create(d.object.get()).Value()), d.kind);
            } else {
                // The result is dropped inside the lambda, since the throw is all that matters
                // here.
                EXPECT_EQ(ThrownMessage([&] { c.create(d.object.get()); }), c.message);
            }
        }
        SCOPED_TRACE(std::string(c.name) + " of null");
        if (c.isTypeSafe != nullptr) {
            // The kind test answers false for null, whereas Create throws the same message as for
            // a wrong kind.
            EXPECT_FALSE(c.isTypeSafe(nullptr));
        }
        EXPECT_EQ(ThrownMessage([&] { c.create(nullptr); }), c.message);
    }
}

// The constructors take exactly the interfaces of their class; everything
// else is refused when compiling.
static_assert(std::is_constructible_v<PartChildId, const IBrep*>);
static_assert(std::is_constructible_v<PartChildId, const IGeometricSet*>);
static_assert(std::is_constructible_v<PartChildId, const IAnnotationCallout*>);
static_assert(!std::is_constructible_v<PartChildId, const IFile*>);
// A bare IObject* says nothing about the kind at compile time, so it has to go through Create,
// which decides at run time.
static_assert(!std::is_constructible_v<PartChildId, const IObject*>);
static_assert(std::is_constructible_v<FileChildId, const IPart*>);
static_assert(std::is_constructible_v<FileChildId, const IAssembly*>);
static_assert(!std::is_constructible_v<AssemblyChildId, const IPart*>);
static_assert(std::is_constructible_v<AssemblyChildId, const IAssemblyFeatureOverride*>);
static_assert(std::is_constructible_v<ExtensionGeometryChildId, const IWorkPlane*>);
// ISketch and IPointCloud are refused here just as they are missing from this class's row in
// TypedIdCases; the two lists must change together.
static_assert(!std::is_constructible_v<ExtensionGeometryChildId, const ISketch*>);
static_assert(!std::is_constructible_v<ExtensionGeometryChildId, const IPointCloud*>);
static_assert(std::is_constructible_v<InstanceChildId, const IFile*>);
static_assert(!std::is_constructible_v<InstanceChildId, const IInstance*>);
static_assert(std::is_constructible_v<MaterialId, const IRenderStyle*>);
static_assert(!std::is_constructible_v<MaterialId, const IMaterial*>);
static_assert(std::is_constructible_v<SharedGeometryComponentId, const IPart*>);
static_assert(!std::is_constructible_v<SharedGeometryComponentId, const IFile*>);
// These two classes have no empty state, which is why DefaultIdsHoldTheEmptyText leaves them out.
static_assert(!std::is_default_constructible_v<MaterialId>);
static_assert(!std::is_default_constructible_v<BooleanOperandId>);
static_assert(!std::is_constructible_v<BooleanOperandId, const IObject*>);
// Ids do not convert into each other: a FileChildId may name an IFile, which PartChildId refuses.
static_assert(!std::is_constructible_v<PartChildId, const FileChildId&>);
static_assert(std::is_base_of_v<ChildId, AnnotationCalloutChildId> && !std::is_base_of_v<ChildId, RootId>);

TEST(TypesafeIdTest, HoldsTheIdOfTheMomentItWasMade)
{
    test::BrepDouble body("body-1");
    const PartChildId fromConstructor(&body);
    const PartChildId fromCreate = PartChildId::Create(&body);
    // Renaming the object must not reach the ids already made, as they hold their own text and not
    // a link to the object.
    body.SetId("body-2");
    EXPECT_EQ(fromConstructor.Id(), UTF8String("body-1"));
    EXPECT_EQ(fromCreate.Id(), UTF8String("body-1"));
    EXPECT_EQ(PartChildId(&body).Id(), UTF8String("body-2"));
}

TEST(TypesafeIdTest, ComparesWithPlainIds)
{
    test::CurveDouble curve("curve-7");
    const PartChildId part(&curve);
    // The same curve under two id classes yields the same text; the class restricts what goes in
    // and leaves no mark on the id.
    const FileChildId file(&curve);
    EXPECT_TRUE(part == UTF8String("curve-7"));
    EXPECT_FALSE(part == UTF8String("curve-8"));
    EXPECT_EQ(part.Id(), file.Id());

    const AECTypeObjectId none;
    EXPECT_TRUE(none == UTF8String());
    EXPECT_TRUE(none.Id().IsEmpty());
}

// The fold makes one default object per listed class and passes it as a TypesafeId, so each class
// must derive from that base.
template <class... Ids>
void ExpectDefaultsHoldTheEmptyText()
{
    const auto expectEmpty = [](const TypesafeId& id) { EXPECT_TRUE(id.Id().IsEmpty()); };
    (expectEmpty(Ids()), ...);
}

TEST(TypesafeIdTest, DefaultIdsHoldTheEmptyText)
{
    ExpectDefaultsHoldTheEmptyText<RootId, FileChildId, AssemblyChildId, PartChildId, InstanceChildId,
                                   GeometricSetChildId, ExtensionGeometryChildId, AssemblyFeatureOverrideChildId,
                                   SharedGeometryComponentId, AECTypeObjectId, AnnotationCalloutChildId,
                                   AnnotationCalloutElementChildId>();
}

TEST(TypesafeIdTest, NullInterfacePointerThrowsTheClassMessage)
{
    // The variable's type selects the IBrep constructor, so the null is found at run time by that
    // constructor and not by Create.
    const IBrep* body = nullptr;
    // The variable name id is needed: the statement PartChildId(body); would declare a new
    // default-made variable called body and test nothing.
    EXPECT_EQ(ThrownMessage([&] { PartChildId id(body); }),
              "Invalid Object type used to in PartChildId::Create(IObject * o)!");
    const IFile* file = nullptr;
    EXPECT_EQ(ThrownMessage([&] { RootId id(file); }), "Invalid Object type used to in RootId::Create(IObject * o)!");
}

TEST(TypesafeIdTest, CopiesAreIndependentAndMovesHandTheTextOver)
{
    test::FileDouble file("root");
    test::FileDouble other("other");
    RootId original(&file);
    RootId copy(original);
    // Overwriting the copy must leave original alone, which would fail if both shared one
    // changeable text.
    copy = RootId(&other);
    EXPECT_EQ(original.Id(), UTF8String("root"));
    EXPECT_EQ(copy.Id(), UTF8String("other"));

    RootId moved(std::move(original));
    EXPECT_EQ(moved.Id(), UTF8String("root"));
    original = copy;  // a moved-from id may be assigned to
    EXPECT_EQ(original.Id(), UTF8String("other"));
    // A const reference picks copy assignment, so the next line assigns the id to itself and its
    // text must survive.
    const RootId& self = copy;
    copy = self;
    EXPECT_EQ(copy.Id(), UTF8String("other"));
}

// An object of the test program whose IBooleanOperand stands beside its kind.
class OperandPart : public test::PartDouble, public IBooleanOperand {
public:
    using PartDouble::PartDouble;
};

TEST(TypesafeIdTest, BooleanOperandIdCrossCastsToTheMixIn)
{
    OperandPart part("operand-part");
    // Create sees just an IObject*, from which IBooleanOperand is a sibling base, so a cast across
    // the hierarchy at run time has to find it.
    EXPECT_EQ(BooleanOperandId::Create(&part).Id(), UTF8String("operand-part"));
    EXPECT_FALSE(part.IsBooleanOperand());  // the mark is the base, not this answer
}

// Objects defined in another shared object: the library's cast finds their
// IBooleanOperand, and the module's Create finds this program's.
TEST(TypesafeIdTest, BooleanOperandIdCrossCastsAcrossTheLibraryBoundary)
{
    using ModuleObject = std::unique_ptr<IObject, void (*)(IObject*)>;
    // The module's own function is the deleter, so an object is destroyed by the same shared
    // object that allocated it.
    const ModuleObject operand(ZelTestModule::MakeOperandBodyInModule(), ZelTestModule::DestroyOperandInModule);
    const ModuleObject plain(ZelTestModule::MakePlainBodyInModule(), ZelTestModule::DestroyOperandInModule);

    // Tries the cast directly from this program first, which separates a type identity problem
    // between shared objects from a failure inside Create.
    EXPECT_NE(dynamic_cast<IBooleanOperand*>(operand.get()), nullptr);
    EXPECT_TRUE(dynamic_cast<IBooleanOperand*>(operand.get())->IsBooleanOperand());
    EXPECT_EQ(BooleanOperandId::Create(operand.get()).Id(), UTF8String("module-operand"));
    EXPECT_EQ(ThrownMessage([&] { BooleanOperandId::Create(plain.get()); }),
              "Invalid Object type used to in BooleanOperandId::Create(IObject* pObj)!");
    // The module's body is still an IBrep to the library's visitors.
    EXPECT_TRUE(AssemblyFeatureOverrideChildId::IsTypeSafeObject(operand.get()));

    // Now the other direction: the object's type is defined here and the cast runs in the module.
    OperandPart local("local-operand");
    UTF8String id;
    EXPECT_TRUE(ZelTestModule::CreateBooleanOperandIdInModule(&local, id));
    EXPECT_EQ(id, UTF8String("local-operand"));
    test::PartDouble notOperand("plain-part");
    EXPECT_FALSE(ZelTestModule::CreateBooleanOperandIdInModule(&notOperand, id));
}

// Interfaces derived from a kind are visited, and cast, as that kind.
TEST(TypesafeIdTest, DerivedInterfacesCountAsTheirKind)
{
    test::PSBrepDouble body("ps-body");
    test::SubdivMeshDouble mesh("subdiv");
    EXPECT_TRUE(AssemblyFeatureOverrideChildId::IsTypeSafeObject(&body));
    // Create finds the kind at run time, while the constructor on the next line relies on the
    // pointer's conversion to a base interface at compile time. Both must accept the derived mesh.
    EXPECT_EQ(AnnotationCalloutElementChildId::Create(&mesh).Id(), UTF8String("subdiv"));
    EXPECT_EQ(AnnotationCalloutElementChildId(&mesh).Id(), UTF8String("subdiv"));
}

}  // namespace
}  // namespace Zel
