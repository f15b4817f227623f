#include "zel/properties/PropertyDatabase.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include "zel/core/HashUtil.h"
#include "zel/properties/IProperty.h"
#include "zel/properties/PropertySchema.h"

namespace Zel {
namespace {

// The id table: the entries in order of addition, and an open-addressing
// index over them (linear probing, at most half full). Each index slot holds
// 32 bits of the id's hash beside the entry's position, so a probe rarely
// reads an entry that is not the one looked for, and the table makes no
// allocation per id beyond the id's own text.
class IdTable {
public:
    struct Entry {
        UTF8String id;
        const IProperty* property;
        uint64_t hash;  // kept for growing, which then reads no text
    };

    const std::vector<Entry>& Entries() const { return m_entries; }

    // The entry with id, or null.
    const Entry* Find(const UTF8String& id) const
    {
        if (m_entries.empty()) {
            return nullptr;
        }
        const uint64_t slot = m_slots[SlotOf(id, HashUtil::AStringHash()(id))];
        return slot == kFree ? nullptr : &m_entries[PositionOf(slot)];
    }

    // Adds (id, property) unless id is there; answers the entry with id and
    // whether it was added. Throws only before anything changed.
    std::pair<const Entry*, bool> Insert(UTF8String&& id, const IProperty* property)
    {
        const uint64_t hash = HashUtil::AStringHash()(id);
        if (m_entries.size() >= kMaxEntries) {
            throw std::length_error("vector too long");
        }
        if ((m_entries.size() + 1) * 2 > m_slots.size()) {
            Grow();
        }
        const size_t i = SlotOf(id, hash);
        if (m_slots[i] != kFree) {
            return {&m_entries[PositionOf(m_slots[i])], false};
        }
        // Grow made room for the entry, so this cannot throw.
        m_entries.push_back(Entry{std::move(id), property, hash});
        m_slots[i] = (Tag(hash) << 32) | m_entries.size();
        m_lastSlot = i;
        return {&m_entries.back(), true};
    }

    // Takes back the entry that the last Insert added. No entry probed past
    // its slot, which was free when every other entry was placed.
    void RemoveLast()
    {
        m_slots[m_lastSlot] = kFree;
        m_entries.pop_back();
    }

private:
    static constexpr uint64_t kFree = 0;
    static constexpr size_t kMaxEntries = UINT32_MAX;

    static uint64_t Tag(uint64_t hash) { return hash >> 32; }
    static uint64_t TagOf(uint64_t slot) { return slot >> 32; }
    // Slots hold the position plus one, so that 0 marks a free slot.
    static size_t PositionOf(uint64_t slot) { return static_cast<size_t>(slot & UINT32_MAX) - 1; }

    // The index slot that holds id, or the free slot where it would go. The
    // index is never full, so the probe ends.
    size_t SlotOf(const UTF8String& id, uint64_t hash) const
    {
        size_t i = hash & m_mask;
        for (uint64_t slot = m_slots[i]; slot != kFree; slot = m_slots[i]) {
            if (TagOf(slot) == Tag(hash) && m_entries[PositionOf(slot)].id == id) {
                break;
            }
            i = (i + 1) & m_mask;
        }
        return i;
    }

    // Doubles the index and makes room for as many entries as it may
    // index; changes nothing when an allocation fails.
    void Grow()
    {
        const size_t capacity = m_slots.empty() ? 16 : m_slots.size() * 2;
        std::vector<uint64_t> slots(capacity, kFree);
        m_entries.reserve(capacity / 2);
        const size_t mask = capacity - 1;
        for (size_t position = 0; position < m_entries.size(); ++position) {
            const uint64_t hash = m_entries[position].hash;
            size_t i = hash & mask;
            while (slots[i] != kFree) {
                i = (i + 1) & mask;
            }
            slots[i] = (Tag(hash) << 32) | (position + 1);
        }
        m_slots.swap(slots);
        m_mask = mask;
    }

    std::vector<Entry> m_entries;
    std::vector<uint64_t> m_slots;
    size_t m_mask = 0;
    size_t m_lastSlot = 0;
};

constexpr size_t kSchemaKinds = 3;

const IdSet& NoSchemaIds()
{
    static const IdSet empty;
    return empty;
}

}  // namespace

// ---- the database

struct PropertyDatabase::Record {
    IdTable table;
    std::unordered_set<const IProperty*> duplicates;
    std::array<IdSet, kSchemaKinds> schemaIds;

