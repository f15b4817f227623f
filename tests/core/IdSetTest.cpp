/*
 * Checks IdSet as an ordered list of ids that may hold duplicates and is backed by an index from
 * id hash to count. A table of scenarios pins down single rules of that index, then random
 * operations run on an IdSet and on a plain model side by side, comparing the lists after every
 * step. The remaining tests cover lookups, ordering, copies and moves, reserving and large lists.
 * Expectations are written as vectors of strings, which the helpers convert to and from IdSet.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "zel/core/HashUtil.h"
#include "zel/core/IdSet.h"

namespace Zel {
namespace {

using Ids = std::vector<std::string>;

// Inserts unchecked so that duplicates in the input survive, and passes the length so that an id
// may contain a zero byte.
IdSet Make(const Ids& ids)
{
    IdSet set;
    for (const std::string& id : ids) {
        set.AddWithoutUniquenessCheck(UTF8String(id.data(), id.size()));
    }
    return set;
}

// Builds the strings from pointer and length, so ids that differ behind a zero byte stay different
// in comparisons.
Ids IdsOf(const IdSet& set)
{
    Ids ids;
    for (size_t i = 0; i < set.Size(); ++i) {
        ids.emplace_back(set[i].Value(), set[i].Length());
    }
    return ids;
}

UTF8String U(const std::string& id)
{
    return UTF8String(id.data(), id.size());
}

// The index bookkeeping, seen from outside: each scenario ends with checked
// insertions whose outcome shows what the index holds.
TEST(IdSetTest, IndexBookkeeping)
{
    struct Scenario {
        const char* name;
        Ids start;
        std::function<void(IdSet&)> steps;
        Ids expected;
    };
    const Scenario scenarios[] = {
        {"checked insertion of a present id changes nothing", {"a", "b"},
         [](IdSet& s) { s.AddWithUniquenessCheck(U("a")); }, {"a", "b"}},
        {"unchecked insertion adds a second copy", {"a", "b"},
         [](IdSet& s) { s.AddWithoutUniquenessCheck(U("a")); }, {"a", "b", "a"}},
        {"AddAfter(a, a) changes nothing", {"x", "a", "y"}, [](IdSet& s) { s.AddAfter(U("a"), U("a")); },
         {"x", "a", "y"}},
        {"AddAfter moves a present id behind the anchor, its count kept", {"x", "a", "y", "z"},
         [](IdSet& s) {
             // Takes z from position 3 and puts it at 2. The checked insertion after it would
             // append a second z if the move had dropped z from the index.
             s.AddAfter(U("a"), U("z"));
             s.AddWithUniquenessCheck(U("z"));
         },
         {"x", "a", "z", "y"}},
        {"AddAfter with an absent anchor moves the id to the end", {"x", "a", "y", "z"},
         [](IdSet& s) {
             s.AddAfter(U("q"), U("x"));
             s.AddWithUniquenessCheck(U("x"));
         },
         {"a", "y", "z", "x"}},
        {"AddAfter moves only the first occurrence", {"x", "a", "x", "y"},
         [](IdSet& s) { s.AddAfter(U("y"), U("x")); }, {"a", "x", "y", "x"}},
        {"AddAfter inserts a new id and indexes it", {"x", "a", "y", "z"},
         [](IdSet& s) {
             // Neither checked insertion may append: n was indexed by AddAfter, and z is still
             // known although it moved one place back.
             s.AddAfter(U("y"), U("n"));
             s.AddWithUniquenessCheck(U("n"));
             s.AddWithUniquenessCheck(U("z"));
         },
         {"x", "a", "y", "n", "z"}},
        {"deleting one of two duplicates keeps the other indexed", {"a", "b", "a"},
         [](IdSet& s) {
             // The count of a falls from 2 to 1, so the checked insertion still finds the other
             // copy and rejects the id.
             s.Delete(0);
             s.AddWithUniquenessCheck(U("a"));
         },
         {"b", "a"}},
        {"deleting both duplicates forgets the id", {"a", "b", "a"},
         [](IdSet& s) {
             // The higher index goes first, so that index 0 still names the other a. With its
             // count at zero, a is appended again.
             s.Delete(2);
             s.Delete(0);
             s.AddWithUniquenessCheck(U("a"));
         },
         {"b", "a"}},
        {"after Clear any id is appended", {"a", "b"},
         [](IdSet& s) {
             s.Clear();
             // The first b is appended because Clear emptied the index too; the second is
             // rejected.
             s.AddWithUniquenessCheck(U("b"));
             s.AddWithUniquenessCheck(U("b"));
         },
         {"b"}},
        {"after deleting the last id any id is appended", {"a"},
         [](IdSet& s) {
             s.Delete(0);
             s.AddWithUniquenessCheck(U("a"));
         },
         {"a"}},
        {"Delete past the end is ignored", {"a"}, [](IdSet& s) { s.Delete(1); }, {"a"}},
        {"Append of itself doubles list and counts", {"a", "b"},
         [](IdSet& s) {
             // The list becomes a, b, a, b with a count of 2 for both ids. Two deletions at the
             // front leave a, b.
             s.Append(s);
             s.Delete(0);
             s.Delete(0);
             s.AddWithUniquenessCheck(U("a"));  // one a is left: rejected
             s.Delete(0);
             s.AddWithUniquenessCheck(U("a"));  // none left: appended
         },
         {"b", "a"}},
        {"AppendAfter inserts behind the first anchor and keeps duplicates", {"a", "b", "a"},
         [](IdSet& s) {
             // The two ids go in at position 1. The b already in the list does not stop the new
             // one, since this insertion makes no uniqueness check.
             s.AppendAfter(U("a"), Make({"b", "c"}));
             s.AddWithUniquenessCheck(U("c"));
         },
         {"a", "b", "c", "b", "a"}},
        {"AppendAfter with an absent anchor appends", {"a"},
         [](IdSet& s) { s.AppendAfter(U("q"), Make({"a"})); }, {"a", "a"}},
        {"AppendAfter of itself", {"a", "b"}, [](IdSet& s) { s.AppendAfter(U("a"), s); },
         {"a", "a", "b", "b"}},
        {"ids that differ behind a zero share a hash but stay distinct", {"k"},
         [](IdSet& s) {
             // The explicit length 3 keeps the bytes behind the zero. All ids here share one index
             // entry, so a known hash proves nothing and the list must be scanned. Deleting k
             // lowers the shared count from 3 to 2; the second k\0y is then found by the scan,
             // while k is not and is appended.
             s.AddWithUniquenessCheck(U(std::string("k\0x", 3)));
             s.AddWithUniquenessCheck(U(std::string("k\0y", 3)));
             s.AddWithUniquenessCheck(U(std::string("k\0x", 3)));
             s.Delete(0);
             s.AddWithUniquenessCheck(U(std::string("k\0y", 3)));
             s.AddWithUniquenessCheck(U("k"));
         },
         {std::string("k\0x", 3), std::string("k\0y", 3), "k"}},
        {"an id changed through At is not re-indexed", {"a", "b"},
         [](IdSet& s) {
             // Writing through At replaces the text at position 0 but leaves the index counting a
             // and b.
             s.At(0) = U("c");
             s.AddWithUniquenessCheck(U("c"));  // hash of c unknown: appended
             s.AddWithUniquenessCheck(U("a"));  // hash of a known, list scanned: absent
         },
         {"c", "b", "c", "a"}},
        {"an id changed through At is still found by the scan", {"x", "b"},
         [](IdSet& s) {
             // The index still holds x from the start, though x now stands at position 1 instead
             // of 0.
             s.At(0) = U("c");
             s.At(1) = U("x");
             s.AddWithUniquenessCheck(U("x"));  // hash of x known, list scanned: present
         },
         {"c", "x"}},
    };
    for (const Scenario& scenario : scenarios) {
        IdSet set = Make(scenario.start);
        scenario.steps(set);
        EXPECT_EQ(IdsOf(set), scenario.expected) << scenario.name;
    }
}

// A literal model of the list and its hash-to-count index, against which
// random sequences of operations are replayed.
class Model {
public:
    // Public so that the test can compare the list and overwrite an id without touching the
    // counts, as a write through At does.
    Ids ids;

    void Checked(const std::string& id)
    {
        StartIfEmpty();
        const uint64_t h = Hash(id);
        // An unknown hash appends without a scan. An id that entered the list by a direct write
        // can therefore be added a second time.
        if (_counts.count(h) == 0) {
            _counts[h] = 1;
            ids.push_back(id);
            return;
        }
        // Compares whole ids, because a known hash may belong to a different id. In that case the
        // new id joins the existing entry and raises its count.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
            ++_counts[h];
        }
    }
    void Unchecked(const std::string& id)
    {
        StartIfEmpty();
        ++_counts[Hash(id)];
        ids.push_back(id);
    }
    void AddAfter(const std::string& anchor, const std::string& id)
    {
        // Leaves before anything changes, so an absent id is not inserted when it is its own
        // anchor.
        if (anchor == id) {
            return;
        }
        StartIfEmpty();
        auto present = std::find(ids.begin(), ids.end(), id);
        if (present != ids.end()) {
            // A move keeps the number of copies, so the count is left alone; the other branch
            // counts a new id.
            ids.erase(present);
        } else {
            ++_counts[Hash(id)];
        }
        // The anchor is searched after the erase, which shifts positions and invalidates
        // iterators. With x, a, y, moving x behind y first gives a, y, then inserts at 2 for a, y,
        // x.
        auto at = std::find(ids.begin(), ids.end(), anchor);
        // An absent anchor means the end, which must not be advanced further.
        ids.insert(at == ids.end() ? at : at + 1, id);
    }
    // A null anchor appends at the end; otherwise the ids go behind the first match, or at the end
    // if there is none.
    void AppendAfter(const std::string* anchor, const Model& other)
    {
        StartIfEmpty();
        // Copies of both list and counts are taken first, so that other may be this same model: a
        // vector cannot insert a range of its own elements.
        const Ids copies = other.ids;
        const auto counts = other._counts;
        auto at = ids.end();
        if (anchor != nullptr) {
            at = std::find(ids.begin(), ids.end(), *anchor);
            at = at == ids.end() ? at : at + 1;
        }
        ids.insert(at, copies.begin(), copies.end());
        // Adds the other side's counts as they stand instead of hashing its ids, so counts that no
        // longer match the ids are carried over unchanged.
        for (const auto& [h, c] : counts) {
            _counts[h] += c;
        }
    }
    void Delete(size_t index)
    {
        if (index >= ids.size()) {
            return;
        }
        // The hash must be taken before the erase, after which the position holds the next id or
        // nothing.
        const uint64_t h = Hash(ids[index]);
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(index));
        // Removing the last id drops every count, including those left by overwritten ids. If a
        // was overwritten with c, deleting c would otherwise leave a known.
        if (ids.empty()) {
            _counts.clear();
            return;
        }
        auto entry = _counts.find(h);
        // The entry can be missing when the id was written directly into the list. A shared entry
        // goes away once its combined count reaches zero.
        if (entry != _counts.end() && --entry->second == 0) {
            _counts.erase(entry);
        }
    }
    void Clear()
    {
        ids.clear();
        _counts.clear();
    }

private:
    // Uses the library's hash on a UTF8String, so ids that differ behind a zero byte collide here
    // as well. A hash over the whole std::string would tell them apart.
    static uint64_t Hash(const std::string& id) { return HashUtil::AStringHash()(U(id)); }
    // Runs before insertions so that an empty list starts with an empty index and no earlier count
    // makes an id look known.
    void StartIfEmpty()
    {
        if (ids.empty()) {
            _counts.clear();
        }
    }
    // Maps a hash to the number of ids counted under it. Unless ids are overwritten directly, the
    // counts add up to the length of the list.
    std::unordered_map<uint64_t, uint64_t> _counts;
};

TEST(IdSetTest, RandomOperationsMatchTheModel)
{
    // Few distinct ids, so duplicates are common; the zero-suffixed ones
    // share the hash of "a" and exercise entries counting different ids.
    const Ids alphabet = {"a", "b", "c", "d", "e", std::string("a\0x", 3), std::string("a\0y", 3)};
    // The fixed seed repeats the same operations on each run, so the round and step in a failure
    // message can be reproduced.
    std::mt19937 random(20240611);
    auto pick = [&]() { return alphabet[random() % alphabet.size()]; };

    for (int round = 0; round < 200; ++round) {
        IdSet set;
        Model model;
        IdSet other;
        Model otherModel;
        // This second list stays unchanged for the round and serves as the source for AppendAfter.
        for (int i = 0; i < 3; ++i) {
            const std::string id = pick();
            other.AddWithoutUniquenessCheck(U(id));
            otherModel.Unchecked(id);
        }
        // A third of the rounds also change ids behind the index's back.
        const bool mutate = round % 3 == 0;
        for (int step = 0; step < 60; ++step) {
            const std::string id = pick();
            const std::string anchor = pick();
            // With 9 choices the last case cannot be drawn, which limits overwriting through At to
            // the mutating rounds.
            switch (random() % (mutate ? 10 : 9)) {
            case 0:
            case 1:
            case 2:
                set.AddWithUniquenessCheck(U(id));
                model.Checked(id);
                break;
            case 3:
                set.AddWithoutUniquenessCheck(U(id));
                model.Unchecked(id);
                break;
            case 4:
                set.AddAfter(U(anchor), U(id));
                model.AddAfter(anchor, id);
                break;
            case 5:
                if (random() % 2 == 0) {
                    set.AppendAfter(U(anchor), other);
                    model.AppendAfter(&anchor, otherModel);
                } else {
                    set.Append(set);
                    // The model gets a copy of itself, while the set above is passed to its own
                    // Append.
                    model.AppendAfter(nullptr, Model(model));
                }
                break;
            case 6:
            case 7: {
                // The range reaches two past the last index, so deletions beyond the end occur
                // too; an empty list draws 0 or 1.
                const size_t index = random() % (model.ids.size() + 2);
                set.Delete(index);
                model.Delete(index);
                break;
            }
            case 8:
                // Clearing in one of eight draws leaves the lists time to grow.
                if (random() % 8 == 0) {
                    set.Clear();
                    model.Clear();
                }
                break;
            case 9:
                // An empty list has no id to overwrite, and the modulo below would divide by zero.
                if (!model.ids.empty()) {
                    const size_t index = random() % model.ids.size();
                    set.At(index) = U(id);
                    model.ids[index] = id;
                }
                break;
            }
            // Stops at the first difference, since later steps would run on lists that already
            // disagree.
            ASSERT_EQ(IdsOf(set), model.ids) << "round " << round << " step " << step;
            // Appending a list to itself doubles it. The cap limits a list to 80 ids, reached from
            // 40 in one step.
            if (model.ids.size() > 40) {
                set.Clear();
                model.Clear();
            }
        }
    }
}

TEST(IdSetTest, LookupsAnswerInsteadOfThrowing)
{
    IdSet set = Make({"a", "b", "a"});
    // The value 7 is no valid position here, which shows whether a lookup wrote to the index: a
    // hit replaces it, a miss leaves it.
    size_t index = 7;
    EXPECT_TRUE(set.Find(U("a"), index));
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(set.Index(U("b"), index), kIsValueSpecified_Yes);
    EXPECT_EQ(index, 1u);
    index = 7;
    EXPECT_FALSE(set.Find(U("q"), index));
    EXPECT_EQ(set.Index(U("q"), index), kIsValueSpecified_No);
    EXPECT_EQ(index, 7u);
    EXPECT_FALSE(set.Find(U("q")));

    // The const view selects the const overload of At; the plain call further down covers the
    // other one.
    try {
        (void)std::as_const(set).At(3);
        FAIL() << "At(Size()) must throw";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid vector subscript");
    }
    EXPECT_THROW(set.At(3), std::out_of_range);
    EXPECT_EQ(set.Size(), 3u);
}

TEST(IdSetTest, RvalueCheckedInsertionMovesOnlyWhenAppended)
{
    IdSet set = Make({"a"});
    UTF8String duplicate("a");
    set.AddWithUniquenessCheck(std::move(duplicate));
    // The rejected id must keep its text, although the caller passed it as an rvalue.
    EXPECT_TRUE(duplicate == "a");
    UTF8String fresh("b");
    set.AddWithUniquenessCheck(std::move(fresh));
    EXPECT_EQ(IdsOf(set), (Ids{"a", "b"}));
}

TEST(IdSetTest, EqualityAndOrdering)
{
    struct Case {
        Ids left;
        Ids right;
        bool less;
    };
    // The first differing id decides before length does, so a, b comes before b. The byte 0xC3 is
    // 195 and sorts behind z at 122; read as a signed char it would be -61 and sort first.
    const Case cases[] = {
        {{}, {"a"}, true},
        {{}, {}, false},
        {{"a"}, {"a", "b"}, true},
        {{"a", "b"}, {"b"}, true},
        {{"b"}, {"a", "b"}, false},
        {{"a", "b"}, {"a", "b"}, false},
        {{"a", "b"}, {"b", "a"}, true},
        {{"r", "ab"}, {"r", "abc"}, true},                        // byte order, prefix first
        {{"r", "\xC3\xA9"}, {"r", "z"}, false},                   // bytes compare unsigned
        {{std::string("a\0b", 3)}, {std::string("a\0c", 3)}, true},  // embedded zeros count
    };
    for (const Case& c : cases) {
        IdSet left = Make(c.left);
        const IdSet right = Make(c.right);
        // Equality of the string vectors gives the expected answer independently of IdSet.
        const bool equal = c.left == c.right;
        EXPECT_EQ(left < right, c.less) << ::testing::PrintToString(c.left) << " < "
                                        << ::testing::PrintToString(c.right);
        EXPECT_EQ(left == right, equal);
        EXPECT_EQ(left != right, !equal);
        // For two different lists exactly one direction may be less.
        if (!equal) {
            EXPECT_NE(left < right, right < left);  // a strict total order
        }
    }

    // Equal lists whose indexes differ are still equal.
    IdSet moved = Make({"x", "a"});
    moved.AddAfter(U("q"), U("x"));
    EXPECT_TRUE(moved == Make({"a", "x"}));

    // The keys go in unsorted. A list sorts before its extensions, so root comes first, then root,
    // a, c, then root, b.
    std::map<IdSet, int> byPath;
    byPath[Make({"root", "b"})] = 2;
    byPath[Make({"root"})] = 1;
    byPath[Make({"root", "a", "c"})] = 3;
    EXPECT_EQ(IdsOf(byPath.begin()->first), (Ids{"root"}));
    EXPECT_EQ(byPath.at(Make({"root", "a", "c"})), 3);
}

TEST(IdSetTest, CopiesAreDeepAndMovesLeaveNothing)
{
    IdSet set = Make({"a", "b"});
    IdSet copy(set);
    copy.Delete(0);
    // The copy's own index has forgotten a, so the id is appended there while the source keeps its
    // order.
    copy.AddWithUniquenessCheck(U("a"));
    EXPECT_EQ(IdsOf(set), (Ids{"a", "b"}));
    EXPECT_EQ(IdsOf(copy), (Ids{"b", "a"}));

    // The copied index counts like the original's.
    IdSet assigned;
    assigned = set;
    // Rejected because the assignment brought the index along with the list.
    assigned.AddWithUniquenessCheck(U("b"));
    EXPECT_EQ(IdsOf(assigned), (Ids{"a", "b"}));
    // The alias turns the next two assignments into self-assignments, which must not lose the
    // content.
    IdSet& alias = assigned;
    assigned = alias;
    assigned = std::move(alias);
    EXPECT_EQ(IdsOf(assigned), (Ids{"a", "b"}));

    IdSet moved(std::move(set));
    EXPECT_TRUE(set.IsEmpty());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(set.Size(), 0u);
    set = copy;
    EXPECT_EQ(IdsOf(set), (Ids{"b", "a"}));
    IdSet target;
    target = std::move(moved);
    EXPECT_TRUE(moved.IsEmpty());  // NOLINT(bugprone-use-after-move)
    moved.AddWithUniquenessCheck(U("z"));  // a moved-from set takes new content
    EXPECT_EQ(IdsOf(moved), (Ids{"z"}));
    EXPECT_EQ(IdsOf(target), (Ids{"a", "b"}));
}

TEST(IdSetTest, ReserveKeepsContent)
{
    IdSet set = Make({"a", "b"});
    set.Reserve(1000);
    // Reserving must keep the index too, or this a would be appended.
    set.AddWithUniquenessCheck(U("a"));
    EXPECT_EQ(IdsOf(set), (Ids{"a", "b"}));
    try {
        // The shift needs size_t, as 60 exceeds the width of a plain int. The failed call must
        // leave the list as it was, which the last check confirms.
        set.Reserve(size_t{1} << 60);
        FAIL() << "Reserve beyond 2^60 - 1 must throw";
    } catch (const std::length_error& error) {
        EXPECT_STREQ(error.what(), "vector too long");
    }
    EXPECT_EQ(IdsOf(set), (Ids{"a", "b"}));
}

TEST(IdSetTest, ManyDistinctIdsAndTheirDuplicates)
{
    // Enough ids to grow the index several times.
    IdSet set;
    for (int i = 0; i < 5000; ++i) {
        // The values 4000 to 4999 wrap to id-0 to id-999 and are rejected as duplicates.
        set.AddWithUniquenessCheck(U("id-" + std::to_string(i % 4000)));
    }
    ASSERT_EQ(set.Size(), 4000u);
    for (size_t i = 0; i < 4000; i += 2) {
        // By then i / 2 smaller even ids are gone, so id-i has moved from index i to i / 2. For i
        // = 4, id-0 and id-2 are deleted and id-4 stands at 2.
        set.Delete(i / 2);  // every even id
    }
    ASSERT_EQ(set.Size(), 2000u);
    for (int i = 0; i < 4000; ++i) {
        // The odd ids are still present and rejected; the even ones return at the end in ascending
        // order.
        set.AddWithUniquenessCheck(U("id-" + std::to_string(i)));
    }
    ASSERT_EQ(set.Size(), 4000u);
    EXPECT_EQ(IdsOf(set)[0], "id-1");
    // The 2000 odd ids fill positions 0 to 1999, so the first returning id lands at 2000.
    EXPECT_EQ(IdsOf(set)[2000], "id-0");
}

}  // namespace
}  // namespace Zel
