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

// The derived interfaces, each with the kind whose overload it arrives in.
template <class Kind, class Double>
KindDouble Derived(const char* arrivesAs)
{
    auto object = std::make_unique<Double>("derived");
    const void* asKind = static_cast<Kind*>(object.get());
    return KindDouble{arrivesAs, std::move(object), asKind, nullptr};
}

// One table: the 31 kinds, then the derived interfaces, each reaching
// exactly one overload once with its own address as that kind; a null or a
// base visitor does nothing.
TEST(ObjectVisitor, EachObjectReachesItsKindsOverloadOnce)
{
    std::vector<KindDouble> table = MakeOneDoublePerKind();
    ASSERT_EQ(table.size(), 31u);
    std::set<std::string> kinds;
    for (const KindDouble& entry : table) {
        kinds.insert(entry.kind);
    }
    EXPECT_EQ(kinds.size(), 31u) << "a kind is listed twice";

    table.push_back(Derived<IConfig, PartConfigDouble>("IConfig"));
    table.push_back(Derived<IConfig, AssemblyConfigDouble>("IConfig"));
    table.push_back(Derived<IBrep, PSBrepDouble>("IBrep"));
    table.push_back(Derived<IAnimation, KeyframeAnimationDouble>("IAnimation"));
    table.push_back(Derived<IView, ViewWithFlatToScreenDouble>("IView"));
    table.push_back(Derived<IPolygonMesh, SubdivMeshDouble>("IPolygonMesh"));

    for (KindDouble& entry : table) {
        SCOPED_TRACE(std::string(entry.kind) + " " + std::string(entry.object->Id().Value()));
        RecordingObjectVisitor visitor;
        entry.object->AcceptVisitor(&visitor);
        ASSERT_EQ(visitor.Calls().size(), 1u);
        EXPECT_STREQ(visitor.Calls()[0].kind, entry.kind);
        EXPECT_EQ(visitor.Calls()[0].object, entry.asKind);

        entry.object->AcceptVisitor(nullptr);
        ObjectVisitor base;
        entry.object->AcceptVisitor(&base);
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
