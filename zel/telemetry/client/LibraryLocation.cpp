/*
 * Picks the folder an analytics library is loaded from and keeps the record read from "slp.json"
 * that can redirect that choice. One process-wide record holds the data folder, the last parsed
 * document and the two folders derived from it; its lock is recursive because the public functions
 * call one another while holding it. FindLibraryFolder drives the rest: it sets the data folder,
 * resolves "slp.json" for the running executable, gathers usable copies and takes the greatest of
 * the ordered set. Until a data folder is set, loading and recording return false. DataFolder only
 * computes a folder: a caller has to pass its answer on through SetDataFolder or a LibrarySearch.
 */
#include "zel/telemetry/client/LibraryLocation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <utility>

#include "zel/platform/AccountTests.h"
#include "zel/platform/DescriptorIO.h"
#include "zel/platform/PrivateFolder.h"
#include "zel/telemetry/client/ClientFiles.h"
#include "zel/telemetry/client/ClientPaths.h"
#include "zel/telemetry/client/ClientSystem.h"
#include "zel/telemetry/client/RecursiveLock.h"
#include "zel/telemetry/client/internal/ClientStates.h"

namespace Halvorne::WyxDesktopSDK {
namespace {

constexpr const char16_t* kSlpFileName = u"slp.json";
constexpr const char* kProductLibraryPath = "ProductLibraryPath";
constexpr const char* kLibraryMember = "WYX";

// The priorities decide only between copies of equal version, and the larger number wins.
constexpr int32_t kSlpPriority = 100;
constexpr int32_t kDefaultFolderPriority = 51;
constexpr int32_t kOwnModulePriority = 1;
constexpr int32_t kExecutablePriority = 0;

// The process-wide location record.
struct Location {
    RecursiveLock lock;
    std::unique_ptr<JsonDocument> slp;   // null until a non-empty file was read
    std::u16string libraryFolder;
    std::u16string productFolder;
    std::u16string dataFolder;
};

Location& TheLocation()
{
    static Location location;
    return location;
}

// The data folder, chosen once per process.
struct DataFolderChoice {
    std::once_flag once;
    std::u16string folder;
};

DataFolderChoice& TheDataFolderChoice()
{
    static DataFolderChoice choice;
    return choice;
}

// The text in a new file beside the location file, renamed over it once it
// is whole on disk: a full disk or a file-size limit must not leave the
// file cut short, with every other product's entry lost. The old file's
// permission bits carry over to the new one.
bool ReplaceSlpFile(const std::u16string& path, const std::string& text)
{
    const std::u16string folder = FolderOfPath(path);
    // DataFolder only names the folder, so the first write may have to make it before a file can
    // be staged there.
    if (!folder.empty() && !EnsureFolder(folder)) {
        return false;
    }
    std::string random;
    if (Zel::platform::RandomName(random) != 0) {
        return false;
    }
    const std::string target = WideToUtf8(path);
    // The staged file sits in the target's own folder because a rename works only within one file
    // system. The random suffix keeps two writers from sharing a staged file.
    const std::string staged = target + ".zel-" + random;
    // True when there are no bits to carry over: no old file, or something that is not a regular
    // file. lstat does not follow a link, so a link counts as the latter. The mask drops the file
    // type and the set-id bits, so 0100644 becomes 0644.
    const auto keepMode = [&target](int fd) {
        struct stat existing {};
        return ::lstat(target.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode) ||
               ::fchmod(fd, existing.st_mode & 0777) == 0;
    };
    if (!Zel::platform::ReplaceWithStagedFile(AT_FDCWD, staged.c_str(), target.c_str(), 0600, text.data(), text.size(),
                                              keepMode)) {
        return false;
    }
    // The new text is already in place here, so the outcome of this call does not change the
    // answer.
    SetFileAccess(path, DefaultAccessMask(), 0);
    return true;
}

std::u16string Join(std::u16string folder, std::initializer_list<const char16_t*> parts)
{
    for (const char16_t* part : parts) {
        folder = CombinePath(folder, part);
    }
    return folder;
}

std::u16string DefaultFolder(const char16_t* product, const char16_t* subPath)
{
    const std::u16string common = FolderPath(9, false);
    // An empty base must stay empty: joining onto it would give a path relative to the current
    // directory.
    if (common.empty()) {
        return {};
    }
    std::u16string folder = Join(common, {u"Halvorne", product, u"bin"});
    return subPath != nullptr ? CombinePath(folder, subPath) : folder;
}

std::u16string DataFolderBelow(int32_t kind)
{
    const std::u16string base = FolderPath(kind, false);
    return base.empty() ? std::u16string() : Join(base, {u"Halvorne", u"WYXSDK"});
}

bool IsUsableFile(const std::u16string& path)
{
    return FileExists(path) && !IsDirectory(path) && IsTrustedFile(path);
}

std::u16string SlpFilePath(const Location& location)
{
    return CombinePath(location.dataFolder, kSlpFileName);
}

struct CandidateSearch {
    LibraryCandidates candidates;
    std::u16string fileName;
    std::u16string slpFolder;
    bool slpRelative = true;

