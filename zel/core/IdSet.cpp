#include "zel/core/IdSet.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "zel/core/HashUtil.h"
#include "zel/core/internal/ListOps.h"

namespace Zel {
namespace {

constexpr size_t kNoPosition = static_cast<size_t>(-1);

// One entry of the hash index: how many ids of the list have this hash, and
// the position of one of them. The position lets the checked insertion of a
// duplicate compare one id instead of scanning the list; it is kNoPosition
// when that id was deleted and no other has been seen since.
struct IndexEntry {
    uint64_t hash = 0;
    uint64_t count = 0;  // 0 marks a free slot
    size_t position = kNoPosition;
};

// The hash index: an open-addressing table (linear probing, at most half
// full, backward-shift deletion) from hash to IndexEntry. It stores no text,
// so the ids exist once, in the list.
class HashIndex {
public:
    size_t Entries() const { return _entries; }

    void Clear()
    {
        if (_entries == 0) {
            return;
        }
        std::fill(_slots.begin(), _slots.end(), IndexEntry{});
        _entries = 0;
    }

    // Makes room for `entries` entries, so that the following Slot and Add
    // calls neither allocate nor move entries.
    void ReserveFor(size_t entries)
    {
        if (entries <= _slots.size() / 2) {
            return;
        }
        size_t capacity = std::max<size_t>(_slots.size(), 16);
        while (capacity / 2 < entries) {
            capacity *= 2;
        }
        Rehash(capacity);
    }

    // The entry of hash, or the free slot where it belongs (count 0).
    IndexEntry& Slot(uint64_t hash)
    {
        assert(!_slots.empty());
        for (size_t i = Home(hash);; i = (i + 1) & _mask) {
            IndexEntry& slot = _slots[i];
            if (slot.count == 0 || slot.hash == hash) {
                return slot;
            }
        }
    }

    IndexEntry* Lookup(uint64_t hash)
    {
        if (_entries == 0) {
            return nullptr;
        }
        IndexEntry& slot = Slot(hash);
        return slot.count == 0 ? nullptr : &slot;
    }

    // Counts `count` more ids of `hash` at slot (from Slot(hash), after
    // ReserveFor), one of them at `position`.
    void Add(IndexEntry& slot, uint64_t hash, uint64_t count, size_t position)
    {
        if (slot.count == 0) {
            slot = IndexEntry{hash, count, position};
            ++_entries;
            return;
        }
        slot.count += count;
        if (slot.position == kNoPosition) {
            slot.position = position;
        }
    }

    // Counts one id of hash less; the entry goes when no id is left.
    void Remove(uint64_t hash, size_t position)
    {
        IndexEntry* entry = Lookup(hash);
        if (entry == nullptr) {
            return;  // possible after a change through the mutable At
        }
        if (--entry->count == 0) {
            Erase(static_cast<size_t>(entry - _slots.data()));
        } else if (entry->position == position) {
            entry->position = kNoPosition;
        }
    }

    template <class Function>
    void ForEach(Function&& function)
    {
        for (IndexEntry& slot : _slots) {
            if (slot.count != 0) {
                function(slot);
            }
        }
    }

    template <class Function>
    void ForEach(Function&& function) const
    {
        for (const IndexEntry& slot : _slots) {
            if (slot.count != 0) {
                function(slot);
            }
        }
    }

private:
    // FNV-1a leaves its best bits high; the golden-ratio multiply spreads
    // them before the top bits pick the home slot.
    size_t Home(uint64_t hash) const { return static_cast<size_t>((hash * 0x9E3779B97F4A7C15ull) >> _shift); }

    void Rehash(size_t capacity)
    {
        std::vector<IndexEntry> old(capacity);
        old.swap(_slots);
        _mask = capacity - 1;
        _shift = 64 - static_cast<unsigned>(std::countr_zero(capacity));
        for (const IndexEntry& entry : old) {
            if (entry.count != 0) {
                Slot(entry.hash) = entry;
            }
        }
    }

    void Erase(size_t hole)
    {
        for (size_t next = (hole + 1) & _mask; _slots[next].count != 0; next = (next + 1) & _mask) {
            // An entry may fill the hole when the hole lies between its home
            // slot and where it sits now.
            const size_t home = Home(_slots[next].hash);
            if (((next - home) & _mask) >= ((next - hole) & _mask)) {
                _slots[hole] = _slots[next];
                hole = next;
            }
        }
        _slots[hole] = IndexEntry{};
        --_entries;
    }

    std::vector<IndexEntry> _slots;
    size_t _mask = 0;
    unsigned _shift = 64;
    size_t _entries = 0;
};

uint64_t HashOf(const UTF8String& id)
{
    return HashUtil::AStringHash()(id);
}

}  // namespace

// The id list and its hash index. Apart from changes made through the mutable
// At, every id of the list has its hash in the index, each count is the
// number of ids with that hash, and an entry's position (when known) holds
// an id with that hash. `mutated` records that an id may have been changed
// behind the index's back; then only a found id is conclusive and a miss is
// decided by scanning the list.
struct IdSet::Impl {
    std::vector<UTF8String> ids;
    HashIndex index;
    bool mutated = false;

