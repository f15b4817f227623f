#include "zel/settings/JournalUtil.h"

#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "zel/platform/DescriptorIO.h"
#include "zel/platform/RandomBytes.h"
#include "zel/settings/JournalFileHeader.h"
#include "zel/settings/internal/SettingsJsonText.h"
#include "zel/settings/internal/SettingsMessageConverter.h"
#include "zel_modeling_service_settings_journal_serialization.pb.h"

namespace Zel {

namespace {

// The header's six texts through its virtual queries; a query that answers
// not specified leaves its field empty.
void FillHeader(const ModelingServiceSettingsJournalHeader& header, protoModelingServiceSettingsJournalHeader& message)
{
    // The queries are not const, though the writer only reads through them.
    auto& readable = const_cast<ModelingServiceSettingsJournalHeader&>(header);
    using Query = IsValueSpecifiedEnum (ModelingServiceSettingsJournalHeader::*)(UTF8String&);
    using Setter = std::string* (protoModelingServiceSettingsJournalHeader::*)();
    static constexpr struct {
        Query query;
        Setter mutableField;
    } kFields[] = {
        {&ModelingServiceSettingsJournalHeader::CompanyName,
         &protoModelingServiceSettingsJournalHeader::mutable_companyname},
        {&ModelingServiceSettingsJournalHeader::ProductName,
         &protoModelingServiceSettingsJournalHeader::mutable_productname},
        {&ModelingServiceSettingsJournalHeader::ProductVersion,
         &protoModelingServiceSettingsJournalHeader::mutable_productversion},
        {&ModelingServiceSettingsJournalHeader::BuildDate,
         &protoModelingServiceSettingsJournalHeader::mutable_builddate},
        {&ModelingServiceSettingsJournalHeader::ProducerName,
         &protoModelingServiceSettingsJournalHeader::mutable_producername},
        {&ModelingServiceSettingsJournalHeader::ConsumerName,
         &protoModelingServiceSettingsJournalHeader::mutable_consumername},
    };
    for (const auto& field : kFields) {
        UTF8String text;
        (readable.*field.query)(text);
        (message.*field.mutableField)()->assign(text.IsEmpty() ? "" : text.Value(), text.Length());
    }
}

// A name beside target that nobody else uses: target plus a random suffix.
bool StagingName(const std::string& target, std::string& staged)
{
    unsigned char bytes[8];
    if (platform::ReadKernelRandom(bytes, sizeof bytes) != 0) {
        return false;
    }
    staged = target + ".zel-";
    for (unsigned char byte : bytes) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", byte);
        staged += hex;
    }
    return true;
}

// The text in a new file beside target, renamed over it once it is complete
// on disk: a full disk or a failed close must not pass for a journal, nor
// leave a truncated one in place of the old. An existing journal's
// permissions carry over to the new one.
bool ReplaceFileWith(const std::string& target, const UTF8String& text)
{
    std::string staged;
    if (!StagingName(target, staged)) {
        return false;
    }
    const int descriptor = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return false;
    }
    struct stat existing {};
    bool written = (::stat(target.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode) ||
                    ::fchmod(descriptor, existing.st_mode & 07777) == 0) &&
                   platform::WriteAll(descriptor, text.Value(), text.Length()) == 0 && ::fsync(descriptor) == 0;
    written = ::close(descriptor) == 0 && written;
    if (!written || ::rename(staged.c_str(), target.c_str()) != 0) {
        ::unlink(staged.c_str());
        return false;
    }
    return true;
}

}  // namespace

IsValueSpecifiedEnum JournalUtil::JournalFileFromModelingServiceSettings(
    const ModelingServiceSettingsJournalHeader& header, const ModelingServiceSettings* settings, UTF16String& path)
{
    if (settings == nullptr || path.Length() == 0) {
        return kIsValueSpecified_No;
    }
    protoModelingServiceSettingsJournal journal;
    FillHeader(header, *journal.mutable_fileheader());
    *journal.mutable_modelingservicesettings() = SettingsMessageConverter::ToMessage(settings);
    const UTF8String text = internal::MessageToJsonText(journal);
    if (text.IsEmpty()) {
        return kIsValueSpecified_No;
    }
    // A name with a NUL inside would reach the system cut short, naming
    // another file.
    const UTF8String name(path);
    const std::string target(name.Value(), name.Length());
    if (target.find('\0') != std::string::npos) {
        return kIsValueSpecified_No;
    }
    return ReplaceFileWith(target, text) ? kIsValueSpecified_Yes : kIsValueSpecified_No;
}

}  // namespace Zel
