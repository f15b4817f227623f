// The root of every profile kind: a planar cross-section that swept and
// sectioned solids and sectioned surfaces refer to.
//
// A profile kind derives from IProfileData, which brings the owner tree
// (IBaseData, IDataResourceManager); nearly every query is pure, for the
// producer to answer. All queries are const:
//
//   IProfileData::ProfileTypeEnum type;
//   if (profile->Type(type) == kDataReturnCode_Ok && type == IProfileData::kProfileType_Area) { ... }
//
// A kind's own CheckSum calls IProfileData::CheckSum directly (not through
// the virtual table) and then appends its own values.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"
#include "zel/data/DataReturnCodeEnum.h"
#include "zel/data/IBaseData.h"
#include "zel/data/IDataResourceManager.h"

namespace Zel {

class ProfileDataVisitor;

class ZEL_API IProfileData : public IBaseData, public IDataResourceManager {
public:
    // The library itself writes only these two values; a producer may answer
    // others.
    enum ProfileTypeEnum : int32_t {
        kProfileType_Curve = 1,  // the profile is a curve
        kProfileType_Area = 2,   // the profile bounds an area
    };

    // Joins the owner's tree when the owner is managed (IDataResourceManager.h).
    explicit IProfileData(const IBaseData* owner);
    ~IProfileData() override;

    virtual DataReturnCodeEnum Type(ProfileTypeEnum& type) const = 0;
    // Every concrete kind calls the visitor's Visit overload for its own kind
    // and ignores a null visitor.
    virtual void AcceptVisitor(ProfileDataVisitor* visitor) const = 0;
    // The producer's own; the library never calls it.
    virtual void Reserved1() = 0;
    // Appends the profile's type ("%d") when Type answers kDataReturnCode_Ok,
    // the placeholder "#" otherwise; answers kDataReturnCode_Ok.
    virtual DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const;
};

}  // namespace Zel