    void StartIfEmpty()
    {
        if (ids.empty()) {
            index.Clear();
            mutated = false;
        }
    }

    // Whether id is in the list, given the index entry of its hash.
    bool Contains(IndexEntry& entry, const UTF8String& id) const
    {
        if (entry.position != kNoPosition) {
            if (ids[entry.position] == id) {
                return true;
            }
            if (entry.count == 1 && !mutated) {
                return false;  // the only id with this hash is another one
            }
        }
        const auto found = std::find(ids.begin(), ids.end(), id);
        if (found == ids.end()) {
            return false;
        }
        entry.position = static_cast<size_t>(found - ids.begin());
        return true;
    }

    // Keeps the entries' positions pointing at the same ids after `count`
    // ids were inserted at `at`.
    void ShiftPositions(size_t at, size_t count)
    {
        if (at + count == ids.size()) {
            return;  // appended: nothing moved
        }
        index.ForEach([&](IndexEntry& entry) {
            if (entry.position != kNoPosition && entry.position >= at) {
                entry.position += count;
            }
        });
    }

    template <class Id>
    void AddChecked(Id&& id)
    {
        StartIfEmpty();
        const uint64_t hash = HashOf(id);
        index.ReserveFor(index.Entries() + 1);
        IndexEntry& entry = index.Slot(hash);
        if (entry.count != 0 && Contains(entry, id)) {
            return;
        }
        ids.push_back(std::forward<Id>(id));
        index.Add(entry, hash, 1, ids.size() - 1);
    }

    template <class Id>
    void AddUnchecked(Id&& id)
    {
        StartIfEmpty();
        const uint64_t hash = HashOf(id);
        index.ReserveFor(index.Entries() + 1);
        IndexEntry& entry = index.Slot(hash);
        ids.push_back(std::forward<Id>(id));
        index.Add(entry, hash, 1, ids.size() - 1);
    }

    size_t InsertionPointAfter(const UTF8String& anchor) const
    {
        const auto found = std::find(ids.begin(), ids.end(), anchor);
        return found == ids.end() ? ids.size() : static_cast<size_t>(found - ids.begin()) + 1;
    }

    // Inserts copies of other's ids at `at` and merges other's index. Every
    // allocation happens before the first change, so a failure leaves the
    // set as it was.
    void InsertCopies(size_t at, const Impl& other)
    {
        if (&other == this) {
            std::vector<UTF8String> copies(ids);
            const size_t count = copies.size();
            ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(copies.begin()),
                       std::make_move_iterator(copies.end()));
            ShiftPositions(at, count);
            index.ForEach([](IndexEntry& entry) { entry.count *= 2; });
            return;
        }
        std::vector<UTF8String> copies(other.ids);
        index.ReserveFor(index.Entries() + other.index.Entries());
        ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(copies.begin()),
                   std::make_move_iterator(copies.end()));
        ShiftPositions(at, copies.size());
        other.index.ForEach([&](const IndexEntry& theirs) {
            const size_t position = theirs.position == kNoPosition ? kNoPosition : theirs.position + at;
            index.Add(index.Slot(theirs.hash), theirs.hash, theirs.count, position);
        });
        mutated = mutated || other.mutated;
    }

    // Moves the id at `from` to `to` (a position in the list without it),
    // keeping the entries' positions on their ids.
    void Move(size_t from, size_t to)
    {
        if (from == to) {
            return;
        }
        const auto begin = ids.begin();
        if (from < to) {
            std::rotate(begin + static_cast<std::ptrdiff_t>(from), begin + static_cast<std::ptrdiff_t>(from + 1),
                        begin + static_cast<std::ptrdiff_t>(to + 1));
        } else {
            std::rotate(begin + static_cast<std::ptrdiff_t>(to), begin + static_cast<std::ptrdiff_t>(from),
                        begin + static_cast<std::ptrdiff_t>(from + 1));
        }
        index.ForEach([&](IndexEntry& entry) {
            size_t& position = entry.position;
            if (position == kNoPosition) {
                return;
            }
            if (position == from) {
                position = to;
            } else if (from < to && position > from && position <= to) {
                --position;
            } else if (to < from && position >= to && position < from) {
                ++position;
            }
        });
    }

    void AddAfter(const UTF8String& anchor, const UTF8String& id)
    {
        StartIfEmpty();
        const auto present = std::find(ids.begin(), ids.end(), id);
        if (present != ids.end()) {
            // Moved, not duplicated: the index counts stay as they are.
            const size_t from = static_cast<size_t>(present - ids.begin());
            size_t to = InsertionPointAfter(anchor);
            if (to > from) {
                --to;  // the point as it stands once the id is taken out
            }
            Move(from, to);
            return;
        }
        UTF8String copy(id);
        const uint64_t hash = HashOf(copy);
        index.ReserveFor(index.Entries() + 1);
        const size_t at = InsertionPointAfter(anchor);
        ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(at), std::move(copy));
        ShiftPositions(at, 1);
        index.Add(index.Slot(hash), hash, 1, at);
    }

    void Delete(size_t position)
    {
        const uint64_t hash = HashOf(ids[position]);
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(position));
        if (ids.empty()) {
            index.Clear();
            mutated = false;
            return;
        }
        index.Remove(hash, position);
        if (position == ids.size() && !mutated) {
            return;  // the last id: only its own entry could point at it
        }
        index.ForEach([&](IndexEntry& entry) {
            if (entry.position == kNoPosition || entry.position < position) {
                return;
            }
            entry.position = entry.position == position ? kNoPosition : entry.position - 1;
        });
    }
};

