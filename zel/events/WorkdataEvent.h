// Workdata events: the usage statistics of one translation component.
//
// A producer, consumer or processing service fills one and fires it like any
// other event; the usage telemetry turns it into analytics data, name/value
// pairs whose names all begin with "Zel.":
//
//   ProducerWorkdata workdata;
//   workdata.SetProducerName("StepReader");
//   workdata.SetFileExtension("stp");          // stored as ".stp"
//   workdata.AddOption(u"Healing", u"on");
//   events->FireEvent(&workdata);
//
//   NameValuePairSetW pairs;
//   workdata.WorkdataForAnalytics(pairs);
//   // "Zel.Version", "Zel.Event" = "Zel::ProducerWorkdata",
//   // "Zel.ComponentName" = "StepReader", "Zel.FileExtension" = ".stp",
//   // "Zel.IsAssembly" ... "Zel.HasPMI", "Zel.Options.Healing" = "on"
//
// WorkdataEvent is the abstract base; ProducerWorkdata, ConsumerWorkdata,
// ProcessorWorkdata and ObjectCountsWorkdata are the concrete events.
// Options and custom data keep insertion order and accept repeated names.
//
// Adding options or custom data, setting the severity and counting take the
// record's data lock, as the event log does when it writes or reads an event;
// the getters, the name and flag setters and WorkdataForAnalytics do not: an
// event must not be read while another thread adds to it. Copies are deep; a
// moved-from event may only be destroyed or assigned to.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/events/Event.h"

namespace Zel {

class IObject;
class NameValuePairSetW;

namespace internal {
struct WorkdataRecordAccess;
}

class ZEL_API WorkdataEvent : public Event {
public:
    ~WorkdataEvent() override;

    Event* Clone() const override = 0;
    UTF16String Message(IMessageProvider* provider) const override = 0;
    // The stored severity: 3 unless set otherwise.
    EventSeverityEnum EventSeverity() const override;
    IsValueSpecifiedEnum EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const override;

    virtual void AddOption(const UTF16String& name, const UTF16String& value);
    virtual uint64_t OptionCount() const;
    // 1 and the pair at `index`; 0 and both left untouched past the end.
    virtual IsValueSpecifiedEnum OptionAt(uint64_t index, UTF16String& name, UTF16String& value) const;
    virtual void AddCustomData(const UTF16String& name, const UTF16String& value);
    virtual uint64_t CustomDataCount() const;
    virtual IsValueSpecifiedEnum CustomDataAt(uint64_t index, UTF16String& name, UTF16String& value) const;
    // Appends the event's analytics pairs to `pairs`; always answers 1.
    virtual IsValueSpecifiedEnum WorkdataForAnalytics(NameValuePairSetW& pairs) const;

    void SetEventSeverity(EventSeverityEnum severity);
    // InternalComponentName() as reported to the telemetry: prefixed with
    // "Zel." unless it is empty or already begins with "Zel." or "Zel:".
    UTF8String ComponentName() const;

protected:
    WorkdataEvent();
    WorkdataEvent(const WorkdataEvent& other);
    WorkdataEvent(WorkdataEvent&& other) noexcept;
    WorkdataEvent& operator=(const WorkdataEvent& other);
    WorkdataEvent& operator=(WorkdataEvent&& other) noexcept;

    // The name of the component that filled the event.
    virtual UTF8String InternalComponentName() const = 0;

    // The pieces of WorkdataForAnalytics, for the overrides. The first appends
    // "Zel.Version", "Zel.Event" and "Zel.ComponentName" and answers the key
    // prefix "Zel."; the others append the options or the custom data under
    // that prefix.
    UTF16String PrefixAndBaseDataForAnalytics(NameValuePairSetW& pairs) const;
    void OptionDataForAnalytics(const UTF16String& prefix, NameValuePairSetW& pairs) const;
    void CustomDataForAnalytics(const UTF16String& prefix, NameValuePairSetW& pairs) const;

private:
    friend struct internal::WorkdataRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// What a producer read: its name, the kind of file and what the file held.
class ZEL_API ProducerWorkdata : public WorkdataEvent {
public:
    ProducerWorkdata();
    ProducerWorkdata(const ProducerWorkdata& other);
    ProducerWorkdata(ProducerWorkdata&& other) noexcept;
    ProducerWorkdata& operator=(const ProducerWorkdata& other);
    ProducerWorkdata& operator=(ProducerWorkdata&& other) noexcept;
    ~ProducerWorkdata() override;

    Event* Clone() const override;
    // The producer name; the provider is not asked.
    UTF16String Message(IMessageProvider* provider) const override;
    IsValueSpecifiedEnum WorkdataForAnalytics(NameValuePairSetW& pairs) const override;

