// A message provider for tests: it records every Message call (which
// overload, for which object) and answers each overload with a text of its
// own, by default the name of the class the overload is for.
//
//   RecordingMessageProvider provider;
//   EXPECT_EQ(exception.Message(&provider), u"GeneralException");
//   EXPECT_EQ(provider.Calls().size(), 1u);
//   provider.SetAnswer("FileException", u"file missing");
//
// GetIStringProvider answers what SetStringProvider stored (null by default).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "zel/events/IMessageProvider.h"

namespace Zel::test {

class RecordingMessageProvider : public IMessageProvider {
public:
    struct Call {
        std::string overload;   // the class name of the overload, e.g. "FileException"
        const void* object;     // the object passed in
    };

    RecordingMessageProvider();
    ~RecordingMessageProvider() override;

    void SetAnswer(const std::string& overload, const UTF16String& text);
    void SetStringProvider(const IStringProvider* strings);
    const std::vector<Call>& Calls() const;
    void ClearCalls();

    const IStringProvider* GetIStringProvider() const override;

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
    UTF16String Message(const ExceptionEvent* event) override;
    UTF16String Message(const StitchEvent* event) override;
    UTF16String Message(const KirmConversionEvent* event) override;
    UTF16String Message(const TranslationProgressEvent* event) override;
    UTF16String Message(const TranslationEndEvent* event) override;
    UTF16String Message(const TranslationStartEvent* event) override;

private:
    UTF16String Record(const char* overload, const void* object);

    std::map<std::string, UTF16String> m_answers;
    std::vector<Call> m_calls;
    const IStringProvider* m_strings = nullptr;
};

}  // namespace Zel::test
