// The event that tells whether the producer filtered out invisible objects.
//
//   FilterEvent filtered;
//   filtered.SetInvisibleObjectsFilteredInProducer(true);
//   filtered.Message(nullptr);   // "Invisible objects are filtered in the producer: Yes."
//
// Its text is its own, in English; the provider is not asked.
#pragma once

#include "zel/core/ImplPtr.h"
#include "zel/events/ObjectProcessEvent.h"

namespace Zel {

class ZEL_API FilterEvent : public ObjectProcessEvent {
public:
    // The flag false.
    FilterEvent();
    FilterEvent(const FilterEvent& other);
    FilterEvent(FilterEvent&& other) noexcept;
    FilterEvent& operator=(const FilterEvent& other);
    FilterEvent& operator=(FilterEvent&& other) noexcept;
    ~FilterEvent() override;

    FilterEvent* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;

    bool InvisibleObjectsFilteredInProducer() const;
    void SetInvisibleObjectsFilteredInProducer(bool filtered);

private:
    friend struct internal::EventRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