    Record() = default;
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    ~Record()
    {
        for (const auto& entry : table.Entries()) {
            delete entry.property;
        }
        for (const IProperty* duplicate : duplicates) {
            delete duplicate;
        }
    }
};

PropertyDatabase::PropertyDatabase() = default;
PropertyDatabase::~PropertyDatabase() = default;

void PropertyDatabase::AddProperty(const IProperty* property)
{
    if (property == nullptr) {
        return;
    }
    // Nothing is taken over until every step that can fail has succeeded.
    const auto [entry, inserted] = m_d->table.Insert(property->Id(), property);
    if (!inserted) {
        if (entry->property != property) {
            m_d->duplicates.insert(property);
        }
        return;
    }
    const auto* schema = dynamic_cast<const PropertySchema*>(property);
    if (schema == nullptr) {
        return;
    }
    const auto kind = static_cast<size_t>(schema->Type());
    if (kind >= kSchemaKinds) {
        return;
    }
    try {
        m_d->schemaIds[kind].AddWithoutUniquenessCheck(entry->id);
    } catch (...) {
        m_d->table.RemoveLast();
        throw;
    }
}

IsValueSpecifiedEnum PropertyDatabase::PropertyAt(const UTF8String& id, const IProperty*& property) const
{
    const IdTable::Entry* found = m_d->table.Find(id);
    if (found == nullptr) {
        return kIsValueSpecified_No;
    }
    property = found->property;
    return kIsValueSpecified_Yes;
}

const IdSet& PropertyDatabase::PropertySchemaIds(PropertySchemaTypeEnum type) const
{
    const auto kind = static_cast<size_t>(type);
    return kind < kSchemaKinds ? m_d->schemaIds[kind] : NoSchemaIds();
}

size_t PropertyDatabase::Size() const { return m_d->table.Entries().size(); }
bool PropertyDatabase::IsEmpty() const { return m_d->table.Entries().empty(); }

// ---- iterators

struct PropertyDatabase::Iterator::Record {
    const IdTable* table = nullptr;
    size_t position = 0;

    // The entry at the position; throws when there is none.
    const IdTable::Entry& Entry() const
    {
        if (table == nullptr || position >= table->Entries().size()) {
            throw std::out_of_range("PropertyDatabase::Iterator has no position");
        }
        return table->Entries()[position];
    }
};

PropertyDatabase::Iterator PropertyDatabase::begin() const
{
    Iterator it;
    it.m_d->table = &m_d->table;
    it.m_d->position = 0;
    return it;
}

PropertyDatabase::Iterator PropertyDatabase::end() const
{
    Iterator it;
    it.m_d->table = &m_d->table;
    it.m_d->position = m_d->table.Entries().size();
    return it;
}

PropertyDatabase::Iterator::Iterator() = default;
PropertyDatabase::Iterator::Iterator(const Iterator& other) = default;
PropertyDatabase::Iterator::Iterator(Iterator&& other) noexcept = default;
PropertyDatabase::Iterator::~Iterator() = default;
PropertyDatabase::Iterator& PropertyDatabase::Iterator::operator=(const Iterator& other) = default;
PropertyDatabase::Iterator& PropertyDatabase::Iterator::operator=(Iterator&& other) noexcept = default;

UTF8String PropertyDatabase::Iterator::first() const { return m_d->Entry().id; }
const IProperty* PropertyDatabase::Iterator::second() const { return m_d->Entry().property; }

PropertyDatabase::Iterator& PropertyDatabase::Iterator::operator++()
{
    m_d->Entry();
    ++m_d->position;
    return *this;
}

PropertyDatabase::Iterator PropertyDatabase::Iterator::operator++(int)
{
    Iterator old(*this);
    ++*this;
    return old;
}

bool operator==(const PropertyDatabase::Iterator& left, const PropertyDatabase::Iterator& right)
{
    const auto* a = left.m_d.get();
    const auto* b = right.m_d.get();
    const bool aPlaced = a != nullptr && a->table != nullptr;
    const bool bPlaced = b != nullptr && b->table != nullptr;
    if (!aPlaced || !bPlaced) {
        return aPlaced == bPlaced;
    }
    return a->table == b->table && a->position == b->position;
}

bool operator!=(const PropertyDatabase::Iterator& left, const PropertyDatabase::Iterator& right)
{
    return !(left == right);
}

}  // namespace Zel
