// Objects made in another shared object (a plug-in stand-in) are cast, typed
// and visited here as objects of the library's kinds, and the module casts
// objects made here: the kinds' type information is the library's, once.
#include <memory>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "tests/model/modules/ForeignObjects.h"
#include "tests/support/ObjectDoubles.h"
#include "tests/support/RecordingObjectVisitor.h"
#include "zel/core/Color.h"

namespace Zel::test {
namespace {

struct ModuleDeleter {
    void operator()(IObject* object) const { ZelTestModule::DestroyInModule(object); }
};

TEST(CrossModuleCast, ModuleObjectIsAKindHere)
{
    std::unique_ptr<IObject, ModuleDeleter> object(ZelTestModule::MakeBodyInModule());
    ASSERT_NE(object, nullptr);

    auto* body = dynamic_cast<IBrep*>(object.get());
    ASSERT_NE(body, nullptr);
    EXPECT_NE(dynamic_cast<IPSBrep*>(object.get()), nullptr);
    EXPECT_NE(dynamic_cast<IGeometry*>(object.get()), nullptr);
    // Cross-casts to the mix-ins.
    EXPECT_NE(dynamic_cast<ISubEntityStyles*>(object.get()), nullptr);
    EXPECT_NE(dynamic_cast<ISubObjectPersistentIds*>(object.get()), nullptr);
    EXPECT_NE(dynamic_cast<IUnit*>(object.get()), nullptr);
    EXPECT_EQ(dynamic_cast<ICurve*>(object.get()), nullptr);

    EXPECT_EQ(ZelTestModule::BrepTypeInModule(), typeid(IBrep));
    EXPECT_TRUE(object->IsThreadSafe());
    EXPECT_EQ(object->Id(), UTF8String("module-body"));

    RecordingObjectVisitor visitor;
    object->AcceptVisitor(&visitor);
    ASSERT_EQ(visitor.Calls().size(), 1u);
    EXPECT_STREQ(visitor.Calls()[0].kind, "IBrep");
    EXPECT_EQ(visitor.Calls()[0].object, static_cast<const void*>(body));
}

// Every kind: a module's object reaches its kind's overload, and
// dynamic_cast compiled here finds the kind in it.
TEST(CrossModuleCast, EveryKindMadeInTheModuleIsThatKindHere)
{
    const std::vector<KindDouble> local = MakeOneDoublePerKind();
    const std::vector<KindDouble> foreign = ZelTestModule::MakeOneOfEachKindInModule();
    ASSERT_EQ(foreign.size(), local.size());
    for (size_t i = 0; i < local.size(); ++i) {
        SCOPED_TRACE(local[i].kind);
        ASSERT_STREQ(foreign[i].kind, local[i].kind);
        IObject* object = foreign[i].object.get();
        const IObject& here = *local[i].object;
        EXPECT_NE(typeid(*object), typeid(here)) << "not the module's own class";
        EXPECT_EQ(local[i].castToKind(object), foreign[i].asKind);

        RecordingObjectVisitor visitor;
        object->AcceptVisitor(&visitor);
        ASSERT_EQ(visitor.Calls().size(), 1u);
        EXPECT_STREQ(visitor.Calls()[0].kind, local[i].kind);
        EXPECT_EQ(visitor.Calls()[0].object, foreign[i].asKind);
    }
}

TEST(CrossModuleCast, ModuleCastsObjectsMadeHere)
{
    WorkPlaneDouble plane;
    WorkAxisDouble axis;
    EXPECT_TRUE(ZelTestModule::IsWorkPlaneInModule(&plane));
    EXPECT_FALSE(ZelTestModule::IsWorkPlaneInModule(&axis));
}

// The curve style of an AEC render style is found by a cross-cast inside the
// library, whichever module made the style.
TEST(CrossModuleCast, RenderStyleCurveStyleAcrossModules)
{
    std::unique_ptr<IObject, ModuleDeleter> object(ZelTestModule::MakeCurveStyledRenderStyleInModule());
    auto* style = dynamic_cast<IAECRenderStyle*>(object.get());
    ASSERT_NE(style, nullptr);
    EXPECT_NE(dynamic_cast<RenderStyleCurveStyleMixin*>(object.get()), nullptr);
    EXPECT_EQ(dynamic_cast<ITinctureRenderStyle*>(object.get()), nullptr);
    Color color;
    EXPECT_EQ(style->CurveStyleColor(color), kIsValueSpecified_Yes);
    EXPECT_TRUE(color == Color(10, 20, 30));
    EXPECT_EQ(style->CurveStyleName(), UTF16String(u"Module curve"));

    RecordingObjectVisitor visitor;
    object->AcceptVisitor(&visitor);
    ASSERT_EQ(visitor.Calls().size(), 1u);
    EXPECT_STREQ(visitor.Calls()[0].kind, "IRenderStyle");

    CurveStyledAECRenderStyleDouble here;
    here.SetCurveStyle(Color(1, 2, 3), u"Made here");
    AECRenderStyleDouble plain;
    TinctureRenderStyleDouble other;
    EXPECT_TRUE(ZelTestModule::HasCurveStyleInModule(&here));
    EXPECT_EQ(ZelTestModule::CurveStyleNameInModule(&here), UTF16String(u"Made here"));
    EXPECT_FALSE(ZelTestModule::HasCurveStyleInModule(&plain));
    EXPECT_TRUE(ZelTestModule::CurveStyleNameInModule(&plain).IsEmpty());
    EXPECT_TRUE(ZelTestModule::CurveStyleNameInModule(&other).IsEmpty());
}

}  // namespace
}  // namespace Zel::test
