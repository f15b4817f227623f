// Double dispatch: every kind reaches exactly its own Visit overload once,
// derived interfaces arrive as their kind, and a null or base visitor does
// nothing.
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ObjectDoubles.h"
#include "tests/support/RecordingObjectVisitor.h"

namespace Zel::test {
namespace {

TEST(ObjectVisitor, EveryKindReachesItsOwnOverloadOnce)
{
    std::vector<KindDouble> doubles = MakeOneDoublePerKind();
    ASSERT_EQ(doubles.size(), 31u);

    std::set<std::string> kinds;
    for (KindDouble& entry : doubles) {
        SCOPED_TRACE(entry.kind);
        kinds.insert(entry.kind);
        RecordingObjectVisitor visitor;
        entry.object->AcceptVisitor(&visitor);
        ASSERT_EQ(visitor.Calls().size(), 1u);
        EXPECT_STREQ(visitor.Calls()[0].kind, entry.kind);
        EXPECT_EQ(visitor.Calls()[0].object, entry.asKind);
        EXPECT_EQ(entry.object->Id(), UTF8String(entry.kind));
    }
    EXPECT_EQ(kinds.size(), 31u) << "a kind is listed twice";
}

TEST(ObjectVisitor, NullAndBaseVisitorsDoNothing)
{
    for (KindDouble& entry : MakeOneDoublePerKind()) {
        SCOPED_TRACE(entry.kind);
        entry.object->AcceptVisitor(nullptr);
        ObjectVisitor base;
        entry.object->AcceptVisitor(&base);
    }
}

struct DerivedCase {
    const char* name;
    std::unique_ptr<IObject> object;
    const char* kind;
};

TEST(ObjectVisitor, DerivedInterfacesArriveAsTheirKind)
{
    DerivedCase cases[] = {
        {"IPartConfig", std::make_unique<PartConfigDouble>(), "IConfig"},
        {"IAssemblyConfig", std::make_unique<AssemblyConfigDouble>(), "IConfig"},
        {"IPSBrep", std::make_unique<PSBrepDouble>(), "IBrep"},
        {"IKeyframeAnimation", std::make_unique<KeyframeAnimationDouble>(), "IAnimation"},
        {"IViewWithFlatToScreen", std::make_unique<ViewWithFlatToScreenDouble>(), "IView"},
        {"ISubdivMesh", std::make_unique<SubdivMeshDouble>(), "IPolygonMesh"},
    };
    for (DerivedCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingObjectVisitor visitor;
        c.object->AcceptVisitor(&visitor);
        ASSERT_EQ(visitor.Calls().size(), 1u);
        EXPECT_STREQ(visitor.Calls()[0].kind, c.kind);
    }
}

// A visitor that overrides one overload still receives nothing from the
// other kinds.
TEST(ObjectVisitor, PartialVisitorSeesOnlyItsKind)
{
    struct BodyFinder : ObjectVisitor {
        using ObjectVisitor::Visit;
        void Visit(IBrep* body) override
        {
            found = body;
            ++calls;
        }
        IBrep* found = nullptr;
        int calls = 0;
    };

    BodyFinder finder;
    std::vector<KindDouble> doubles = MakeOneDoublePerKind();
    for (KindDouble& entry : doubles) {
        entry.object->AcceptVisitor(&finder);
    }
    EXPECT_EQ(finder.calls, 1);
    ASSERT_NE(finder.found, nullptr);
    EXPECT_EQ(finder.found->Id(), UTF8String("IBrep"));
}

}  // namespace
}  // namespace Zel::test
