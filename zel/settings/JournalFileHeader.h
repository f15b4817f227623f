// The headers of journal files: who wrote a journal (company, product,
// product version, build date) and the producer and consumer of the
// translation it records.
//
//   ModelingServiceSettingsJournalHeader header("SourceReader", "TargetWriter");
//   header.SetCompanyName("Example Co.");
//   UTF8String text;
//   header.ProducerName(text);        // kIsValueSpecified_Yes, "SourceReader"
//
// The journal writer reads a header only through the virtual queries, so a
// host may pass any class of this family or its own subclass. The interface
// classes answer kIsValueSpecified_No and leave the out-parameter as it was;
// the two concrete headers answer every query, also with an empty text. All
// classes keep their six texts in the one record of IJournalFileHeader;
// copies get a record of their own, and a moved-from header holds none (it
// may only be destroyed or assigned to).
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

struct JournalFileHeaderImpl;

// The special members of every class of the family.
#define ZEL_JOURNAL_HEADER_VALUE_MEMBERS(Class) \
    Class(const Class& other);                  \
    Class(Class&& other) noexcept;              \
    Class& operator=(const Class& other);       \
    Class& operator=(Class&& other) noexcept

class ZEL_API IJournalFileHeader {
public:
    IJournalFileHeader();
    ZEL_JOURNAL_HEADER_VALUE_MEMBERS(IJournalFileHeader);
    virtual ~IJournalFileHeader();

    virtual IsValueSpecifiedEnum CompanyName(UTF8String& name);
    virtual IsValueSpecifiedEnum ProductName(UTF8String& name);
    virtual IsValueSpecifiedEnum ProductVersion(UTF8String& version);
    virtual IsValueSpecifiedEnum BuildDate(UTF8String& date);

protected:
    // The texts, for the concrete headers.
    JournalFileHeaderImpl& Record() { return *m_d; }

private:
    internal::ImplPtr<JournalFileHeaderImpl> m_d;
};

class ZEL_API IConsumerJournalFileHeader : public IJournalFileHeader {
public:
    IConsumerJournalFileHeader();
    ZEL_JOURNAL_HEADER_VALUE_MEMBERS(IConsumerJournalFileHeader);
    ~IConsumerJournalFileHeader() override;

    virtual IsValueSpecifiedEnum ConsumerName(UTF8String& name);
};

class ZEL_API IProducerJournalFileHeader : public IJournalFileHeader {
public:
    IProducerJournalFileHeader();
    ZEL_JOURNAL_HEADER_VALUE_MEMBERS(IProducerJournalFileHeader);
    ~IProducerJournalFileHeader() override;

    virtual IsValueSpecifiedEnum ProducerName(UTF8String& name);
};

class ZEL_API IWorkflowJournalFileHeader : public IJournalFileHeader {
public:
    IWorkflowJournalFileHeader();
    ZEL_JOURNAL_HEADER_VALUE_MEMBERS(IWorkflowJournalFileHeader);
    ~IWorkflowJournalFileHeader() override;

    virtual IsValueSpecifiedEnum ProducerName(UTF8String& name);
    virtual IsValueSpecifiedEnum ConsumerName(UTF8String& name);
};

// A header that answers all six texts. The producer and consumer names come
// only from the constructor; the setters copy their argument, also the
// overload that takes one to move from, which keeps its text.
#define ZEL_CONCRETE_JOURNAL_HEADER(Class)                                 \
    class ZEL_API Class : public IWorkflowJournalFileHeader {              \
    public:                                                                \
        Class(UTF8String producerName, UTF8String consumerName);           \
        ZEL_JOURNAL_HEADER_VALUE_MEMBERS(Class);                           \
        ~Class() override;                                                 \
                                                                           \
        IsValueSpecifiedEnum CompanyName(UTF8String& name) override;       \
        IsValueSpecifiedEnum ProductName(UTF8String& name) override;       \
        IsValueSpecifiedEnum ProductVersion(UTF8String& version) override; \
        IsValueSpecifiedEnum BuildDate(UTF8String& date) override;         \
        IsValueSpecifiedEnum ProducerName(UTF8String& name) override;      \
        IsValueSpecifiedEnum ConsumerName(UTF8String& name) override;      \
                                                                           \
        void SetCompanyName(const UTF8String& name);                       \
        void SetCompanyName(UTF8String&& name);                            \
        void SetProductName(const UTF8String& name);                       \
        void SetProductName(UTF8String&& name);                            \
        void SetProductVersion(const UTF8String& version);                 \
        void SetProductVersion(UTF8String&& version);                      \
        void SetBuildDate(const UTF8String& date);                         \
        void SetBuildDate(UTF8String&& date);                              \
    }

ZEL_CONCRETE_JOURNAL_HEADER(ModelingServiceSettingsJournalHeader);
ZEL_CONCRETE_JOURNAL_HEADER(ProcessOptionsJournalHeader);

#undef ZEL_CONCRETE_JOURNAL_HEADER
#undef ZEL_JOURNAL_HEADER_VALUE_MEMBERS

}  // namespace Zel
