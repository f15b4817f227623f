/*
 * Implements a base event that gathers facts about one component's work, and three kinds of it for
 * producers, consumers and processors. Setters fill records behind m_d, and WorkdataForAnalytics
 * later flattens them into name/value pairs in a fixed order: base data, facts of the kind,
 * options, custom data. The base learns the component's name through InternalComponentName, which
 * each of the three kinds answers from its own record. All keys share one prefix, which the base
 * data step returns for the later steps to build on.
 */
#include "zel/events/WorkdataEvent.h"

#include <mutex>

#include "zel/core/DemangleUtil.h"
#include "zel/core/NameValuePairSet.h"
#include "zel/core/RunTimeClassName.h"
#include "zel/core/Version.h"
#include "zel/events/internal/WorkdataRecords.h"

namespace Zel {

namespace {

bool StartsWith(const UTF8String& text, const char* prefix)
{
    // Find looks through the whole text, so a hit alone is not enough: "Zel." inside "MyZel.Step"
    // is found at 2 and refused.
    size_t found = 0;
    return text.Find(prefix, 0, found) == kIsValueSpecified_Yes && found == 0;
}

// A dot is put before an extension given without one, wherever the dot would be.
UTF8String DottedExtension(const UTF8String& extension)
{
    // "stp" becomes ".stp", while ".stp" and "tar.gz" come back unchanged. An empty extension
    // becomes a single dot.
    size_t found = 0;
    if (extension.Find('.', 0, found) == kIsValueSpecified_Yes) {
        return extension;
    }
    return UTF8String(".") + extension;
}

IsValueSpecifiedEnum PairAt(const internal::TextPairs& pairs, uint64_t index, UTF16String& name, UTF16String& value)
{
    // With two pairs, index 2 is already past the end: name and value are left untouched, so
    // callers must check the result before using them.
    if (index >= pairs.size()) {
        return kIsValueSpecified_No;
    }
    name = pairs[index].first;
    value = pairs[index].second;
    return kIsValueSpecified_Yes;
}

// `group` ("Options." or "CustomData.") under the prefix, with the dot between
// them that the prefix may already end with.
void AddGroupForAnalytics(const UTF16String& prefix, const char16_t* group, const internal::TextPairs& pairs,
                          NameValuePairSetW& out)
{
    UTF16String keyPrefix = prefix;
    // The empty test has to come first, since Length() - 1 would otherwise index before the first
    // character. The prefixes "Zel" and "Zel." both lead to keys such as "Zel.Options.Mode".
    if (keyPrefix.IsEmpty() || keyPrefix.Value()[keyPrefix.Length() - 1] != u'.') {
        keyPrefix += u".";
    }
    keyPrefix += group;
    // Pairs go out in the order they were added, and repeated names are handed to Add as they
    // stand.
    for (const auto& [name, value] : pairs) {
        out.Add(keyPrefix + name, value);
    }
}

const char16_t* BoolText(bool value)
{
    // Both results are string literals, so the pointer stays valid for the whole run.
    return value ? u"true" : u"false";
}

}  // namespace

// ---- WorkdataEvent

WorkdataEvent::WorkdataEvent() = default;
WorkdataEvent::WorkdataEvent(const WorkdataEvent& other) = default;
WorkdataEvent::WorkdataEvent(WorkdataEvent&& other) noexcept = default;
WorkdataEvent& WorkdataEvent::operator=(const WorkdataEvent& other) = default;
WorkdataEvent& WorkdataEvent::operator=(WorkdataEvent&& other) noexcept = default;
WorkdataEvent::~WorkdataEvent() = default;

Event::EventSeverityEnum WorkdataEvent::EventSeverity() const
{
    return m_d->m_severity;
}

IsValueSpecifiedEnum WorkdataEvent::EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const
{
    return Event::EventLog(pairs, provider);
}

void WorkdataEvent::SetEventSeverity(EventSeverityEnum severity)
{
    // AddOption and AddCustomData take this same mutex, so the three writers run one at a time.
    std::lock_guard<boost::mutex> lock(m_d->mutex);
    m_d->m_severity = severity;
}

void WorkdataEvent::AddOption(const UTF16String& name, const UTF16String& value)
{
    std::lock_guard<boost::mutex> lock(m_d->mutex);
    // There is no search for an existing entry: adding the same name twice keeps both pairs and
    // raises OptionCount by two.
    m_d->m_options.emplace_back(name, value);
}

uint64_t WorkdataEvent::OptionCount() const
{
    return m_d->m_options.size();
}

IsValueSpecifiedEnum WorkdataEvent::OptionAt(uint64_t index, UTF16String& name, UTF16String& value) const
{
    // Valid indexes run from 0 to OptionCount() - 1; a larger one is answered with
    // kIsValueSpecified_No.
    return PairAt(m_d->m_options, index, name, value);
}

void WorkdataEvent::AddCustomData(const UTF16String& name, const UTF16String& value)
{
    std::lock_guard<boost::mutex> lock(m_d->mutex);
    m_d->m_customData.emplace_back(name, value);
}

uint64_t WorkdataEvent::CustomDataCount() const
{
    return m_d->m_customData.size();
}

IsValueSpecifiedEnum WorkdataEvent::CustomDataAt(uint64_t index, UTF16String& name, UTF16String& value) const
{
    return PairAt(m_d->m_customData, index, name, value);
}

UTF8String WorkdataEvent::ComponentName() const
{
    UTF8String name = InternalComponentName();
    // An empty name stays empty instead of turning into a bare "Zel.", and a name that already has
    // either prefix is not given a second one. "Step" becomes "Zel.Step".
    if (name.IsEmpty() || StartsWith(name, "Zel.") || StartsWith(name, "Zel:")) {
        return name;
    }
    return UTF8String("Zel.") + name;
}

IsValueSpecifiedEnum WorkdataEvent::WorkdataForAnalytics(NameValuePairSetW& pairs) const
{
    // This call comes first because it supplies the prefix for the other two. Producer and
    // consumer repeat the sequence instead of calling this version, as their own facts go between
    // the base data and the options.
    const UTF16String prefix = PrefixAndBaseDataForAnalytics(pairs);
    OptionDataForAnalytics(prefix, pairs);
    CustomDataForAnalytics(prefix, pairs);
    return kIsValueSpecified_Yes;
}

UTF16String WorkdataEvent::PrefixAndBaseDataForAnalytics(NameValuePairSetW& pairs) const
{
    const UTF16String prefix(u"Zel.");
    pairs.Add(prefix + u"Version", UTF16String(UTF8String(Version::BuildId())));
    // typeid on the object itself yields its dynamic type, so a ProducerWorkdata is reported under
    // its own class name although this code sits in the base. When no name results, the pair is
    // left out.
    const UTF8String eventName = DemangleUtil::DemangledClassName(internal::RunTimeClassName(typeid(*this)));
    if (!eventName.IsEmpty()) {
        pairs.Add(prefix + u"Event", UTF16String(eventName));
    }
    // This is the name as it was set, without the "Zel." that ComponentName would add: "Step" is
    // reported as "Step". An unset name produces no pair.
    const UTF8String componentName = InternalComponentName();
    if (!componentName.IsEmpty()) {
        pairs.Add(prefix + u"ComponentName", UTF16String(componentName));
    }
    return prefix;
}

void WorkdataEvent::OptionDataForAnalytics(const UTF16String& prefix, NameValuePairSetW& pairs) const
{
    AddGroupForAnalytics(prefix, u"Options.", m_d->m_options, pairs);
}

void WorkdataEvent::CustomDataForAnalytics(const UTF16String& prefix, NameValuePairSetW& pairs) const
{
    // The separate group name keeps an option and a custom entry that are both called "Mode"
    // apart, as "Zel.Options.Mode" and "Zel.CustomData.Mode".
    AddGroupForAnalytics(prefix, u"CustomData.", m_d->m_customData, pairs);
}

// ---- ProducerWorkdata

ProducerWorkdata::ProducerWorkdata() = default;
ProducerWorkdata::ProducerWorkdata(const ProducerWorkdata& other) = default;
ProducerWorkdata::ProducerWorkdata(ProducerWorkdata&& other) noexcept = default;
ProducerWorkdata& ProducerWorkdata::operator=(const ProducerWorkdata& other) = default;
ProducerWorkdata& ProducerWorkdata::operator=(ProducerWorkdata&& other) noexcept = default;
ProducerWorkdata::~ProducerWorkdata() = default;

Event* ProducerWorkdata::Clone() const
{
    return new ProducerWorkdata(*this);
}

UTF16String ProducerWorkdata::Message(IMessageProvider*) const
{
    // The provider plays no part, so the text is the plain producer name even when one is passed.
    return UTF16String(m_d->m_sProducerName);
}

IsValueSpecifiedEnum ProducerWorkdata::WorkdataForAnalytics(NameValuePairSetW& pairs) const
{
    const UTF16String prefix = PrefixAndBaseDataForAnalytics(pairs);
    // These four pairs are added whether or not their setters were called, unlike the event and
    // component names above, which are skipped when empty.
    pairs.Add(prefix + u"FileExtension", UTF16String(m_d->m_sFileExtension));
    pairs.Add(prefix + u"IsAssembly", BoolText(m_d->m_bIsAssembly));
    pairs.Add(prefix + u"Has2DDrawings", BoolText(m_d->m_bHas2DDrawings));
    pairs.Add(prefix + u"HasPMI", BoolText(m_d->m_bHasPMI));
    OptionDataForAnalytics(prefix, pairs);
    CustomDataForAnalytics(prefix, pairs);
    return kIsValueSpecified_Yes;
}

void ProducerWorkdata::SetProducerName(const UTF8String& name)
{
    m_d->m_sProducerName = name;
}

void ProducerWorkdata::SetFileExtension(const UTF8String& extension)
{
    // The dotted form is what gets stored, so FileExtension returns ".stp" after "stp" was set.
    m_d->m_sFileExtension = DottedExtension(extension);
}

void ProducerWorkdata::SetIsAssembly(bool isAssembly)
{
    m_d->m_bIsAssembly = isAssembly;
}

void ProducerWorkdata::SetHas2DDrawings(bool has2DDrawings)
{
    m_d->m_bHas2DDrawings = has2DDrawings;
}

void ProducerWorkdata::SetHasPMI(bool hasPMI)
{
    m_d->m_bHasPMI = hasPMI;
}

UTF8String ProducerWorkdata::ProducerName() const
{
    return m_d->m_sProducerName;
}

UTF8String ProducerWorkdata::FileExtension() const
{
    return m_d->m_sFileExtension;
}

bool ProducerWorkdata::IsAssembly() const
{
    return m_d->m_bIsAssembly;
}

bool ProducerWorkdata::Has2DDrawings() const
{
    return m_d->m_bHas2DDrawings;
}

bool ProducerWorkdata::HasPMI() const
{
    return m_d->m_bHasPMI;
}

UTF8String ProducerWorkdata::InternalComponentName() const
{
    // ComponentName and the analytics base data both get the producer's name from here.
    return m_d->m_sProducerName;
}

// ---- ConsumerWorkdata

ConsumerWorkdata::ConsumerWorkdata() = default;
ConsumerWorkdata::ConsumerWorkdata(const ConsumerWorkdata& other) = default;
ConsumerWorkdata::ConsumerWorkdata(ConsumerWorkdata&& other) noexcept = default;
ConsumerWorkdata& ConsumerWorkdata::operator=(const ConsumerWorkdata& other) = default;
ConsumerWorkdata& ConsumerWorkdata::operator=(ConsumerWorkdata&& other) noexcept = default;
ConsumerWorkdata::~ConsumerWorkdata() = default;

Event* ConsumerWorkdata::Clone() const
{
    return new ConsumerWorkdata(*this);
}

UTF16String ConsumerWorkdata::Message(IMessageProvider*) const
{
    return UTF16String(m_d->m_sConsumerName);
}

IsValueSpecifiedEnum ConsumerWorkdata::WorkdataForAnalytics(NameValuePairSetW& pairs) const
{
    const UTF16String prefix = PrefixAndBaseDataForAnalytics(pairs);
    // The extension is the only fact a consumer adds; it must follow the base data call, which
    // returns the prefix.
    pairs.Add(prefix + u"FileExtension", UTF16String(m_d->m_sFileExtension));
    OptionDataForAnalytics(prefix, pairs);
    CustomDataForAnalytics(prefix, pairs);
    return kIsValueSpecified_Yes;
}

void ConsumerWorkdata::SetConsumerName(const UTF8String& name)
{
    m_d->m_sConsumerName = name;
}

void ConsumerWorkdata::SetFileExtension(const UTF8String& extension)
{
    // Normalised as for producers, so both kinds report extensions in the same form.
    m_d->m_sFileExtension = DottedExtension(extension);
}

UTF8String ConsumerWorkdata::ConsumerName() const
{
    return m_d->m_sConsumerName;
}

UTF8String ConsumerWorkdata::FileExtension() const
{
    return m_d->m_sFileExtension;
}

UTF8String ConsumerWorkdata::InternalComponentName() const
{
    return m_d->m_sConsumerName;
}

// ---- ProcessorWorkdata

ProcessorWorkdata::ProcessorWorkdata() = default;
ProcessorWorkdata::ProcessorWorkdata(const ProcessorWorkdata& other) = default;
ProcessorWorkdata::ProcessorWorkdata(ProcessorWorkdata&& other) noexcept = default;
ProcessorWorkdata& ProcessorWorkdata::operator=(const ProcessorWorkdata& other) = default;
ProcessorWorkdata& ProcessorWorkdata::operator=(ProcessorWorkdata&& other) noexcept = default;
ProcessorWorkdata::~ProcessorWorkdata() = default;

Event* ProcessorWorkdata::Clone() const
{
    // As with the other kinds, the caller owns the copy.
    return new ProcessorWorkdata(*this);
}

UTF16String ProcessorWorkdata::Message(IMessageProvider*) const
{
    return UTF16String(m_d->m_sServiceName);
}

Event::EventSeverityEnum ProcessorWorkdata::EventSeverity() const
{
    // This answer is fixed and does not depend on what SetEventSeverity stored.
    return kEventSeverity_Information;
}

IsValueSpecifiedEnum ProcessorWorkdata::WorkdataForAnalytics(NameValuePairSetW& pairs) const
{
    // A processor has no facts beyond its service name, and the base data already reports that as
    // "Zel.ComponentName", so the base sequence is enough.
    return WorkdataEvent::WorkdataForAnalytics(pairs);
}

void ProcessorWorkdata::SetServiceName(const UTF8String& name)
{
    m_d->m_sServiceName = name;
}

UTF8String ProcessorWorkdata::ServiceName() const
{
    return m_d->m_sServiceName;
}

UTF8String ProcessorWorkdata::InternalComponentName() const
{
    // The service name doubles as the component name; while it is empty, analytics gets no
    // component pair.
    return m_d->m_sServiceName;
}

}  // namespace Zel
