/*
 * Keeps the granularity flags as bits of one 16-bit number.
 */
#include "zel/settings/IncrementalUpdateGranularitySettings.h"

#include "zel/settings/internal/IncrementalUpdateGranularitySettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(IncrementalUpdateGranularitySettings);

IncrementalUpdateGranularitySettings::IncrementalUpdateGranularitySettings(
    const IncrementalUpdateGranularitySettings* other)
    : m_d(internal::SettingsSource(other).m_d)
{
}

void IncrementalUpdateGranularitySettings::AddGranularity(IncrementalUpdateGranularityEnum granularity)
{
    // The or is computed as int, hence the cast back. Object (1) with Body (2) gives 3; adding
    // Body again changes nothing.
    m_d->granularity = static_cast<uint16_t>(m_d->granularity | granularity);
}

IsValueSpecifiedEnum IncrementalUpdateGranularitySettings::QueryGranularity(
    IncrementalUpdateGranularityEnum granularity) const
{
    // With 3 stored, Face (4) answers No, while a combined 6 answers Yes through the Body bit.
    return (m_d->granularity & granularity) != 0 ? kIsValueSpecified_Yes : kIsValueSpecified_No;
}

}  // namespace Zel