    virtual void SetProducerName(const UTF8String& name);
    // "stp" is stored as ".stp"; a text with a dot anywhere is stored as given.
    virtual void SetFileExtension(const UTF8String& extension);
    virtual void SetIsAssembly(bool isAssembly);
    virtual void SetHas2DDrawings(bool has2DDrawings);
    virtual void SetHasPMI(bool hasPMI);

    UTF8String ProducerName() const;
    UTF8String FileExtension() const;
    bool IsAssembly() const;
    bool Has2DDrawings() const;
    bool HasPMI() const;

protected:
    UTF8String InternalComponentName() const override;

private:
    friend struct internal::WorkdataRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// What a consumer wrote: its name and the kind of file.
class ZEL_API ConsumerWorkdata : public WorkdataEvent {
public:
    ConsumerWorkdata();
    ConsumerWorkdata(const ConsumerWorkdata& other);
    ConsumerWorkdata(ConsumerWorkdata&& other) noexcept;
    ConsumerWorkdata& operator=(const ConsumerWorkdata& other);
    ConsumerWorkdata& operator=(ConsumerWorkdata&& other) noexcept;
    ~ConsumerWorkdata() override;

    Event* Clone() const override;
    // The consumer name; the provider is not asked.
    UTF16String Message(IMessageProvider* provider) const override;
    IsValueSpecifiedEnum WorkdataForAnalytics(NameValuePairSetW& pairs) const override;

    virtual void SetConsumerName(const UTF8String& name);
    // As ProducerWorkdata::SetFileExtension.
    virtual void SetFileExtension(const UTF8String& extension);

    UTF8String ConsumerName() const;
    UTF8String FileExtension() const;

protected:
    UTF8String InternalComponentName() const override;

private:
    friend struct internal::WorkdataRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// Which processing service ran. Always reported at severity 3.
class ZEL_API ProcessorWorkdata : public WorkdataEvent {
public:
    ProcessorWorkdata();
    ProcessorWorkdata(const ProcessorWorkdata& other);
    ProcessorWorkdata(ProcessorWorkdata&& other) noexcept;
    ProcessorWorkdata& operator=(const ProcessorWorkdata& other);
    ProcessorWorkdata& operator=(ProcessorWorkdata&& other) noexcept;
    ~ProcessorWorkdata() override;

    Event* Clone() const override;
    // The service name; the provider is not asked.
    UTF16String Message(IMessageProvider* provider) const override;
    // 3, whatever SetEventSeverity stored.
    EventSeverityEnum EventSeverity() const override;
    IsValueSpecifiedEnum WorkdataForAnalytics(NameValuePairSetW& pairs) const override;

    virtual void SetServiceName(const UTF8String& name);

    UTF8String ServiceName() const;

protected:
    UTF8String InternalComponentName() const override;

private:
    friend struct internal::WorkdataRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// How many objects of each kind a component handled, keyed by the name of
// the object's interface ("IBrep", "IPart", ...):
//
//   ObjectCountsWorkdata counts;
//   counts.SetComponentName("StepReader");
//   counts.IncreaseCount(brep);            // "IBrep": 1
//   counts.SetCountingResult("IBrep", 7);  // "IBrep": 7
//
// Lights and animations have no counted kind; counting them changes nothing.
class ZEL_API ObjectCountsWorkdata : public WorkdataEvent {
public:
    ObjectCountsWorkdata();
    ObjectCountsWorkdata(const ObjectCountsWorkdata& other);
    ObjectCountsWorkdata(ObjectCountsWorkdata&& other) noexcept;
    ObjectCountsWorkdata& operator=(const ObjectCountsWorkdata& other);
    ObjectCountsWorkdata& operator=(ObjectCountsWorkdata&& other) noexcept;
    ~ObjectCountsWorkdata() override;

    Event* Clone() const override;
    // ComponentName(); the provider is not asked.
    UTF16String Message(IMessageProvider* provider) const override;
    IsValueSpecifiedEnum WorkdataForAnalytics(NameValuePairSetW& pairs) const override;

    virtual void SetComponentName(const UTF8String& name);
    // Sets the count of a kind, adding the kind when it is new; an empty name
    // or a null object changes nothing.
    virtual void SetCountingResult(const UTF8String& typeName, uint64_t count);
    virtual void SetCountingResult(const IObject* object, uint64_t count);
    // Raises the count of a kind by one, starting it at one.
    virtual void IncreaseCount(const UTF8String& typeName);
    virtual void IncreaseCount(const IObject* object);
    virtual uint64_t CountingTypeCount() const;
    // 1 and the entry at `index`, in order of first counting; 0 and both
    // left untouched past the end.
    virtual IsValueSpecifiedEnum CountingResultAt(uint64_t index, UTF8String& typeName, uint64_t& count) const;

protected:
    UTF8String InternalComponentName() const override;

private:
    friend struct internal::WorkdataRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
