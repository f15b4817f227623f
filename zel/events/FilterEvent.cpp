/*
 * Keeps one flag in a record of its own and renders it as a fixed English sentence, so Message
 * depends on nothing but that flag.
 */
#include "zel/events/FilterEvent.h"

#include "zel/events/internal/EventRecords.h"

namespace Zel {

FilterEvent::FilterEvent() = default;
FilterEvent::FilterEvent(const FilterEvent& other) = default;
FilterEvent::FilterEvent(FilterEvent&& other) noexcept = default;
FilterEvent& FilterEvent::operator=(const FilterEvent& other) = default;
FilterEvent& FilterEvent::operator=(FilterEvent&& other) noexcept = default;
FilterEvent::~FilterEvent() = default;

// The narrower return type lets a caller holding a FilterEvent use the copy without a cast; the
// caller must delete it.
FilterEvent* FilterEvent::Clone() const
{
    return new FilterEvent(*this);
}

UTF16String FilterEvent::Message(IMessageProvider* /*provider*/) const
{
    UTF16String text(u"Invisible objects are filtered in the producer: ");
    // The flag picks only the last word: false, the default, ends the sentence in "No."
    text += m_d->bInvisibleObjectsFilteredInProducer ? u"Yes." : u"No.";
    return text;
}

bool FilterEvent::InvisibleObjectsFilteredInProducer() const
{
    return m_d->bInvisibleObjectsFilteredInProducer;
}

void FilterEvent::SetInvisibleObjectsFilteredInProducer(bool filtered)
{
    m_d->bInvisibleObjectsFilteredInProducer = filtered;
}

}  // namespace Zel
