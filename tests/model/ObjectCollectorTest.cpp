// The object collector: ownership (each object deleted exactly once), the
// registry by id, disposal through the object's own kind, and the typed
// child-id lookups.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/DeletionLog.h"
#include "tests/support/ObjectDoubles.h"
#include "tests/support/TextHelpers.h"
#include "zel/events/GeneralException.h"
#include "zel/model/ObjectCollector.h"

namespace Zel::test {
namespace {

using Brep = Logged<BrepDouble>;
using Curve = Logged<CurveDouble>;

// The protected disposals, reachable from the tests.
class OpenCollector : public ObjectCollector {
public:
    using ObjectCollector::DisposeObjectById;
    using ObjectCollector::DisposeObjectByPointer;
};

// DeletionLog is reached through static calls, so its entries outlive a single test. Clearing it
// on both sides keeps comparisons of the whole log independent of which tests ran before.
class ObjectCollectorTest : public ::testing::Test {
protected:
    void SetUp() override { DeletionLog::Clear(); }
    void TearDown() override { DeletionLog::Clear(); }
};

TEST_F(ObjectCollectorTest, DisposeDeletesEachKindThroughItsOwnVisitOnce)
{
    ObjectCollector collector;
    std::vector<const IObject*> objects;
    // The raw pointer is stored before release() empties the unique_ptr. From AddObject on, the
    // collector is the owner, and the stored pointers serve as keys into the log.
    for (KindDouble& kind : MakeOneDoublePerKindAs<Logged>()) {
        objects.push_back(kind.object.get());
        collector.AddObject(kind.object.release());
    }
    for (const IObject* object : objects) {
        // The id is held by value because the object is gone after Dispose, while the id is still
        // needed for the lookups that follow it.
        const UTF8String id = object->Id();
        SCOPED_TRACE(id.Value());
        ASSERT_EQ(collector.QueryObject(id), object);
        EXPECT_TRUE(collector.Dispose(id));
        // From here the pointer dangles. It is only compared with logged addresses and must not be
        // dereferenced.
        EXPECT_EQ(DeletionLog::Count(object), 1);
        EXPECT_FALSE(collector.HasObject(id));
        EXPECT_EQ(collector.QueryObject(id), nullptr);
        EXPECT_FALSE(collector.Dispose(id));
    }
    // Comparing the whole log also checks the order and rules out a deletion of anything else
    // along the way.
    EXPECT_EQ(DeletionLog::Entries(), objects);
}

TEST_F(ObjectCollectorTest, AddingOneObjectTwiceKeepsOneEntryAndDeletesItOnce)
{
    auto* body = new Brep("body");
    {
        // The inner scope makes the collector's destructor run before the last check, which shows
        // that destruction after Destroy() does not delete the body a second time.
        ObjectCollector collector;
        collector.AddObject(body);
        collector.AddObject(body);
        // A null pointer is accepted and ignored, so Destroy() has nothing extra to visit.
        collector.AddObject(nullptr);
        collector.Destroy();
        EXPECT_EQ(DeletionLog::Count(body), 1);
        EXPECT_FALSE(collector.HasObject("body"));
    }
    EXPECT_EQ(DeletionLog::Count(body), 1);
}

TEST_F(ObjectCollectorTest, SecondObjectUnderATakenIdIsKeptAsideAndFreedOnce)
{
    auto* first = new Brep("shared");
    auto* second = new Curve("shared");
    {
        ObjectCollector collector;
        collector.AddObject(first);
        collector.AddObject(second);
        // Adding the object that is already kept aside must not list it there twice, or the
        // destructor would free it twice. The final log comparison would show that.
        collector.AddObject(second);
        EXPECT_EQ(collector.QueryObject("shared"), first);

        EXPECT_TRUE(collector.Dispose("shared"));
        EXPECT_EQ(DeletionLog::Entries(), std::vector<const IObject*>{first});
        // The second does not take the freed id by itself.
        EXPECT_FALSE(collector.HasObject("shared"));
        EXPECT_FALSE(collector.Dispose("shared"));
    }
    // The aside object stays owned even though no id leads to it, and the collector's destructor
    // is what frees it.
    EXPECT_EQ(DeletionLog::Entries(), (std::vector<const IObject*>{first, second}));
}

TEST_F(ObjectCollectorTest, ObjectAddedAgainOnceItsIdIsFreeLeavesTheAsideAndIsDeletedOnce)
{
    auto* first = new Brep("shared");
    auto* second = new Curve("shared");
    {
        ObjectCollector collector;
        collector.AddObject(first);
        collector.AddObject(second);
        ASSERT_TRUE(collector.Dispose("shared"));
        // With the id free, this call registers the second object and has to drop it from the
        // aside as well. If it stayed in both places, Dispose would delete it and the destructor
        // would then delete it again.
        collector.AddObject(second);
        EXPECT_EQ(collector.QueryObject("shared"), second);
        EXPECT_TRUE(collector.Dispose("shared"));
        EXPECT_EQ(DeletionLog::Count(second), 1);
    }
    EXPECT_EQ(DeletionLog::Entries(), (std::vector<const IObject*>{first, second}));
}

TEST_F(ObjectCollectorTest, DestroyDeletesByIdInByteOrderThenTheAsideAndStaysUsable)
{
    ObjectCollector collector;
    // Destroy() on a collector that never held anything is allowed and deletes nothing.
    collector.Destroy();
    EXPECT_TRUE(DeletionLog::Entries().empty());

    auto* b = new Brep("b");
    auto* ab = new Brep("ab");
    auto* a = new Brep("a");
    auto* empty = new Brep("");
    auto* upper = new Brep("B");
    auto* aside = new Curve("a");
    // The insertion order differs from the expected deletion order on purpose. By bytes the ids
    // sort as "", "B" (0x42), "a" (0x61), "ab", "b". The curve shares the id "a" with an object
    // added before it, so it goes aside and is deleted last.
    for (IObject* object : std::vector<IObject*>{b, ab, a, aside, empty, upper}) {
        collector.AddObject(object);
    }
    collector.Destroy();
    EXPECT_EQ(DeletionLog::Entries(), (std::vector<const IObject*>{empty, upper, a, ab, b, aside}));
    EXPECT_FALSE(collector.HasObject("a"));

    // The log is emptied so that the last check sees only what happens after Destroy(). A new
    // object may also be given the address of a deleted one, which would make old entries
    // ambiguous.
    DeletionLog::Clear();
    auto* again = new Brep("a");
    collector.AddObject(again);
    EXPECT_EQ(collector.QueryObject("a"), again);
    EXPECT_TRUE(DeletionLog::Entries().empty());
}

// The empty id is an id like any other: disposing it removes its entry, and a
// later direct Visit (no disposal pending) leaves a new entry under it alone.
TEST_F(ObjectCollectorTest, EmptyIdIsDisposedLikeAnyOther)
{
    ObjectCollector collector;
    auto* unnamed = new Brep("");
    collector.AddObject(unnamed);
    EXPECT_TRUE(collector.HasObject(""));
    EXPECT_TRUE(collector.Dispose(""));
    EXPECT_EQ(DeletionLog::Count(unnamed), 1);
    EXPECT_FALSE(collector.HasObject(""));
    EXPECT_FALSE(collector.Dispose(""));

    auto* next = new Brep("");
    collector.AddObject(next);
    auto* loose = new Curve("loose");
    // The collector is itself an ObjectVisitor, so accepting it directly deletes the visited
    // object even though that object was never added.
    loose->AcceptVisitor(&collector);
    EXPECT_EQ(DeletionLog::Count(loose), 1);
    // This would fail if an empty pending id were taken to mean that the entry under "" is being
    // disposed, because the visit above would then remove it.
    EXPECT_EQ(collector.QueryObject(""), next);
}

// An object whose AcceptVisitor does not visit stays registered and is not
// deleted; no disposal is left pending for a later direct Visit.
TEST_F(ObjectCollectorTest, DisposeOfAnObjectThatDoesNotVisitLeavesNothingPending)
{
    class Silent : public Brep {
    public:
        using Brep::Brep;
        // The empty override breaks the double dispatch: Dispose hands the collector to the
        // object, but no Visit comes back, and the deletion happens in Visit.
        void AcceptVisitor(ObjectVisitor*) override {}
    };
    ObjectCollector collector;
    auto* silent = new Silent("silent");
    collector.AddObject(silent);
    // The result says that the id was registered, not that the object was deleted.
    EXPECT_TRUE(collector.Dispose("silent"));
    EXPECT_EQ(DeletionLog::Count(silent), 0);

    auto* loose = new Curve("loose");
    // If "silent" were still pending from the Dispose above, this unrelated visit would remove its
    // entry.
    loose->AcceptVisitor(&collector);
    EXPECT_EQ(collector.QueryObject("silent"), silent);
}

TEST_F(ObjectCollectorTest, DisposalsByIdAndByPointerFreeOnlyRegisteredEntries)
{
    auto* kept = new Brep("kept");
    auto* byId = new Brep("by-id");
    auto* byPointer = new Brep("by-pointer");
    auto* aside = new Curve("kept");
    // This object lives on the stack, so the collector must never delete it. It outlives the last
    // log comparison, so its own destruction does not appear there.
    Curve unregistered("nowhere");
    {
        OpenCollector collector;
        for (IObject* object : std::vector<IObject*>{kept, byId, byPointer, aside}) {
            collector.AddObject(object);
        }
        collector.DisposeObjectById("by-id");
        collector.DisposeObjectById("nowhere");
        collector.DisposeObjectByPointer(byPointer);
        // The aside object has the id "kept", but the entry under that id is another object. The
        // call must therefore free neither of the two.
        collector.DisposeObjectByPointer(aside);
        collector.DisposeObjectByPointer(&unregistered);
        EXPECT_EQ(DeletionLog::Entries(), (std::vector<const IObject*>{byId, byPointer}));
        EXPECT_FALSE(collector.HasObject("by-id"));
        EXPECT_FALSE(collector.HasObject("by-pointer"));
        EXPECT_EQ(collector.QueryObject("kept"), kept);
    }
    // The destructor follows the same order as Destroy(): the registered object first, then the
    // aside.
    EXPECT_EQ(DeletionLog::Entries(), (std::vector<const IObject*>{byId, byPointer, kept, aside}));
}

TEST_F(ObjectCollectorTest, AddObjectPassesOnAnIdThatThrowsAndTakesNothing)
{
    class Unnameable : public Brep {
    public:
        using Brep::Brep;
        UTF8String Id() const override { throw std::runtime_error("no id"); }
    };
    ObjectCollector collector;
    // A stack object is used because the collector must not own it after the throw. Had AddObject
    // stored the pointer before asking for the id, Destroy() would try to delete it.
    Unnameable object("x");
    EXPECT_THROW(collector.AddObject(&object), std::runtime_error);
    collector.Destroy();
    EXPECT_TRUE(DeletionLog::Entries().empty());
}

// Only GeneralException is turned into text; another exception type passes through and fails the
// test. The fallback text differs from the expected messages, so a call that does not throw fails
// the comparison.
std::string ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const GeneralException& e) {
        return e.ErrorStringDump().Value();
    }
    return "(no exception)";
}

