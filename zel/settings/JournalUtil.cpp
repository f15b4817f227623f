#include "zel/settings/JournalUtil.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "zel/platform/DescriptorIO.h"
#include "zel/platform/PrivateFolder.h"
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
        // A text ends at its first zero unit, as everywhere texts are written.
        (message.*field.mutableField)()->assign(text.IsEmpty() ? "" : text.Value());
    }
}

// A fresh name in the target's folder, short enough for any folder whatever
// the length of the target's own name.
bool StagingName(std::string& staged)
{
    std::string random;
    if (platform::RandomName(random) != 0) {
        return false;
    }
    staged = ".zel-" + random;
    return true;
}

// What the new journal takes over from the entry it replaces.
struct Replaced {
    bool keepsFile = false;  // a regular file: its owner, group and mode carry over
    struct stat status {};
};

// Decides from the entry itself (a link is not followed) whether it may be
// replaced. Renaming over an entry would succeed for a device, a FIFO or a
// file the caller may not write, so the rights a plain write would need are
// checked here. A link is replaced as it stands, its target untouched.
bool MayReplace(int folder, const char* name, Replaced& replaced)
{
    if (::fstatat(folder, name, &replaced.status, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT;
    }
    if (S_ISLNK(replaced.status.st_mode)) {
        return true;
    }
    if (!S_ISREG(replaced.status.st_mode)) {
        return false;
    }
    replaced.keepsFile = true;
    return ::faccessat(folder, name, W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
}

// The staged file gets the replaced file's owner and group, and its
// permission bits without set-uid, set-gid and sticky. A process that may
// not give the file that owner leaves the journal unwritten rather than take
// the file over.
bool TakeOver(int descriptor, const Replaced& replaced)
{
    if (!replaced.keepsFile) {
        return true;
    }
    struct stat staged {};
    if (::fstat(descriptor, &staged) != 0) {
        return false;
    }
    if ((staged.st_uid != replaced.status.st_uid || staged.st_gid != replaced.status.st_gid) &&
        ::fchown(descriptor, replaced.status.st_uid, replaced.status.st_gid) != 0) {
        return false;
    }
    return ::fchmod(descriptor, replaced.status.st_mode & 0777) == 0;
}

// The text in a new file beside target, renamed over it once it is complete
// on disk. Every step names entries relative to the folder opened once, so
// the folder cannot change under the staged file.
bool ReplaceFileWith(const std::string& target, const UTF8String& text)
{
    const size_t slash = target.rfind('/');
    const std::string folderPath =
        slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : target.substr(0, slash);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (name.empty()) {
        return false;
    }
    const platform::Descriptor folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    Replaced replaced;
    std::string staged;
    if (!folder.IsOpen() || !MayReplace(folder.Get(), name.c_str(), replaced) || !StagingName(staged)) {
        return false;
    }
    return platform::ReplaceWithStagedFile(folder.Get(), staged.c_str(), name.c_str(), 0666, text.Value(),
                                           text.Length(),
                                           [&replaced](int descriptor) { return TakeOver(descriptor, replaced); });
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
