/*
 * Stores one merger and an ordered list of mergees behind a private Record, and hands them out as
 * copies. Mergees are addressed by position, so an index is good only until an earlier mergee is
 * removed. The methods use m_d without a check, which is why a moved-from object must be assigned
 * to before it is used again.
 */
#include "zel/data/MergeInfo.h"

#include <utility>
#include <vector>

namespace Zel {

struct MergeInfo::Record {
    struct Entity {
        UTF8String id;
        UTF16String name;
    };
    Entity merger;
    std::vector<Entity> mergees;
};

// Defaulted here rather than in the header, which only declares Record; at this point the type is
// complete.
MergeInfo::MergeInfo() = default;
MergeInfo::MergeInfo(const MergeInfo&) = default;
MergeInfo::MergeInfo(MergeInfo&&) noexcept = default;
MergeInfo& MergeInfo::operator=(const MergeInfo&) = default;
MergeInfo& MergeInfo::operator=(MergeInfo&&) noexcept = default;
MergeInfo::~MergeInfo() = default;

void MergeInfo::SetMerger(const UTF8String& id, const UTF16String& name)
{
    // Both strings are copied into a temporary entity first, so a throwing copy leaves the old
    // merger whole.
    m_d->merger = {id, name};
}

void MergeInfo::SetMerger(UTF8String&& id, UTF16String&& name)
{
    m_d->merger = {std::move(id), std::move(name)};
}

void MergeInfo::Merger(UTF8String& id, UTF16String& name) const
{
    id = m_d->merger.id;
    name = m_d->merger.name;
}

void MergeInfo::AddMergee(const UTF8String& id, const UTF16String& name)
{
    // Empty and repeated ids are accepted; each call adds an entry.
    m_d->mergees.push_back({id, name});
}

void MergeInfo::AddMergee(UTF8String&& id, UTF16String&& name)
{
    m_d->mergees.push_back({std::move(id), std::move(name)});
}

uint64_t MergeInfo::MergeesCount()
{
    return m_d->mergees.size();
}

bool MergeInfo::MergeeAt(uint64_t index, UTF8String& id, UTF16String& name) const
{
    if (index >= m_d->mergees.size()) {
        return false;
    }
    const Record::Entity& mergee = m_d->mergees[index];
    id = mergee.id;
    name = mergee.name;
    return true;
}

bool MergeInfo::SetMergeeAt(uint64_t index, const UTF8String& id, const UTF16String& name)
{
    // Copies first: a throwing copy leaves the mergee as it was.
    return SetMergeeAt(index, UTF8String(id), UTF16String(name));
}

bool MergeInfo::SetMergeeAt(uint64_t index, UTF8String&& id, UTF16String&& name)
{
    // Checked before anything is moved: on false the caller's strings still hold their text.
    if (index >= m_d->mergees.size()) {
        return false;
    }
    Record::Entity& mergee = m_d->mergees[index];
    mergee.id = std::move(id);
    mergee.name = std::move(name);
    return true;
}

bool MergeInfo::RemoveMergeeAt(uint64_t index)
{
    if (index >= m_d->mergees.size()) {
        return false;
    }
    // To remove several mergees by index, go from the highest down, since each removal shifts the
    // later ones.
    m_d->mergees.erase(m_d->mergees.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void MergeInfo::RemoveAllMergees()
{
    m_d->mergees.clear();
}

}  // namespace Zel
