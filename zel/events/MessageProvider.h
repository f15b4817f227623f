// The library's message provider: renders the texts of exceptions and events
// from the numbered texts of an XML string-resource file.
//
// A host, or a listener that shows texts, makes one provider and hands it to
// the Message and EventLog operations of the objects it shows:
//
//   MessageProvider provider(u"/opt/app/strings.xml");
//   UTF16String text = fileError.Message(&provider);   // resource 1023 with the file name
//
// Each text is a Boost.Format wide format ("Cannot open %1%") in the locale
// that the file names ("" for the user's default). The overload for a class
// fills the format's placeholders with the object's fields; an argument for
// which no placeholder is left is dropped. A missing resource gives the empty
// text, and so does a missing or unreadable file, for every overload.
//
// Message lets the formatting library's errors through to the caller: a text
// that is not a valid format (boost::io::bad_format_string, also for a field
// width or precision above 1024, or a text whose output would grow far beyond
// its own size and that of its arguments), a text that asks for more
// arguments than the overload inserts (boost::io::too_few_args, raised
// before Boost.Format sees a positional index that large), and a locale name
// the system does not know (std::runtime_error "bad locale name"). The
// process's global locale is never changed.
//
// The provider reads its file once, in its constructor, and never changes
// afterwards: several threads may use one provider at once. Objects must not
// be null.
#pragma once

#include <memory>

#include "zel/events/IMessageProvider.h"

namespace Zel {

class ZEL_API MessageProvider : public IMessageProvider {
public:
    explicit MessageProvider(const UTF16String& path);
    ~MessageProvider() override;

    MessageProvider(const MessageProvider&) = delete;
    MessageProvider& operator=(const MessageProvider&) = delete;

    // The string table read from the file; owned by this provider.
    const IStringProvider* GetIStringProvider() const override;

    // Empty: these classes have no provider-made text.
    UTF16String Message(const HttpException* exception) override;
    UTF16String Message(const NumericConverterException* exception) override;
    UTF16String Message(const SnapshotException* exception) override;

    UTF16String Message(const OutOfMemoryException* exception) override;
    UTF16String Message(const TranslationFailedException* exception) override;
    UTF16String Message(const ObjectException* exception) override;
    UTF16String Message(const GeneralException* exception) override;
    UTF16String Message(const FileException* exception) override;
    UTF16String Message(const CircularReferenceException* exception) override;
    UTF16String Message(const KirmException* exception) override;
    // The held exception's own text with this provider; empty without one.
    UTF16String Message(const ExceptionEvent* event) override;
    UTF16String Message(const StitchEvent* event) override;
    // The object's line, then one line per kernel message that has a text.
    UTF16String Message(const KirmConversionEvent* event) override;
    // Shows the event's percentage and description.
    UTF16String Message(const TranslationProgressEvent* event) override;
    UTF16String Message(const TranslationEndEvent* event) override;
    UTF16String Message(const TranslationStartEvent* event) override;

private:
    struct Record;
    std::unique_ptr<Record> m_d;
};

}  // namespace Zel
