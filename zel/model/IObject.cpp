#include "zel/model/IObject.h"

namespace Zel {

IObject::~IObject() = default;

bool IObject::IsThreadSafe() const
{
    return false;
}

IsValueSpecifiedEnum IObject::ExtensionDataByTypeId(const UTF8String&, ExtensionDataContent&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IObject::ExtensionDataChangeKeyByTypeId(const UTF8String&, SnapshotVersionEnum,
                                                             UTF8String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IObject::ChangeKey(SnapshotVersionEnum, UTF8String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IObject::VersionPersistentId(UTF8String&) const
{
    return kIsValueSpecified_No;
}

IdSet IObject::PropertyIds() const
{
    return IdSet();
}

const IdSet& IObject::Properties() const
{
    // One set per thread: a caller reads its reference while other threads
    // refill theirs. A PropertyIds that calls this default again on the same
    // thread finishes before the outer call assigns.
    thread_local IdSet properties;
    properties = PropertyIds();
    return properties;
}

const IDomainData* IObject::DomainData() const
{
    return nullptr;
}

IsValueSpecifiedEnum IObject::KeyframeAnimationChannels(IdSet&) const
{
    return kIsValueSpecified_No;
}

}  // namespace Zel