    // Tries the file below slpFolder first and then directly in the base. With base /opt/app,
    // slpFolder "lib" and file libx.so that is /opt/app/lib/libx.so, then /opt/app/libx.so. An
    // absolute slpFolder is not appended, so both tries name the same path.
    void Add(const std::u16string& base, int32_t priority)
    {
        if (base.empty()) {
            return;
        }
        const std::u16string folder = slpRelative ? CombinePath(base, slpFolder) : base;
        std::u16string path = CombinePath(folder, fileName);
        if (!IsUsableFile(path)) {
            path = CombinePath(base, fileName);
            if (!IsUsableFile(path)) {
                return;
            }
        }
        // The set orders by version, priority and path, so it would accept one path twice under
        // two priorities. This scan keeps the first rank, which is why callers must add from the
        // highest priority to the lowest. SamePath answers 0 for equal paths.
        for (const LibraryCandidate& candidate : candidates) {
            if (SamePath(candidate.path, path) == 0) {
                return;
            }
        }
        candidates.insert(LibraryCandidate{path, FileVersion(path), priority});
    }
};

}  // namespace

// Constructs both records now. Function-local statics are destroyed in reverse order of
// construction, so an object made after this call can still use them while it is being destroyed.
void internal::MakeLocationStates()
{
    TheLocation();
    TheDataFolderChoice();
}

bool IsTrustedFile(const std::u16string& path)
{
    // The folder is tested too, because whoever may write there can replace the file. The path is
    // made absolute first so that a bare file name also has a folder to test.
    return Zel::platform::IsTrustedEntry(WideToUtf8(path)) &&
           Zel::platform::IsTrustedEntry(WideToUtf8(AbsolutePath(FolderOfPath(AbsolutePath(path)))));
}

std::u16string FolderPath(int32_t kind, bool create)
{
    std::u16string folder;
    switch (kind) {
    case 0:
        folder = KnownFolderPath(Zel::platform::KnownFolder::kLocalAppData);
        break;
    case 1:
        folder = KnownFolderPath(Zel::platform::KnownFolder::kRoamingAppData);
        break;
    case 2:
        folder = KnownFolderPath(Zel::platform::KnownFolder::kProgramData);
        break;
    case 3:
    case 6:
        folder = ModulePath(nullptr, false);
        break;
    case 4:
    case 5:
        // The address of a function in this library tells ModulePath which module to name. Kinds 3
        // to 6 give a file, so callers that want a folder apply FolderOfPath.
        folder = ModulePath(reinterpret_cast<const void*>(&FolderPath), true);
        break;
    case 7:
    case 8:
        folder = FolderOfPath(ModulePath(nullptr, false));
        break;
    case 9:
        folder = KnownFolderPath(Zel::platform::KnownFolder::kProgramFilesCommon);
        break;
    default:
        return {};
    }
    if (create && !folder.empty()) {
        EnsureFolder(folder);
    }
    return folder;
}

std::u16string DefaultWyxLibraryFolder(const char16_t* subPath)
{
    return DefaultFolder(u"WyxDesktopSDK", subPath);
}

std::u16string DefaultLanternLibraryFolder(const char16_t* subPath)
{
    return DefaultFolder(u"WyxLanternClient", subPath);
}

std::u16string DataFolder(const char* subPath)
{
    DataFolderChoice& choice = TheDataFolderChoice();
    std::call_once(choice.once, [&choice] {
        std::u16string folder = DataFolderBelow(RunsAsLocalSystem() ? 2 : 1);
        // The program data folder is taken without a further probe, so the answer may still be a
        // folder that cannot be written.
        if (folder.empty() || !CanWrite(folder)) {
            folder = DataFolderBelow(2);
        }
        choice.folder = std::move(folder);
    });
    // Read without a lock: call_once makes the finished text visible to each caller, and nothing
    // changes it afterwards.
    const std::u16string& cached = choice.folder;
    if (subPath == nullptr || cached.empty()) {
        return cached;
    }
    return CombinePath(cached, Utf8ToWide(subPath));
}

bool CanWrite(const std::u16string& path)
{
    if (path.empty()) {
        return false;
    }
    if (!FileExists(path)) {
        // Climbs until something exists: for /a/b/c with only /a present, the probe is made in /a.
        // A path that is its own parent ends the climb, as does an empty one.
        const std::u16string parent = FolderOfPath(path);
        return parent != path && CanWrite(parent);
    }
    const std::u16string folder = IsDirectory(path) ? path : FolderOfPath(path);
    const std::u16string probe = TempPathInFolder(folder, u"canWrite");
    const std::string content = WideToUtf8(FileNameOf(probe));
    UniqueFileHandle file(OpenFileForMode(probe, "wbx"));
    if (!file) {
        return false;
    }
    // Creating a file can succeed on a full disk, so some bytes are written as well. The close
    // counts too, since a delayed write error may surface only there.
    const bool written = WriteToFile(file.get(), content.data(), static_cast<int64_t>(content.size())) ==
                         static_cast<int64_t>(content.size());
    const bool closed = CloseFileHandle(file.release());
    // A probe that cannot be deleted is made writable and tried once more. Whether it goes away
    // does not affect the answer.
    if (DeletePath(probe, false) == 0) {
        ChangeFileAttributes(probe, "readonly", false);
        SetFileAccess(probe, DefaultAccessMask(), 0);
        DeletePath(probe, false);
    }
    return written && closed;
}

void SetDataFolder(const std::u16string& folder)
{
    Location& location = TheLocation();
    RecursiveLockGuard guard(&location.lock);
    // From the empty state any non-empty folder is a change; otherwise SamePath decides. Setting
    // the same folder again keeps the parsed document and spares a new read.
    if (location.dataFolder.empty() ? !folder.empty() : SamePath(folder, location.dataFolder) != 0) {
        location.dataFolder = folder;
        location.slp.reset();
    }
}

std::u16string ProductFolder()
{
    Location& location = TheLocation();
    RecursiveLockGuard guard(&location.lock);
    return location.productFolder;
}

std::u16string SlpLibraryFolder()
{
    Location& location = TheLocation();
    RecursiveLockGuard guard(&location.lock);
    // The file is tried on each call until a document is held; after that the answer comes from
    // memory.
    if (!location.slp) {
        ResolveSlpEntry(FolderPath(7, false));
    }
    return location.libraryFolder;
}

bool LoadSlpFile()
{
    Location& location = TheLocation();
    RecursiveLockGuard guard(&location.lock);
    if (location.dataFolder.empty()) {
        return false;
    }
    const std::u16string file = SlpFilePath(location);
    if (!IsUsableFile(file)) {
        return false;
    }
    std::string text;
    if (!ReadTextFile(file, text, -1) || text.empty()) {
        return false;
    }
    // Parsed into a separate document, so the early returns above leave the held one as it was.
    auto document = std::make_unique<JsonDocument>();
    ParseJson(*document, JsonText(text));
    const bool hasEntries = document->HasMember(kProductLibraryPath);
    // Kept even without the "ProductLibraryPath" member. The member is looked up before the move
    // because the move empties the pointer.
    location.slp = std::move(document);
    return hasEntries;
}

void MatchSlpEntry(const JsonDocument& slp, const std::u16string& executableFolder, std::u16string& libraryFolder,
                   std::u16string& productFolder)
{
    const JsonDocument& entries = slp.Member(kProductLibraryPath);
    if (!entries.IsEmpty()) {
        for (const auto& [name, entry] : entries.Root()->members) {
            const std::u16string product = Utf8ToWide(name);
            // The first match wins, not the longest: if both /opt and /opt/products/app are
            // listed, an executable in /opt/products/app/bin belongs to /opt.
            if (product.empty() || !IsPathPrefix(product, executableFolder)) {
                continue;
            }
            const JsonDocument& library = entry.Member(kLibraryMember);
            // A matching product whose "WYX" is absent or not a plain string still ends the
            // search, with an empty library folder.
            const bool isText = !library.IsEmpty() && library.Root()->tag == JsonValue::kString &&
                                !library.HasElements() && library.Size() == 0;
            libraryFolder = isText ? Utf8ToWide(library.Root()->text) : std::u16string();
            productFolder = product;
            return;
        }
    }
    libraryFolder.clear();
    productFolder = executableFolder;
}

bool ResolveSlpEntry(const std::u16string& executableFolder)
{
    Location& location = TheLocation();
    RecursiveLockGuard guard(&location.lock);
    // Reads the file anew on each call. On false both folders keep their earlier values.
    if (!LoadSlpFile()) {
        return false;
    }
    MatchSlpEntry(*location.slp, executableFolder, location.libraryFolder, location.productFolder);
    return true;
}

bool RecordSlpEntry(const std::u16string& productFolder, const std::u16string& libraryFolder)
{
    Location& location = TheLocation();
    // Held over both the read and the write, so two threads recording different products cannot
    // drop each other's entry.
    RecursiveLockGuard guard(&location.lock);
    if (location.dataFolder.empty()) {
        return false;
    }
    JsonDocument entry;
    entry.Member(kLibraryMember) = MakeJsonString(WideToUtf8(libraryFolder).c_str());
    JsonDocument document;
    if (LoadSlpFile()) {
        document = *location.slp;
    }
    document.Member(kProductLibraryPath).Member(WideToUtf8(productFolder)) = entry;
    return ReplaceSlpFile(SlpFilePath(location), ToJsonText(document));
}

bool RegisterLibraryFolder(const std::u16string& libraryFolder)
{
    Location& location = TheLocation();
    RecursiveLockGuard guard(&location.lock);
    // Set before the write, so the running process knows the folder even when "slp.json" cannot be
    // written.
    location.libraryFolder = libraryFolder;
    return RecordSlpEntry(FolderPath(7, false), libraryFolder);
}

std::u16string FindLibraryFolder(const LibrarySearch& search, bool withFileName)
{
    if (!search.dataFolder.empty()) {
        SetDataFolder(search.dataFolder);
    }
    CandidateSearch found;
    // Must come before ProductFolder: resolving the entry is what fills in the product folder.
    found.slpFolder = SlpLibraryFolder();
    found.slpRelative = found.slpFolder.empty() || IsRelativePath(found.slpFolder);
    found.fileName = FirstPathComponent(search.libraryFileName);

    const std::u16string product = ProductFolder();
    // A relative folder is joined to the product folder, an absolute one stands alone. An empty
    // base is ignored by Add.
    found.Add(found.slpRelative && !product.empty() ? CombinePath(product, found.slpFolder) : found.slpFolder,
              kSlpPriority);
    found.Add(search.defaultLibraryFolder, kDefaultFolderPriority);
    found.Add(FolderOfPath(FolderPath(4, false)), kOwnModulePriority);
    found.Add(FolderOfPath(FolderPath(3, false)), kExecutablePriority);

    // The last element is the greatest. Version 5 beside the executable beats version 4 from the
    // "slp.json" folder; with version 5 in both, priority 100 beats 0.
    const std::u16string folder =
        found.candidates.empty() ? FolderOfPath(FolderPath(4, false)) : FolderOfPath(found.candidates.rbegin()->path);
    return withFileName ? CombinePath(folder, found.fileName) : folder;
}

}  // namespace Halvorne::WyxDesktopSDK
