// The default IObject::Properties: PropertyIds kept in a set of the calling
// thread. On one thread the set is shared by every object; each thread has a
// set of its own, so a reference is never refilled by another thread.
#include <barrier>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/ObjectDoubles.h"

namespace Zel::test {
namespace {

class PropertiedObject : public GenericObjectDouble {
public:
    explicit PropertiedObject(const char* property) : m_property(property) {}
    IdSet PropertyIds() const override
    {
        IdSet ids;
        ids.AddWithoutUniquenessCheck(m_property);
        return ids;
    }

private:
    UTF8String m_property;
};

TEST(ObjectProperties, EmptyByDefault)
{
    GenericObjectDouble object;
    EXPECT_TRUE(object.Properties().IsEmpty());
}

TEST(ObjectProperties, OneThreadSharesOneSet)
{
    PropertiedObject a("a"), b("b");
    const IdSet& fromA = a.Properties();
    ASSERT_EQ(fromA.Size(), 1u);
    EXPECT_EQ(fromA[0], UTF8String("a"));

    const IdSet& fromB = b.Properties();
    EXPECT_EQ(&fromA, &fromB);
    ASSERT_EQ(fromA.Size(), 1u);
    EXPECT_EQ(fromA[0], UTF8String("b"));
}

TEST(ObjectProperties, ThreadsHaveSetsOfTheirOwn)
{
    PropertiedObject a("a"), b("b");
    std::barrier both(2);
    const IdSet* seenByFirst = nullptr;
    const IdSet* seenBySecond = nullptr;
    UTF8String firstAfter, secondAfter;

    std::thread first([&] {
        const IdSet& ids = a.Properties();
        seenByFirst = &ids;
        both.arrive_and_wait();  // the second thread fills its set now
        both.arrive_and_wait();
        firstAfter = ids[0];
    });
    std::thread second([&] {
        both.arrive_and_wait();
        const IdSet& ids = b.Properties();
        seenBySecond = &ids;
        both.arrive_and_wait();
        secondAfter = ids[0];
    });
    first.join();
    second.join();

    EXPECT_NE(seenByFirst, seenBySecond);
    EXPECT_EQ(firstAfter, UTF8String("a"));
    EXPECT_EQ(secondAfter, UTF8String("b"));
}

// A PropertyIds that itself calls the default Properties on the same thread
// neither dead-locks nor loses the outer object's ids.
TEST(ObjectProperties, ReentrantPropertyIds)
{
    class Reentrant : public GenericObjectDouble {
    public:
        IdSet PropertyIds() const override
        {
            PropertiedObject inner("inner");
            inner.Properties();
            IdSet ids;
            ids.AddWithoutUniquenessCheck("outer");
            return ids;
        }
    };
    Reentrant object;
    const IdSet& ids = object.Properties();
    ASSERT_EQ(ids.Size(), 1u);
    EXPECT_EQ(ids[0], UTF8String("outer"));
}

}  // namespace
}  // namespace Zel::test
