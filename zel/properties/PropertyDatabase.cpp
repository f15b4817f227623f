#include "zel/properties/PropertyDatabase.h"

#include <array>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "zel/core/HashUtil.h"
#include "zel/properties/IProperty.h"
#include "zel/properties/PropertySchema.h"

namespace Zel {
namespace {

using IdTable = std::unordered_map<UTF8String, const IProperty*, HashUtil::AStringHash>;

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
        for (const auto& entry : table) {
            delete entry.second;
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
    auto [position, inserted] = m_d->table.try_emplace(property->Id(), property);
    if (!inserted) {
        if (position->second != property) {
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
        m_d->schemaIds[kind].AddWithoutUniquenessCheck(position->first);
    } catch (...) {
        m_d->table.erase(position);
        throw;
    }
}

IsValueSpecifiedEnum PropertyDatabase::PropertyAt(const UTF8String& id, const IProperty*& property) const
{
    const auto found = m_d->table.find(id);
    if (found == m_d->table.end()) {
        return kIsValueSpecified_No;
    }
    property = found->second;
    return kIsValueSpecified_Yes;
}

const IdSet& PropertyDatabase::PropertySchemaIds(PropertySchemaTypeEnum type) const
{
    const auto kind = static_cast<size_t>(type);
    return kind < kSchemaKinds ? m_d->schemaIds[kind] : NoSchemaIds();
}

size_t PropertyDatabase::Size() const { return m_d->table.size(); }
bool PropertyDatabase::IsEmpty() const { return m_d->table.empty(); }

// ---- iterators

struct PropertyDatabase::Iterator::Record {
    const IdTable* table = nullptr;
    IdTable::const_iterator position;

    // The entry at the position; throws when there is none.
    const IdTable::value_type& Entry() const
    {
        if (table == nullptr || position == table->end()) {
            throw std::out_of_range("PropertyDatabase::Iterator has no position");
        }
        return *position;
    }
};

PropertyDatabase::Iterator PropertyDatabase::begin() const
{
    Iterator it;
    it.m_d->table = &m_d->table;
    it.m_d->position = m_d->table.begin();
    return it;
}

PropertyDatabase::Iterator PropertyDatabase::end() const
{
    Iterator it;
    it.m_d->table = &m_d->table;
    it.m_d->position = m_d->table.end();
    return it;
}

PropertyDatabase::Iterator::Iterator() = default;
PropertyDatabase::Iterator::Iterator(const Iterator& other) = default;
PropertyDatabase::Iterator::Iterator(Iterator&& other) noexcept = default;
PropertyDatabase::Iterator::~Iterator() = default;
PropertyDatabase::Iterator& PropertyDatabase::Iterator::operator=(const Iterator& other) = default;
PropertyDatabase::Iterator& PropertyDatabase::Iterator::operator=(Iterator&& other) noexcept = default;

UTF8String PropertyDatabase::Iterator::first() const { return m_d->Entry().first; }
const IProperty* PropertyDatabase::Iterator::second() const { return m_d->Entry().second; }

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
