// How finely an incremental update is split: a set of granularity flags,
// combined with bitwise or. A new set holds kIncrementalUpdateGranularity_Object
// alone; flags are only ever added.
//
//   IncrementalUpdateGranularitySettings granularity;
//   granularity.AddGranularity(kIncrementalUpdateGranularity_Body);
//   granularity.QueryGranularity(kIncrementalUpdateGranularity_Face);   // kIsValueSpecified_No
//
// Unlike the other settings classes it has no editable twin: every member is
// public.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

// Single-bit flags, stored in 16 bits.
enum IncrementalUpdateGranularityEnum : uint16_t {
    // Whole objects are updated.
    kIncrementalUpdateGranularity_Object = 1,
    // Single bodies of an object are updated.
    kIncrementalUpdateGranularity_Body = 2,
    // Single faces of a body are updated.
    kIncrementalUpdateGranularity_Face = 4,
};

struct IncrementalUpdateGranularitySettingsImpl;

class ZEL_API IncrementalUpdateGranularitySettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(IncrementalUpdateGranularitySettings);
    // A copy of *other; throws GeneralException when other is null.
    explicit IncrementalUpdateGranularitySettings(const IncrementalUpdateGranularitySettings* other);
    virtual ~IncrementalUpdateGranularitySettings();

    // Adds the flag bits of granularity to the set.
    void AddGranularity(IncrementalUpdateGranularityEnum granularity);
    // kIsValueSpecified_Yes when the set holds at least one of the flag bits
    // of granularity.
    IsValueSpecifiedEnum QueryGranularity(IncrementalUpdateGranularityEnum granularity) const;

private:
    friend struct internal::SettingsRecordAccess;
    internal::ImplPtr<IncrementalUpdateGranularitySettingsImpl> m_d;
};

}  // namespace Zel
