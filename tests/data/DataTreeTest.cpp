// The owner tree of geometry data: who is whose child, the order in which a
// tree is destroyed, and the protected operations taken at their word.
#include "zel/data/IBaseData.h"
#include "zel/data/IDataResourceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/DataRootDoubles.h"

namespace Zel {
namespace {

using Log = std::vector<std::string>;

// Destroyed after every other part of a node, so the log shows when a node is
// completely gone ("name.") as well as when its own destructor ran ("name").
class LastWords {
public:
    LastWords(std::string name, Log& log) : m_name(std::move(name)), m_log(log) {}
    ~LastWords() { m_log.push_back(m_name + "."); }

private:
    std::string m_name;
    Log& m_log;
};

class Node : public LastWords, public IBaseData, public IDataResourceManager {
public:
    Node(const std::string& name, Log& log, const IBaseData* owner = nullptr)
        : LastWords(name, log), IBaseData(owner), IDataResourceManager(internal::TreeOwnerOf(owner)), m_name(name),
          m_log(log)
    {
    }
    ~Node() override { m_log.push_back(m_name); }

    using IDataResourceManager::AddChild;
    using IDataResourceManager::RemoveChildren;
    using IDataResourceManager::RemovePointerToOwner;

private:
    std::string m_name;
    Log& m_log;
};

// An owner that is data but not managed.
class PlainData : public IBaseData {};

// A{B{D}, C}: A made first, then B and C with owner A, then D with owner B.
struct SmallTree {
    explicit SmallTree(Log& log) : a(new Node("A", log)), b(new Node("B", log, a))
    {
        new Node("C", log, a);
        new Node("D", log, b);
    }
    Node* a;
    Node* b;
};

TEST(DataTreeTest, DeletingTheRootDestroysTheTreeDepthFirstInOrderOfCreation)
{
    Log log;
    const SmallTree tree(log);
    EXPECT_EQ(tree.b->Owner(), tree.a);
    delete tree.a;
    EXPECT_EQ(log, (Log{"A", "B", "D", "D.", "B.", "C", "C.", "A."}));
}

TEST(DataTreeTest, DeletingAChildLeavesItsOwnerWithTheOthers)
{
    Log log;
    const SmallTree tree(log);
    delete tree.b;
    EXPECT_EQ(log, (Log{"B", "D", "D.", "B."}));
    log.clear();
    delete tree.a;
    EXPECT_EQ(log, (Log{"A", "C", "C.", "A."}));
}

TEST(DataTreeTest, ObjectsWithoutAManagedOwnerAreRoots)
{
    Log log;
    PlainData plain;
    auto owner = std::make_unique<Node>("owner", log, &plain);
    EXPECT_EQ(owner->Owner(), &plain);
    {
        Node orphan("orphan", log, nullptr);
        EXPECT_EQ(orphan.Owner(), nullptr);
    }
    EXPECT_EQ(log, (Log{"orphan", "orphan."}));

    // Another object with the same unmanaged owner is not adopted by the
    // first: each is freed only by its creator.
    log.clear();
    new Node("child", log, owner.get());
    auto* stranger = new Node("stranger", log, &plain);
    owner.reset();
    EXPECT_EQ(log, (Log{"owner", "child", "child.", "owner."}));
    EXPECT_EQ(stranger->Owner(), &plain);
    delete stranger;
}

TEST(DataTreeTest, DefaultAnswers)
{
    const IBaseData root;
    EXPECT_EQ(root.Owner(), nullptr);

    UTF8String id("kept");
    UTF16String name(u"kept");
    EXPECT_EQ(root.DataId(id, name), kDataReturnCode_UnknownId);
    EXPECT_EQ(id, UTF8String("kept"));
    EXPECT_EQ(name, UTF16String(u"kept"));

    double red = 0.5;
    double green = 0.5;
    double blue = 0.5;
    EXPECT_EQ(root.EntityColor(red, green, blue), kDataReturnCode_Ok);
    EXPECT_EQ(red, -1.0);
    EXPECT_EQ(green, -1.0);
    EXPECT_EQ(blue, -1.0);
}

// A node whose own constructor fails after the tree part has joined.
class FailingNode : public Node {
public:
    FailingNode(Log& log, const IBaseData* owner) : Node("failing", log, owner)
    {
        throw std::runtime_error("producer failed");
    }
};

TEST(DataTreeTest, AFailedConstructionLeavesNoEntryBehind)
{
    Log log;
    auto* a = new Node("A", log);
    EXPECT_THROW(new FailingNode(log, a), std::runtime_error);
    new Node("B", log, a);
    log.clear();
    delete a;
    EXPECT_EQ(log, (Log{"A", "B", "B.", "A."}));
}

TEST(DataTreeTest, NullEntriesAreSkipped)
{
    Log log;
    auto* a = new Node("A", log);
    a->AddChild(nullptr);
    new Node("B", log, a);
    delete a;
    EXPECT_EQ(log, (Log{"A", "B", "B.", "A."}));
}

TEST(DataTreeTest, AChildWithoutItsPointerToOwnerIsStillDestroyedByIt)
{
    Log log;
    auto* a = new Node("A", log);
    auto* b = new Node("B", log, a);
    b->RemovePointerToOwner();
    EXPECT_EQ(b->Owner(), a);
    delete a;
    EXPECT_EQ(log, (Log{"A", "B", "B.", "A."}));
}

TEST(DataTreeTest, ReparentingMovesTheChildToItsNewOwner)
{
    Log log;
    auto* a = new Node("A", log);
    auto* e = new Node("E", log);
    auto* b = new Node("B", log, a);
    new Node("C", log, a);
    a->RemoveChildren(b);
    a->RemoveChildren(b);  // no longer there: nothing happens
    b->RemovePointerToOwner();
    e->AddChild(b);
    EXPECT_EQ(b->Owner(), a);  // the data owner never changes

    delete a;
    EXPECT_EQ(log, (Log{"A", "C", "C.", "A."}));
    log.clear();
    delete e;
    EXPECT_EQ(log, (Log{"E", "B", "B.", "E."}));
}

// A producer's child may delete a later sibling itself; the owner then goes
// on with the siblings that are left.
class SiblingDeleter : public Node {
public:
    SiblingDeleter(Log& log, const IBaseData* owner, Node*& sibling)
        : Node("deleter", log, owner), m_sibling(sibling)
    {
    }
    ~SiblingDeleter() override { delete m_sibling; }

private:
    Node*& m_sibling;
};

TEST(DataTreeTest, ASiblingDeletedDuringDestructionIsNotDestroyedTwice)
{
    Log log;
    Node* sibling = nullptr;
    auto* a = new Node("A", log);
    new SiblingDeleter(log, a, sibling);
    sibling = new Node("S", log, a);
    new Node("T", log, a);
    delete a;
    EXPECT_EQ(log, (Log{"A", "S", "S.", "deleter", "deleter.", "T", "T.", "A."}));
}

}  // namespace
}  // namespace Zel
