/*
 * Stores the domain data of occurrences and of type objects as plain values in a private record
 * per object. Each class is filled either from given texts or by querying another object through
 * its abstract interface, so the source may be of any implementation. The getters then answer from
 * the record alone and never go back to the source. After construction only the attach and add
 * methods change a record, and they take no lock.
 */
#include "zel/properties/AECObjectData.h"

#include <optional>
#include <utility>
#include <vector>

#include "zel/core/internal/OptionalAnswer.h"
#include "zel/core/TypesafeId.h"
#include "zel/events/GeneralException.h"

namespace Zel {

struct AECObjectData::Record {
    UTF8String typeId;
    UTF8String sourceType;
    // Empty means not specified, which differs from an attached id whose content happens to be
    // empty.
    std::optional<AECTypeObjectId> typeObject;
};

AECObjectData::AECObjectData(const UTF8String& ownerObjectId, const UTF8String& typeId,
                             const UTF8String& sourceType)
    : IAECObjectData(ownerObjectId)
{
    m_d->typeId = typeId;
    m_d->sourceType = sourceType;
}

AECObjectData::AECObjectData(const IAECObjectData* source, const UTF8String& ownerObjectId)
    : IAECObjectData(ownerObjectId)
{
    if (source == nullptr) {
        return;
    }
    m_d->typeId = source->TypeId();
    m_d->sourceType = source->SourceType();
    // The id is taken only when the source answers Yes; otherwise the local is dropped and the
    // optional stays empty, so the copy also reports not specified.
    AECTypeObjectId typeObject;
    if (source->TypeObjectId(typeObject) == kIsValueSpecified_Yes) {
        m_d->typeObject = std::move(typeObject);
    }
}

AECObjectData::~AECObjectData() = default;

UTF8String AECObjectData::TypeId() const
{
    return m_d->typeId;
}

UTF8String AECObjectData::SourceType() const
{
    return m_d->sourceType;
}

IsValueSpecifiedEnum AECObjectData::TypeObjectId(AECTypeObjectId& id) const
{
    return internal::Answer(m_d->typeObject, id);
}

void AECObjectData::AttachTypeObject(const AECTypeObjectId& id)
{
    m_d->typeObject = id;
}

struct AECTypeObjectData::Record {
    UTF8String typeId;
    UTF8String sourceType;
    std::vector<SharedGeometryComponentId> components;
};

AECTypeObjectData::AECTypeObjectData(const UTF8String& ownerObjectId, const UTF8String& typeId,
                                     const UTF8String& sourceType)
    : IAECTypeObjectData(ownerObjectId)
{
    m_d->typeId = typeId;
    m_d->sourceType = sourceType;
}

AECTypeObjectData::AECTypeObjectData(const IAECTypeObjectData* source, const UTF8String& ownerObjectId)
    : IAECTypeObjectData(ownerObjectId)
{
    if (source == nullptr) {
        return;
    }
    m_d->typeId = source->TypeId();
    m_d->sourceType = source->SourceType();
    // Nothing is reserved on the strength of a count that a producer
    // reports: the list grows only with the ids the source hands out.
    for (size_t i = 0; i < source->SharedGeometryComponentIdCount(); ++i) {
        m_d->components.push_back(source->SharedGeometryComponentIdAt(i));
    }
}

AECTypeObjectData::~AECTypeObjectData() = default;

UTF8String AECTypeObjectData::TypeId() const
{
    return m_d->typeId;
}

UTF8String AECTypeObjectData::SourceType() const
{
    return m_d->sourceType;
}

size_t AECTypeObjectData::SharedGeometryComponentIdCount() const
{
    return m_d->components.size();
}

// The reference points into the vector: adding another id may reallocate the storage and leave it
// dangling, so copy the id if it must outlive an addition.
const SharedGeometryComponentId& AECTypeObjectData::SharedGeometryComponentIdAt(size_t index) const
{
    // With an empty list even index 0 is refused.
    if (index >= m_d->components.size()) {
        throw GeneralException("Invalid shared geometry component id  index.");
    }
    return m_d->components[index];
}

void AECTypeObjectData::AddSharedGeometryComponentId(const SharedGeometryComponentId& id)
{
    m_d->components.push_back(id);
}

}  // namespace Zel
