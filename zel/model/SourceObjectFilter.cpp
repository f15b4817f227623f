/*
 * Stores what a producer needs to filter source objects: a set of ids with a type code, and
 * separately the type name and id of one object. Each class keeps its data in a Record defined
 * here, so the members that create or destroy a Record have to be defined here too. The two
 * classes do not call each other; a caller passes an info's id to the filter itself.
 */
#include "zel/model/SourceObjectFilter.h"

#include <unordered_set>
#include <utility>

#include "zel/core/HashUtil.h"

namespace Zel {

ISourceObjectFilter::~ISourceObjectFilter() = default;

// The type does not affect the set: IsInFilter answers plain membership whatever type is stored.
struct SourceObjectFilter::Record {
    SourceObjectFilterType type;
    std::unordered_set<UTF8String, HashUtil::AStringHash> ids;
};

SourceObjectFilter::SourceObjectFilter(SourceObjectFilterType type) : m_d(std::make_unique<Record>(Record{type, {}})) {}

SourceObjectFilter::~SourceObjectFilter() = default;

void SourceObjectFilter::AddToFilter(const UTF8String& id)
{
    m_d->ids.insert(id);
}

bool SourceObjectFilter::IsInFilter(const UTF8String& id) const
{
    return m_d->ids.find(id) != m_d->ids.end();
}

void SourceObjectFilter::SetFilterType(SourceObjectFilterType type)
{
    m_d->type = type;
}

SourceObjectFilterType SourceObjectFilter::Type() const
{
    return m_d->type;
}

struct SourceObjectInfoForFilter::Record {
    UTF8String typeName;
    UTF8String id;
};

// The body writes through m_d at once, so it relies on ImplPtr's default constructor having made a
// Record.
SourceObjectInfoForFilter::SourceObjectInfoForFilter(UTF8String typeName)
{
    m_d->typeName = std::move(typeName);
}

SourceObjectInfoForFilter::SourceObjectInfoForFilter(UTF8String typeName, UTF8String id)
{
    m_d->typeName = std::move(typeName);
    m_d->id = std::move(id);
}

// Defaulted here rather than in the header because Record is an incomplete type there.
SourceObjectInfoForFilter::SourceObjectInfoForFilter(const SourceObjectInfoForFilter&) = default;
SourceObjectInfoForFilter::SourceObjectInfoForFilter(SourceObjectInfoForFilter&&) noexcept = default;
SourceObjectInfoForFilter& SourceObjectInfoForFilter::operator=(const SourceObjectInfoForFilter&) = default;
SourceObjectInfoForFilter& SourceObjectInfoForFilter::operator=(SourceObjectInfoForFilter&&) noexcept = default;
SourceObjectInfoForFilter::~SourceObjectInfoForFilter() = default;

UTF8String SourceObjectInfoForFilter::Id() const
{
    return m_d->id;
}

UTF8String SourceObjectInfoForFilter::TypeName() const
{
    return m_d->typeName;
}

void SourceObjectInfoForFilter::SetId(UTF8String id)
{
    m_d->id = std::move(id);
}

void SourceObjectInfoForFilter::SetTypeName(UTF8String typeName)
{
    m_d->typeName = std::move(typeName);
}

}  // namespace Zel
