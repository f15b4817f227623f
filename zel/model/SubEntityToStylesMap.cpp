/*
 * Keeps a set of style ids per sub-entity in an EntryOrderedMap, which holds the ids in entry
 * order beside the values looked up by id. Index queries read the ordered ids, while AllStyles and
 * IsEmpty read the values, so both must always describe the same entries.
 */
#include "zel/model/SubEntityToStylesMap.h"

#include "zel/core/internal/EntryOrderedMap.h"
#include "zel/core/NumericConverter.h"

namespace Zel {

struct SubEntityToStylesMap::Impl : internal::EntryOrderedMap<IdSet> {};

SubEntityToStylesMap::SubEntityToStylesMap() = default;
SubEntityToStylesMap::SubEntityToStylesMap(const SubEntityToStylesMap& other) = default;
SubEntityToStylesMap& SubEntityToStylesMap::operator=(const SubEntityToStylesMap& other) = default;
SubEntityToStylesMap::~SubEntityToStylesMap() = default;

UTF8String SubEntityToStylesMap::SubEntityId(uint32_t index) const
{
    return _impl->IdAt(index);
}

uint32_t SubEntityToStylesMap::SubEntityCount() const
{
    return NumericConverter::SizeToULong(_impl->ids.size());
}

void SubEntityToStylesMap::SetStyles(const UTF8String& id, const IdSet& styles)
{
    _impl->Set(id, styles);
}

void SubEntityToStylesMap::AppendStylesMap(const SubEntityToStylesMap& other)
{
    // Ask other again at every step: its virtual queries decide what it holds.
    for (uint32_t i = 0; i < other.SubEntityCount(); ++i) {
        const UTF8String id = other.SubEntityId(i);
        // Styles returns its set by value, so the copy is complete before Set changes this map.
        // Set is called directly, so an override of SetStyles does not see appended entries.
        _impl->Set(id, other.Styles(id));
    }
}

IdSet SubEntityToStylesMap::Styles(const UTF8String& id) const
{
    const IdSet* styles = _impl->Find(id);
    return styles != nullptr ? *styles : IdSet();
}

void SubEntityToStylesMap::RemoveStyles(const UTF8String& id)
{
    _impl->Remove(id);
}

IdSet SubEntityToStylesMap::AllStyles() const
{
    IdSet all;
    for (const auto& [id, styles] : _impl->values) {
        for (size_t i = 0; i < styles.Size(); ++i) {
            // For example, "face-a" with s2, s1 and "face-b" with s1, s3 give s2, s1, s3.
            all.AddWithUniquenessCheck(styles[i]);
        }
    }
    return all;
}

void SubEntityToStylesMap::RemoveAllStyles()
{
    _impl->Clear();
}

bool SubEntityToStylesMap::IsEmpty() const
{
    return _impl->values.empty();
}

}  // namespace Zel
