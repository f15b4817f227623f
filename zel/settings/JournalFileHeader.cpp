/*
 * Implements journal headers on two levels. The interface classes answer every query with No and
 * leave the caller's string alone, so a derived class overrides just what it knows. The two
 * concrete classes keep their texts in a JournalFileHeaderImpl record, take the producer and
 * consumer names at construction and receive the other four texts through setters. Their queries
 * copy from the record and answer Yes.
 */
#include "zel/settings/JournalFileHeader.h"

#include <utility>

namespace Zel {

// The fields are plain strings with no mark for being set, so a text that was never given cannot
// be told apart from one given as empty.
struct JournalFileHeaderImpl {
    UTF8String companyName;
    UTF8String productName;
    UTF8String productVersion;
    UTF8String buildDate;
    UTF8String producerName;
    UTF8String consumerName;
};

// Defaults the copy, move and destruction members in this source, below the record, where
// JournalFileHeaderImpl is a complete type. The last line has no semicolon; each use supplies it.
#define ZEL_DEFINE_JOURNAL_HEADER_VALUE_MEMBERS(Class)         \
    Class::Class(const Class& other) = default;                \
    Class::Class(Class&& other) noexcept = default;            \
    Class& Class::operator=(const Class& other) = default;     \
    Class& Class::operator=(Class&& other) noexcept = default; \
    Class::~Class() = default

ZEL_DEFINE_JOURNAL_HEADER_VALUE_MEMBERS(IJournalFileHeader);
ZEL_DEFINE_JOURNAL_HEADER_VALUE_MEMBERS(IConsumerJournalFileHeader);
ZEL_DEFINE_JOURNAL_HEADER_VALUE_MEMBERS(IProducerJournalFileHeader);
ZEL_DEFINE_JOURNAL_HEADER_VALUE_MEMBERS(IWorkflowJournalFileHeader);
ZEL_DEFINE_JOURNAL_HEADER_VALUE_MEMBERS(ModelingServiceSettingsJournalHeader);
ZEL_DEFINE_JOURNAL_HEADER_VALUE_MEMBERS(ProcessOptionsJournalHeader);

// Only the interface classes are listed here; the concrete ones get their constructor, which takes
// two names, from the macro further down.
IJournalFileHeader::IJournalFileHeader() = default;
IConsumerJournalFileHeader::IConsumerJournalFileHeader() = default;
IProducerJournalFileHeader::IProducerJournalFileHeader() = default;
IWorkflowJournalFileHeader::IWorkflowJournalFileHeader() = default;

// The parameters are unnamed because these defaults never write to them: a caller that ignores the
// No reads whatever its string held before.
IsValueSpecifiedEnum IJournalFileHeader::CompanyName(UTF8String&) { return kIsValueSpecified_No; }
IsValueSpecifiedEnum IJournalFileHeader::ProductName(UTF8String&) { return kIsValueSpecified_No; }
IsValueSpecifiedEnum IJournalFileHeader::ProductVersion(UTF8String&) { return kIsValueSpecified_No; }
IsValueSpecifiedEnum IJournalFileHeader::BuildDate(UTF8String&) { return kIsValueSpecified_No; }
IsValueSpecifiedEnum IConsumerJournalFileHeader::ConsumerName(UTF8String&) { return kIsValueSpecified_No; }
IsValueSpecifiedEnum IProducerJournalFileHeader::ProducerName(UTF8String&) { return kIsValueSpecified_No; }
// The workflow interface has defaults for both names, where the consumer and producer interfaces
// have one each.
IsValueSpecifiedEnum IWorkflowJournalFileHeader::ProducerName(UTF8String&) { return kIsValueSpecified_No; }
IsValueSpecifiedEnum IWorkflowJournalFileHeader::ConsumerName(UTF8String&) { return kIsValueSpecified_No; }

namespace {

// Overwrites the caller's string and answers Yes whatever the text is. A BuildDate query before
// any SetBuildDate thus answers Yes with a default-constructed string.
IsValueSpecifiedEnum Answer(const UTF8String& text, UTF8String& out)
{
    out = text;
    return kIsValueSpecified_Yes;
}

}  // namespace

// Generates the whole body of a concrete header, so both classes behave alike and a change here
// reaches both. The constructor takes its names by value and moves them into the record, which
// spares a copy when the caller passes temporaries. Constructed with "P" and "C", ProducerName
// writes "P" and ConsumerName writes "C".
#define ZEL_DEFINE_CONCRETE_JOURNAL_HEADER(Class)                                                              \
    Class::Class(UTF8String producerName, UTF8String consumerName)                                             \
    {                                                                                                          \
        Record().producerName = std::move(producerName);                                                       \
        Record().consumerName = std::move(consumerName);                                                       \
    }                                                                                                          \
    IsValueSpecifiedEnum Class::CompanyName(UTF8String& name) { return Answer(Record().companyName, name); }   \
    IsValueSpecifiedEnum Class::ProductName(UTF8String& name) { return Answer(Record().productName, name); }   \
    IsValueSpecifiedEnum Class::ProductVersion(UTF8String& version)                                            \
    {                                                                                                          \
        return Answer(Record().productVersion, version);                                                       \
    }                                                                                                          \
    IsValueSpecifiedEnum Class::BuildDate(UTF8String& date) { return Answer(Record().buildDate, date); }       \
    IsValueSpecifiedEnum Class::ProducerName(UTF8String& name) { return Answer(Record().producerName, name); } \
    IsValueSpecifiedEnum Class::ConsumerName(UTF8String& name) { return Answer(Record().consumerName, name); } \
    void Class::SetCompanyName(const UTF8String& name) { Record().companyName = name; }                        \
    void Class::SetCompanyName(UTF8String&& name) { Record().companyName = name; }                             \
    void Class::SetProductName(const UTF8String& name) { Record().productName = name; }                        \
    void Class::SetProductName(UTF8String&& name) { Record().productName = name; }                             \
    void Class::SetProductVersion(const UTF8String& version) { Record().productVersion = version; }            \
    void Class::SetProductVersion(UTF8String&& version) { Record().productVersion = version; }                 \
    void Class::SetBuildDate(const UTF8String& date) { Record().buildDate = date; }                            \
    void Class::SetBuildDate(UTF8String&& date) { Record().buildDate = date; }

// No semicolon follows these uses, since the macro ends with a complete function body.
ZEL_DEFINE_CONCRETE_JOURNAL_HEADER(ModelingServiceSettingsJournalHeader)
ZEL_DEFINE_CONCRETE_JOURNAL_HEADER(ProcessOptionsJournalHeader)

#undef ZEL_DEFINE_CONCRETE_JOURNAL_HEADER
#undef ZEL_DEFINE_JOURNAL_HEADER_VALUE_MEMBERS

}  // namespace Zel
