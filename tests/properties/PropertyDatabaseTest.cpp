// The property database: ownership of every property given to it
// (duplicates included), lookup, the schema lists by kind, and iteration.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tests/properties/PropertyTestSupport.h"
#include "zel/properties/PropertyDatabase.h"
#include "zel/properties/PropertySchema.h"

namespace Zel::test {
namespace {

// Every id the iteration visits, with the property it answers.
std::map<std::string, const IProperty*> Visited(const PropertyDatabase& db)
{
    std::map<std::string, const IProperty*> visited;
    for (auto it = db.begin(); it != db.end(); ++it) {
        // emplace reports false for an id already in the map, so a second visit fails here instead
        // of vanishing; the sorted map also frees the callers from the order of iteration.
        EXPECT_TRUE(visited.emplace(Std(it.first()), it.second()).second) << "visited twice: " << Std(it.first());
    }
    return visited;
}

TEST(PropertyDatabase, EmptyDatabase)
{
    const PropertyDatabase db;
    EXPECT_TRUE(db.IsEmpty());
    EXPECT_EQ(db.Size(), 0u);
    EXPECT_TRUE(db.begin() == db.end());
    // Neither null nor a property: the address is compared but not dereferenced, and shows that a
    // failed lookup leaves the caller's pointer as it was.
    const IProperty* untouched = reinterpret_cast<const IProperty*>(&db);
    EXPECT_EQ(db.PropertyAt("p1", untouched), kIsValueSpecified_No);
    EXPECT_EQ(untouched, reinterpret_cast<const IProperty*>(&db));
}

TEST(PropertyDatabase, FirstPropertyUnderAnIdWinsAndDuplicatesAreDestroyed)
{
    // Declared outside the block because the database's destructor raises it at the closing brace.
    int destroyed = 0;
    {
        PropertyDatabase db;
        auto* first = new CountedProperty("p1", destroyed);
        auto* second = new CountedProperty("p1", destroyed);
        auto* other = new CountedProperty("p2", destroyed);
        db.AddProperty(first);
        db.AddProperty(second);
        db.AddProperty(second);  // a duplicate given twice is still one object
        db.AddProperty(first);   // the stored object again: no effect
        db.AddProperty(other);
        db.AddProperty(nullptr);

        EXPECT_EQ(db.Size(), 2u);
        EXPECT_FALSE(db.IsEmpty());
        const IProperty* found = nullptr;
        ASSERT_EQ(db.PropertyAt("p1", found), kIsValueSpecified_Yes);
        EXPECT_EQ(found, first);
        const auto visited = Visited(db);
        EXPECT_EQ(visited, (std::map<std::string, const IProperty*>{{"p1", first}, {"p2", other}}));
        // The duplicate is not destroyed when it is refused but kept until the database goes, so
        // the second call with it above still passes a live object.
        EXPECT_EQ(destroyed, 0);
    }
    // first, second and other are three objects; giving two of them twice must not destroy them
    // twice.
    EXPECT_EQ(destroyed, 3);
}

// Enough ids for the table to grow many times, with ids that share their
// hash (an embedded zero ends what the hash reads) but are different ids.
TEST(PropertyDatabase, FindsEveryIdAfterGrowing)
{
    PropertyDatabase db;
    std::map<std::string, const IProperty*> added;
    for (int i = 0; i < 3000; ++i) {
        // The length 2 keeps the zero in the string: i = 4 gives p, a zero byte, then 1-4. What
        // follows the zero is what tells the ids apart.
        const std::string id = std::string("p\0", 2) + std::to_string(i % 3) + "-" + std::to_string(i);
        auto* property = new PropertySingle(Bytes(id), u"n", nullptr);
        db.AddProperty(property);
        added.emplace(id, property);
    }
    EXPECT_EQ(db.Size(), added.size());
    for (const auto& [id, property] : added) {
        const IProperty* found = nullptr;
        ASSERT_EQ(db.PropertyAt(Bytes(id), found), kIsValueSpecified_Yes) << id;
        EXPECT_EQ(found, property);
    }
    const IProperty* missing = nullptr;
    // This id and the next are prefixes of the stored ones; a comparison that stopped at the zero
    // would find a property here.
    EXPECT_EQ(db.PropertyAt(Bytes(std::string("p\0", 2)), missing), kIsValueSpecified_No);
    EXPECT_EQ(db.PropertyAt("p", missing), kIsValueSpecified_No);
    EXPECT_EQ(Visited(db), added);
}

TEST(PropertyDatabase, SchemasAreListedByKindInOrderOfAddition)
{
    PropertyDatabase db;
    // Takes the id before a schema asks for it; the list for kPropertySchemaType_2 then shows c
    // alone.
    db.AddProperty(new PropertySingle("taken", u"n", nullptr));
    db.AddProperty(new PropertySchema("b", u"{}", kPropertySchemaType_1));
    db.AddProperty(new PropertySchema("a", u"{}", kPropertySchemaType_1));
    // Without a kind the schema goes to the list of kPropertySchemaType_0.
    db.AddProperty(new PropertySchema("z", u"{}"));
    db.AddProperty(new PropertySchema("c", u"{}", kPropertySchemaType_2));
    db.AddProperty(new PropertySchema("taken", u"{}", kPropertySchemaType_2));  // a duplicate: filed nowhere
    db.AddProperty(new PropertySchema("odd", u"{}", static_cast<PropertySchemaTypeEnum>(3)));

    EXPECT_EQ(Listed(db.PropertySchemaIds(kPropertySchemaType_0)), "[z]");
    EXPECT_EQ(Listed(db.PropertySchemaIds(kPropertySchemaType_1)), "[b, a]");
    EXPECT_EQ(Listed(db.PropertySchemaIds(kPropertySchemaType_2)), "[c]");
    const IdSet& none = db.PropertySchemaIds(static_cast<PropertySchemaTypeEnum>(3));
    EXPECT_TRUE(none.IsEmpty());
    // Kinds outside the lists share one empty set, so the same address comes back for 3 and for
    // -1.
    EXPECT_EQ(&none, &db.PropertySchemaIds(static_cast<PropertySchemaTypeEnum>(-1)));

    const IProperty* odd = nullptr;
    EXPECT_EQ(db.PropertyAt("odd", odd), kIsValueSpecified_Yes);  // stored, though filed in no list
    // taken, b, a, z, c and odd; the second taken is not counted.
    EXPECT_EQ(db.Size(), 6u);
}

TEST(PropertyDatabase, IteratorsCopyMoveAndAdvance)
{
    PropertyDatabase db;
    db.AddProperty(new PropertySingle("p1", u"n", nullptr));
    db.AddProperty(new PropertySingle("p2", u"n", nullptr));

    auto it = db.begin();
    const auto copy = it;
    EXPECT_TRUE(copy == it);
    const auto old = it++;
    EXPECT_TRUE(old == copy);
    EXPECT_TRUE(it != copy);
    // The order of p1 and p2 is left open; what counts is that the iterator moved and the copy
    // stayed.
    EXPECT_NE(Std(it.first()), Std(copy.first()));
    auto& self = it;
    // Assigned to itself through a second name, the iterator must keep its place: one more step
    // from there reaches the end.
    it = self;
    auto moved = std::move(it);
    EXPECT_TRUE(++moved == db.end());

    const PropertyDatabase::Iterator unplaced;
    EXPECT_TRUE(unplaced == PropertyDatabase::Iterator());
    // An iterator that belongs to no database equals another such one but not the end of a real
    // one.
    EXPECT_FALSE(unplaced == db.end());
    EXPECT_THROW(unplaced.first(), std::out_of_range);
    EXPECT_THROW(db.end().second(), std::out_of_range);
}

}  // namespace
}  // namespace Zel::test