namespace {

std::span<const UTF8String> IdsOf(const internal::ImplPtr<IdSet::Impl>& impl)
{
    return internal::ElementsOf(impl, &IdSet::Impl::ids);
}

}  // namespace

IdSet::IdSet() = default;

IdSet::IdSet(const IdSet& other) = default;

IdSet::IdSet(IdSet&& other) noexcept = default;

IdSet::~IdSet() = default;

IdSet& IdSet::operator=(const IdSet& other) = default;

IdSet& IdSet::operator=(IdSet&& other) noexcept = default;

IdSet::Impl& IdSet::Record()
{
    return internal::RecordOf(_impl);
}

bool IdSet::operator==(const IdSet& other) const
{
    return internal::SameElements(IdsOf(_impl), IdsOf(other._impl));
}

bool IdSet::operator!=(const IdSet& other)
{
    return !(*this == other);
}

bool operator<(const IdSet& left, const IdSet& right)
{
    return internal::Precedes(IdsOf(left._impl), IdsOf(right._impl));
}

void IdSet::AddWithUniquenessCheck(const UTF8String& id)
{
    Record().AddChecked(id);
}

void IdSet::AddWithUniquenessCheck(UTF8String&& id)
{
    Record().AddChecked(std::move(id));
}

void IdSet::AddWithoutUniquenessCheck(const UTF8String& id)
{
    Record().AddUnchecked(id);
}

void IdSet::AddWithoutUniquenessCheck(UTF8String&& id)
{
    Record().AddUnchecked(std::move(id));
}

void IdSet::AddAfter(const UTF8String& anchor, const UTF8String& id)
{
    if (anchor == id) {
        return;
    }
    Record().AddAfter(anchor, id);
}

void IdSet::Append(const IdSet& other)
{
    Impl& record = Record();
    record.StartIfEmpty();
    if (other._impl) {
        record.InsertCopies(record.ids.size(), *other._impl);
    }
}

void IdSet::AppendAfter(const UTF8String& anchor, const IdSet& other)
{
    Impl& record = Record();
    record.StartIfEmpty();
    if (other._impl) {
        record.InsertCopies(record.InsertionPointAfter(anchor), *other._impl);
    }
}

UTF8String& IdSet::At(size_t index)
{
    UTF8String& id = internal::CheckedAt(internal::ElementsOf(_impl, &Impl::ids), index);
    _impl->mutated = true;
    return id;
}

const UTF8String& IdSet::At(size_t index) const
{
    return internal::CheckedAt(IdsOf(_impl), index);
}

const UTF8String& IdSet::operator[](size_t index) const
{
    return _impl->ids[index];
}

void IdSet::Clear()
{
    if (_impl) {
        _impl->ids.clear();
        _impl->index.Clear();
        _impl->mutated = false;
    }
}

void IdSet::Delete(size_t index)
{
    if (index < Size()) {
        _impl->Delete(index);
    }
}

bool IdSet::Find(const UTF8String& id) const
{
    size_t unused = 0;
    return Find(id, unused);
}

bool IdSet::Find(const UTF8String& id, size_t& index) const
{
    return internal::FindPosition(IdsOf(_impl), id, index);
}

IsValueSpecifiedEnum IdSet::Index(const UTF8String& id, size_t& index) const
{
    return Find(id, index) ? kIsValueSpecified_Yes : kIsValueSpecified_No;
}

bool IdSet::IsEmpty() const
{
    return IdsOf(_impl).empty();
}

void IdSet::Reserve(size_t n)
{
    Impl& record = Record();
    internal::ReservePlaces(record.ids, n);
    record.index.ReserveFor(n);
}

size_t IdSet::Size() const
{
    return IdsOf(_impl).size();
}

}  // namespace Zel