TEST_F(ObjectCollectorTest, ChildIdLookupsAnswerTheIdOrSayWhatIsWrong)
{
    using Lookup = std::function<UTF8String(ObjectCollector&, const UTF8String&)>;
    struct Case {
        const char* name;
        Lookup lookup;
        // A raw pointer that the collector takes over when the case runs, so each case can run
        // only once.
        IObject* accepted;
        const char* rejection;
    };
    // Each accepted object is registered under "ok"; a light, which no
    // child-id class accepts, under "light".
    const std::vector<Case> cases = {
        {"AnnotationCallout", [](auto& c, auto& id) { return c.GetAnnotationCalloutChildId(id).Id(); },
         new AnnotationCalloutElementDouble("ok"), "AnnotationCalloutChildId::Create(IObject * pObject)!"},
        {"AnnotationCalloutElement",
         [](auto& c, auto& id) { return c.GetAnnotationCalloutElementChildId(id).Id(); }, new CurveDouble("ok"),
         "AnnotationCalloutElementChildId::Create(IObject * pObject)!"},
        {"Assembly", [](auto& c, auto& id) { return c.GetAssemblyChildId(id).Id(); }, new InstanceDouble("ok"),
         "AssemblyChildId::Create(IObject * o)!"},
        {"AssemblyFeatureOverride",
         [](auto& c, auto& id) { return c.GetAssemblyFeatureOverrideChildId(id).Id(); }, new BrepDouble("ok"),
         "AssemblyFeatureOverrideChildId::Create(IObject * o)!"},
        {"ExtensionGeometry", [](auto& c, auto& id) { return c.GetExtensionGeometryChildId(id).Id(); },
         new PointDouble("ok"), "ExtensionGeometryChildId::Create(IObject * o)!"},
        {"File", [](auto& c, auto& id) { return c.GetFileChildId(id).Id(); }, new PartDouble("ok"), "FileChildId::Create(IObject * o)!"},
        {"GeometricSet", [](auto& c, auto& id) { return c.GetGeometricSetChildId(id).Id(); },
         new CurveDouble("ok"), "GeometricSetChildId::Create(IObject * o)!"},
        {"Instance", [](auto& c, auto& id) { return c.GetInstanceChildId(id).Id(); }, new FileDouble("ok"),
         "InstanceChildId::Create(IObject * o)!"},
        {"Part", [](auto& c, auto& id) { return c.GetPartChildId(id).Id(); }, new BrepDouble("ok"),
         "PartChildId::Create(IObject * o)!"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A fresh collector per case is needed because the accepted objects share the id "ok". In
        // a common collector, the second one would go aside and the lookup would find the first.
        ObjectCollector collector;
        collector.AddObject(test.accepted);
        collector.AddObject(new LightDouble("light"));
        EXPECT_EQ(Std(test.lookup(collector, "ok")), "ok");
        // An unknown id fails in the lookup itself, so the message is the same for each class. A
        // known id of the wrong kind gets as far as Create, whose signature ends the message, as
        // in "... used to in PartChildId::Create(IObject * o)!".
        EXPECT_EQ(ErrorOf([&] { test.lookup(collector, "missing"); }), "Invalid object id or Object not found.");
        EXPECT_EQ(ErrorOf([&] { test.lookup(collector, "light"); }),
                  std::string("Invalid Object type used to in ") + test.rejection);
    }
}

TEST_F(ObjectCollectorTest, InstanceChildOfACurveFailsInCreateNotAsMissing)
{
    ObjectCollector collector;
    // A curve is accepted by some child-id classes, such as the GeometricSet one in the table
    // above, so this rejection depends on the class asked and not on the curve alone.
    collector.AddObject(new CurveDouble("curve"));
    EXPECT_EQ(ErrorOf([&] { collector.GetInstanceChildId("curve"); }),
              "Invalid Object type used to in InstanceChildId::Create(IObject * o)!");
}

}  // namespace
}  // namespace Zel::test
