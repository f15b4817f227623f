/*
 * Joins a profile to its owner's tree and writes the type text that the keys of the profile kinds
 * start with.
 */
#include "zel/data/IProfileData.h"

#include "zel/data/ChangeKeyUtil.h"

namespace Zel {

IProfileData::IProfileData(const IBaseData* owner)
    : IBaseData(owner), IDataResourceManager(internal::TreeOwnerOf(owner))
{
}

IProfileData::~IProfileData() = default;

DataReturnCodeEnum IProfileData::CheckSum(SnapshotVersionEnum, UTF8String& key) const
{
    // Zero is neither enumerator; it gives type a defined value before the query.
    ProfileTypeEnum type = static_cast<ProfileTypeEnum>(0);
    ChangeKeyUtil::dump_description(key, "ProfileType");
    if (Type(type) == kDataReturnCode_Ok) {
        ChangeKeyUtil::Append(key, type);
    } else {
        ChangeKeyUtil::Append(key, ChangeKeyUtil::s_placeholder);
    }
    return kDataReturnCode_Ok;
}

}  // namespace Zel
