/*
 * Carries out the client's file work on Linux behind UTF-16 paths and Windows-style access masks,
 * attributes and file times. Paths are turned into UTF-8 for the system calls, and masks are
 * reduced to permission bits. The safe forms of writing and copying build a temporary entry beside
 * the target and let MovePath put it in place, while copying and deleting whole folders rest on
 * the shared tree and folder walkers. The one state shared by all calls is the default access
 * mask, which is applied to entries after they are made, copied or moved.
 */
#include "zel/telemetry/client/ClientFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <algorithm>
#include <cstring>

#include "zel/platform/AccountTests.h"
#include "zel/platform/DescriptorIO.h"
#include "zel/platform/EntryStatus.h"
#include "zel/platform/FileStatus.h"
#include "zel/platform/FileTree.h"
#include "zel/platform/FolderReader.h"
#include "zel/platform/InputFile.h"
#include "zel/platform/PrivateFolder.h"
#include "zel/platform/ProcessMemory.h"
#include "zel/telemetry/client/ClientPaths.h"
#include "zel/telemetry/client/FileWalk.h"

namespace Halvorne::WyxDesktopSDK {

// The object behind a FileHandle. It owns its descriptor, and CloseFileHandle is where both are
// given up, so a handle must not be used after that call.
struct OpenFile {
    int fd;
};

namespace {

// Stands for "no mask configured" in the default setting and for "no answer" in the results of
// FileAttributes and AccessMaskFor. SetFileAccess refuses it, so such a result can be passed on
// without changing anything.
constexpr uint32_t kNoSetting = 0xFFFFFFFF;
// Sits above the four account bits in the flags of SetFileAccess: 0x102 takes rights away from
// kind 2, the owner, where plain 2 would grant them.
constexpr uint32_t kRevokeFlag = 0x100;
constexpr int32_t kNothingToChange = 2;

// Generic and file rights, as the access masks carry them.
constexpr uint32_t kGenericRead = 0x80000000;
constexpr uint32_t kGenericWrite = 0x40000000;
constexpr uint32_t kGenericExecute = 0x20000000;
constexpr uint32_t kGenericAll = 0x10000000;
constexpr uint32_t kFileReadData = 0x1;
constexpr uint32_t kFileWriteData = 0x2;
constexpr uint32_t kFileAppendData = 0x4;
constexpr uint32_t kFileExecute = 0x20;
constexpr uint32_t kFileGenericRead = 0x120089;
constexpr uint32_t kFileGenericWrite = 0x120116;
constexpr uint32_t kFileGenericExecute = 0x1200A0;

// Owner permissions only: what the client creates is nobody else's.
constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;
// What a copy keeps of its source's permission bits.
constexpr unsigned kOwnerBits = 0700;

// Relaxed access is enough because the mask is a single value that announces no other data.
// Constant initialization makes it usable even from constructors that run before main.
constinit std::atomic<uint32_t> g_permissionSetting{kNoSetting};

struct AttributeName {
    const char* name;
    uint32_t bit;
};
// The order here is the order of the names in the text. FileAttributeNames finds names by
// substring, so no name may be contained in another one.
constexpr AttributeName kAttributeNames[] = {
    {"readonly", kAttributeReadOnly}, {"archive", kAttributeArchive}, {"hidden", kAttributeHidden},
    {"normal", kAttributeNormal},     {"system", kAttributeSystem},
};

std::string SystemPath(std::u16string_view path)
{
    return WideToUtf8(path);
}

// The size of what the path leads to; 0 for anything but a regular file.
int64_t SizeOfTarget(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? static_cast<int64_t>(info.st_size) : 0;
}

// The stand-in accounts: the owner of an entry, or everybody else.
enum class Account { kNone, kOwner, kOthers };

// Takes the same kind numbers as WellKnownSid. Every kind but the owner's falls together as
// "others", since permission bits cannot tell those groups apart.
Account AccountOfKind(uint32_t kind)
{
    switch (kind) {
    case 2:
        return Account::kOwner;
    case 0:
    case 1:
    case 3:
    case 4:
        return Account::kOthers;
    default:
        return Account::kNone;
    }
}

// The r, w and x bits (4, 2, 1) an access mask stands for.
uint32_t RightsOfMask(uint32_t mask, bool folder)
{
    uint32_t bits = 0;
    if ((mask & (kGenericRead | kGenericAll | kFileReadData)) != 0) {
        bits |= folder ? 5 : 4;   // listing a folder is no use without entering it
    }
    if ((mask & (kGenericWrite | kGenericAll | kFileWriteData | kFileAppendData)) != 0) {
        bits |= 2;
    }
    if ((mask & (kGenericExecute | kGenericAll | kFileExecute)) != 0) {
        bits |= 1;
    }
    return bits;
}

// The reverse of RightsOfMask: bits 6 give 0x120089 | 0x120116 = 0x12019F, and for a file that
// mask leads back to 6. The generic file masks share some bits, but none of the bits RightsOfMask
// tests for another right.
uint32_t MaskOfRights(uint32_t bits)
{
    uint32_t mask = 0;
    if ((bits & 4) != 0) {
        mask |= kFileGenericRead;
    }
    if ((bits & 2) != 0) {
        mask |= kFileGenericWrite;
    }
    if ((bits & 1) != 0) {
        mask |= kFileGenericExecute;
    }
    return mask;
}

// Writes the read-only bit, the one attribute Linux keeps.
bool WriteAttributes(const std::string& path, uint32_t attributes)
{
    if ((attributes & kAttributeReadOnly) != 0) {
        return Zel::platform::ChangePermissionBits(path, 0, 0222) == 0;
    }
    // Any mask without the read-only bit ends here, so writing just "hidden" or "archive" to an
    // entry makes it writable again.
    return Zel::platform::ClearReadOnlyAttribute(path);
}

void ApplyPermissionSetting(std::u16string_view path)
{
    // Flags 0 mean a grant, never a revocation. While no default mask is configured SetFileAccess
    // returns before it touches the path, and the outcome is ignored because the entry itself is
    // already in place.
    SetFileAccess(path, DefaultAccessMask(), 0);
}

// Whether the folder `target` names (or would name, once made) is the
// folder `source` or one below it: the identity of the source against each
// folder above the target, as the system finds them, so that no spelling,
// letter case or link leads a copy into itself unnoticed.
bool IsInsideFolder(const std::string& source, std::u16string_view target)
{
    struct stat wanted {};
    if (::stat(source.c_str(), &wanted) != 0) {
        return false;
    }
    // The nearest folder of the target's path that exists.
    std::u16string probe(target);
    Zel::platform::Descriptor folder;
    for (;;) {
        // Shortens the path until something opens. For a target /a/b/c where only /a exists, the
        // probes are /a/b/c, /a/b and /a. A relative path that runs out of parts ends at ".", the
        // current folder.
        folder = Zel::platform::Descriptor(
            ::open(probe.empty() ? "." : SystemPath(probe).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.IsOpen() || probe.empty()) {
            break;
        }
        const std::u16string above = FolderOfPath(probe);
        probe = above == probe ? std::u16string() : above;
    }
    if (!folder.IsOpen()) {
        return false;
    }
    // Climbs through ".." of the open folder instead of cutting the text, so links in the path are
    // already resolved. Device and inode together identify a folder whatever name led to it.
    for (;;) {
        struct stat here {};
        if (::fstat(folder.Get(), &here) != 0) {
            return false;
        }
        if (here.st_dev == wanted.st_dev && here.st_ino == wanted.st_ino) {
            return true;
        }
        Zel::platform::Descriptor above(::openat(folder.Get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat up {};
        // At the root ".." leads back to the same folder, which is what ends the climb.
        if (!above.IsOpen() || ::fstat(above.Get(), &up) != 0 ||
            (up.st_dev == here.st_dev && up.st_ino == here.st_ino)) {
            return false;   // the root
        }
        folder = std::move(above);
    }
}

FileHandle Open(const std::string& path, int flags)
{
    int fd;
    do {
        // The mode matters only when the flags create the file; the close-on-exec flag keeps the
        // descriptor out of programs the process starts.
        fd = ::open(path.c_str(), flags | O_CLOEXEC, kFileMode);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? nullptr : new OpenFile{fd};
}

// Creates the file, or empties the one there; exclusive: only a new file,
// with a link in its place neither followed nor reused.
FileHandle OpenForWriting(const std::string& path, bool exclusive)
{
    return Open(path, O_WRONLY | O_CREAT | (exclusive ? O_EXCL | O_NOFOLLOW : O_TRUNC));
}

// The part of WriteFileSafely after the file is chosen.
bool WriteInto(std::u16string_view path, const std::string& target, bool exclusive, const void* bytes, int64_t size,
               int64_t offset, bool durable, FileHandle* handle)
{
    const std::u16string folder = FolderOfPath(path);
    // An empty folder part means a bare file name in the current folder. It is passed over because
    // EnsureFolder answers false for an empty path.
    if (!folder.empty() && !EnsureFolder(folder)) {
        return false;
    }
    UniqueFileHandle file(OpenForWriting(target, exclusive));
    if (!file) {
        return false;
    }
    bool ok = SeekFile(file.get(), offset < 0 ? 0 : offset, offset < 0 ? kSeekFromEnd : kSeekFromStart) >= 0;
    if (ok && size > 0 && bytes != nullptr) {
        ok = Zel::platform::WriteAll(file->fd, bytes, static_cast<size_t>(size)) == 0;
    }
    if (ok && durable) {
        // The data must reach the disk before WriteFileSafely renames the file; otherwise a crash
        // could leave the final name on a file without its content.
        ok = ::fdatasync(file->fd) == 0;
    }
    // The caller receives the open file even when the writing failed, and must close it in both
    // cases. The permission setting is not applied to a file handed out this way.
    if (handle != nullptr) {
        *handle = file.release();
        return ok;
    }
    // The close stands first in the expression so that it runs even after a failed write, and a
    // failing close makes the whole write fail.
    ok = CloseFileHandle(file.release()) && ok;
    ApplyPermissionSetting(path);
    return ok;
}

}  // namespace

void FileHandleCloser::operator()(OpenFile* file) const
{
    CloseFileHandle(file);
}

FileHandle OpenFileForMode(std::u16string_view path, const char* mode)
{
    if (path.empty()) {
        return nullptr;
    }
    bool write = false;
    bool exclusive = false;
    // Only the letters w and x count, in either case. "rb" or a null mode opens for reading, "wb"
    // creates or empties the file, and "wx" succeeds only when nothing has that name yet.
    for (const char* c = mode; c != nullptr && *c != '\0'; ++c) {
        const int lower = std::tolower(static_cast<unsigned char>(*c));
        write = write || lower == 'w';
        exclusive = exclusive || lower == 'x';
    }
    const std::string system = SystemPath(path);
    if (write || exclusive) {
        return OpenForWriting(system, exclusive);
    }
    return Open(system, O_RDONLY);
}

bool CloseFileHandle(FileHandle file)
{
    if (file == nullptr) {
        return false;
    }
    // The handle is gone even when close reports an error. It is not tried again, because Linux
    // has released the number by then and another thread may already have it.
    const bool closed = ::close(file->fd) == 0;
    delete file;
    return closed;
}

bool FlushFile(FileHandle file)
{
    return file != nullptr && ::fsync(file->fd) == 0;
}

int64_t ReadFromFile(FileHandle file, void* buffer, int64_t count)
{
    if (file == nullptr || buffer == nullptr || count < 1) {
        return 0;
    }
    auto* bytes = static_cast<char*>(buffer);
    int64_t total = 0;
    // One read may deliver less than was asked for, so it goes on until the count is reached or
    // the file ends. On an error the bytes read so far are still returned, so a short result does
    // not tell the two apart.
    while (total < count) {
        const ssize_t got = ::read(file->fd, bytes + total, static_cast<size_t>(count - total));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        total += got;
    }
    return total;
}

int64_t WriteToFile(FileHandle file, const void* buffer, int64_t count)
{
    if (file == nullptr || buffer == nullptr || count < 0) {
        return 0;
    }
    // The answer is the full count or 0. A 0 does not mean that nothing was written, since the
    // failure may have come part of the way through.
    return Zel::platform::WriteAll(file->fd, buffer, static_cast<size_t>(count)) == 0 ? count : 0;
}

int64_t SeekFile(FileHandle file, int64_t offset, int32_t method)
{
    if (file == nullptr) {
        return 0;
    }
    const int whence = method == kSeekFromCurrent ? SEEK_CUR : method == kSeekFromEnd ? SEEK_END : SEEK_SET;
    const off_t position = ::lseek(file->fd, static_cast<off_t>(offset), whence);
    // A failed seek gives -1, while a null handle gives 0 above, which looks like the start of a
    // file.
    return position < 0 ? -1 : position;
}

int64_t FilePosition(FileHandle file)
{
    return file == nullptr ? 0 : SeekFile(file, 0, kSeekFromCurrent);
}

std::string ReadFileBytes(std::u16string_view path, int64_t offset, int64_t length, FileHandle* cachedHandle)
{
    std::string bytes;
    if (length < 0 && offset >= 0 && !IsDirectory(path)) {
        // A negative length asks for everything from the offset on: a file of 100 bytes read from
        // offset 40 gives 60. An offset past the end leaves the length negative, and nothing is
        // read.
        length = SizeOfTarget(SystemPath(path)) - offset;
    }
    UniqueFileHandle own;
    FileHandle file = nullptr;
    // Without a cache slot the file is opened for this call alone and closed on return. With one,
    // the handle is opened on first use and kept, so a caller can read a file piece by piece.
    if (cachedHandle == nullptr || (length < 0 && offset < 0)) {
        own.reset(OpenFileForMode(path, "rb"));
        file = own.get();
    } else {
        if (*cachedHandle == nullptr) {
            *cachedHandle = OpenFileForMode(path, "rb");
        }
        file = *cachedHandle;
    }
    if (file == nullptr) {
        return bytes;
    }
    if (offset >= 0) {
        SeekFile(file, offset, kSeekFromStart);
    }
    if (length > 0) {
        bytes.resize(static_cast<size_t>(length));
        bytes.resize(static_cast<size_t>(ReadFromFile(file, bytes.data(), length)));
    }
    // An empty result ends the use of the cached handle: it is closed and the slot set to null, so
    // the next call opens the file anew. A caller that reads until nothing comes back therefore
    // has nothing left to close.
    if (!own && bytes.empty()) {
        CloseFileHandle(*cachedHandle);
        *cachedHandle = nullptr;
    }
    return bytes;
}

// Picks the encoding by the byte order mark, takes text without a mark as it stands, and ends at
// the first zero character in each case. The bytes FF FE 41 00 are little-endian UTF-16 and give
// "A"; FE FF 00 41 gives the same.
std::string DecodeTextBytes(std::string_view bytes)
{
    const auto starts = [&bytes](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    const auto upToZero = [](std::string_view text) { return std::string(text.substr(0, text.find('\0'))); };
    if (starts("\xEF\xBB\xBF")) {
        return upToZero(bytes.substr(3));
    }
    const bool little = starts("\xFF\xFE");
    if (little || starts("\xFE\xFF")) {
        std::u16string units;
        units.reserve((bytes.size() - 2) / 2);
        // Requiring both bytes of a unit drops an odd byte at the end instead of reading past the
        // text.
        for (size_t at = 2; at + 1 < bytes.size(); at += 2) {
            const auto first = static_cast<unsigned char>(bytes[at]);
            const auto second = static_cast<unsigned char>(bytes[at + 1]);
            const char16_t unit = little ? static_cast<char16_t>(first | (second << 8))
                                         : static_cast<char16_t>((first << 8) | second);
            if (unit == 0) {
                break;
            }
            units.push_back(unit);
        }
        return WideToUtf8(units);
    }
    return upToZero(bytes);
}

bool ReadTextFile(std::u16string_view path, std::string& text, int64_t length)
{
    text.clear();
    if (path.empty()) {
        return false;
    }
    // A pipe in the file's place must not stall the reader.
    Zel::platform::InputFile input = Zel::platform::OpenInputFile(SystemPath(path).c_str());
    if (input.error != 0) {
        return false;
    }
    // The wrapper takes the descriptor over from the input file, so that it is closed on every
    // return below.
    UniqueFileHandle file(new OpenFile{input.descriptor.Release()});
    const int64_t size = static_cast<int64_t>(input.size);
    // A length beyond the file is cut to its size, so the limit is tested against what would
    // really be read and not against the number the caller passed.
    const int64_t wanted = length < 0 ? size : std::min(length, size);
    if (wanted > kMaxTextFileBytes) {
        return false;
    }
    // One byte more than the size that was seen: a file that grew since
    // must not slip past the limit.
    std::string bytes(static_cast<size_t>(std::min(wanted + 1, kMaxTextFileBytes + 1)), '\0');
    const int64_t got = ReadFromFile(file.get(), bytes.data(), static_cast<int64_t>(bytes.size()));
    if (got > kMaxTextFileBytes && length < 0) {
        return false;
    }
    // The extra byte serves only the test above; the text never holds more than the size first
    // seen or the length asked for.
    bytes.resize(static_cast<size_t>(std::min(got, wanted)));
    text = DecodeTextBytes(bytes);
    return true;
}

bool WriteFileSafely(std::u16string_view path, const void* bytes, int64_t size, int64_t offset, const char16_t* suffix,
                     FileHandle* handle)
{
    if (path.empty()) {
        return false;
    }
    // A null suffix writes straight into the target. An empty one selects ".saving", so "a.json"
    // is first written as "a.json.saving", and any other suffix is appended as given.
    if (suffix == nullptr) {
        return WriteInto(path, SystemPath(path), false, bytes, size, offset, false, handle);
    }
    std::u16string temporary(path);
    temporary += *suffix == u'\0' ? u".saving" : suffix;
    const std::string system = SystemPath(temporary);
    // A leftover of an earlier attempt (or a link someone placed under the
    // predictable name) is removed, never written through.
    ::unlink(system.c_str());
    if (!WriteInto(temporary, system, true, bytes, size, offset, true, handle)) {
        ::unlink(system.c_str());
        return false;
    }
    // The temporary file lies in the target's own folder, so this is normally one rename, and a
    // reader finds either the old content or the whole new one.
    if (!MovePath(temporary, path, true)) {
        ::unlink(system.c_str());
        return false;
    }
    return true;
}

bool EnsureFolder(std::u16string_view path)
{
    if (path.empty()) {
        return false;
    }
    // An entry that already exists is left as it is, its permissions included; a file in the
    // folder's place makes the call fail.
    if (FileExists(path)) {
        return IsDirectory(path);
    }
    const std::u16string canonical = CanonicalPath(path);
    const std::u16string parent = FolderOfPath(canonical);
    // Missing parents are made first, from the top down. Comparing the parent with the path itself
    // ends the recursion at the root, whose folder may be itself.
    if (!parent.empty() && parent != canonical && !EnsureFolder(parent)) {
        return false;
    }
    // EEXIST is accepted because another thread or process may have made the folder since the
    // check above. The final IsDirectory still rejects a file that appeared there.
    if (::mkdir(SystemPath(canonical).c_str(), kFolderMode) != 0 && errno != EEXIST) {
        return false;
    }
    ApplyPermissionSetting(canonical);
    return IsDirectory(canonical);
}

bool CopyPath(std::u16string_view source, std::u16string_view destination, bool destinationIsFolder)
{
    if (!FileExists(source)) {
        return false;
    }
    const std::u16string target =
        destinationIsFolder ? CombinePath(destination, FileNameOf(source)) : std::u16string(destination);
    Zel::platform::FileTreeFailure failure;
    if (!IsDirectory(source)) {
        // A zero from SamePath counts as a match. Copying a file onto itself is reported as done,
        // without opening it for writing.
        if (SamePath(source, target) == 0) {
            return true;
        }
        if (!EnsureFolder(FolderOfPath(target)) ||
            !Zel::platform::CopyFile(SystemPath(source), SystemPath(target), failure, false, kOwnerBits)) {
            // The failure's code is put into errno because callers such as CopyFileSafely report
            // the cause through it.
            if (failure.code != 0) {
                errno = failure.code;
            }
            return false;
        }
        ApplyPermissionSetting(target);
        return true;
    }
    // A link to a folder is not walked into, here as below.
    Zel::platform::EntryStatus status;
    if (Zel::platform::QueryEntryStatus(SystemPath(source), status) && status.isLink) {
        errno = ELOOP;
        return false;
    }
    // A copy into the source itself would never end, whatever links lead
    // there. The folder is made by its canonical text and copied into as
    // written, and the two differ where ".." follows a link: both count.
    if (IsInsideFolder(SystemPath(source), target) ||
        IsInsideFolder(SystemPath(source), CanonicalPath(target))) {
        errno = EINVAL;
        return false;
    }
    if (!EnsureFolder(target) ||
        !Zel::platform::CopyTree(SystemPath(source), SystemPath(target), failure, false, kOwnerBits)) {
        if (failure.code != 0) {
            errno = failure.code;
        }
        return false;
    }
    if (DefaultAccessMask() != kNoSetting) {
        const FileWalkFilter apply(
            [](const FileWalkEntry& entry) -> int32_t {
                // Entries without data are the walker's notice that a folder is finished. Links
                // are passed over because changing permissions by path would reach what the link
                // points to.
                if (entry.data != nullptr && (entry.data->attributes & kAttributeReparsePoint) == 0) {
                    ApplyPermissionSetting(entry.path);
                }
                return 0;
            },
            nullptr, nullptr, false);
        WalkFiles(apply, target);
    }
    return true;
}

bool CopyFileSafely(std::u16string_view source, std::u16string_view target, const char16_t* suffix)
{
    if (suffix == nullptr) {
        return CopyPath(source, target, false);
    }
    if (!FileExists(source)) {
        return false;
    }
    // A fresh name, taken before anything is written to it: an entry that
    // someone placed under a name known in advance is never reused, nor
    // followed.
    std::string random;
    if (const int code = Zel::platform::RandomName(random); code != 0) {
        errno = code;
        return false;
    }
    std::u16string temporary(target);
    // For a target "a.json" and an empty suffix the name becomes "a.json.saving-" followed by the
    // random part.
    temporary += *suffix == u'\0' ? u".saving" : suffix;
    temporary += u'-';
    temporary += Utf8ToWide(random);
    const std::string staged = SystemPath(temporary);
    // The placeholder must be of the source's kind: CopyPath then fills the existing empty file,
    // or copies the tree into the existing empty folder.
    const bool folder = IsDirectory(source);
    if (!EnsureFolder(FolderOfPath(temporary))) {
        return false;
    }
    if (folder) {
        if (::mkdir(staged.c_str(), kFolderMode) != 0) {
            return false;
        }
    } else {
        const int fd = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
        if (fd < 0) {
            return false;
        }
        ::close(fd);
    }
    if (CopyPath(source, temporary, false) && MovePath(temporary, target, true)) {
        return true;
    }
    // The cleanup makes system calls of its own that can overwrite errno, so the cause of the
    // failure is kept across it.
    const int code = errno;
    DeletePath(temporary, true);
    errno = code;
    return false;
}

bool MovePath(std::u16string_view source, std::u16string_view target, bool replace)
{
    if (source.empty() || target.empty()) {
        return false;
    }
    if (SamePath(source, target) == 0) {
        return true;
    }
    if (!EnsureFolder(FolderOfPath(target))) {
        return false;
    }
    const std::string from = SystemPath(source);
    const std::string to = SystemPath(target);
    // RENAME_NOREPLACE lets the kernel check for an existing target within the rename itself, so
    // no entry can slip in between a test and the move.
    int result = replace ? ::rename(from.c_str(), to.c_str())
                         : ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (result != 0 && !replace && errno == EINVAL && !FileExists(target)) {
        // A file system that cannot refuse to replace in the rename itself.
        result = ::rename(from.c_str(), to.c_str());
    }
    if (result != 0 && replace && (errno == ENOTEMPTY || errno == EEXIST || errno == EISDIR || errno == ENOTDIR)) {
        // Only a file over a file, or a folder over an empty one, is one
        // rename; anything else in the way goes first.
        DeletePath(target, true);
        result = ::rename(from.c_str(), to.c_str());
    }
    // A rename cannot cross file systems, so the move becomes a copy. The source is deleted only
    // after the copy has succeeded, and a failed copy leaves it untouched.
    if (result != 0 && errno == EXDEV) {
        if (!replace && FileExists(target)) {
            return false;
        }
        if (!CopyPath(source, target, false)) {
            return false;
        }
        DeletePath(source, true);
        result = 0;
    }
    if (result != 0) {
        return false;
    }
    ApplyPermissionSetting(target);
    return true;
}

int32_t DeletePath(std::u16string_view path, bool recursive, const char16_t* includePatterns,
                   const char16_t* excludePatterns)
{
    if (path.empty()) {
        return 0;
    }
    const std::string system = SystemPath(path);
    // The named entry is opened once, from the folder above it and without
    // following a link, and everything below is reached through that open
    // folder: a folder swapped for a link meanwhile is never entered.
    Zel::platform::FolderReader parent;
    Zel::platform::FolderReader folder;
    std::string name;
    const int code = folder.OpenNamed(system, parent, name);
    if (code != 0) {
        // ENOTDIR and ELOOP with the parent open mean that the name exists but is no folder to
        // walk. Any other code, such as a missing entry, removes nothing and gives 0.
        if ((code != ENOTDIR && code != ELOOP) || !parent.IsOpen()) {
            return 0;
        }
        // A file, or a link of any kind: the link goes, its target stays.
        // No mode is changed first: unlinking needs no right on the entry
        // itself, and a mode set by name would reach whatever took its place
        // (through a link, or a hard link to another file).
        return parent.Remove(name, false) == 0 ? 1 : 0;
    }
    // Counts the entries that really went. A folder with two files and an empty subfolder gives 4:
    // the three inside and the folder itself.
    int32_t removed = 0;
    if (recursive) {
        // For each folder being walked, whether it goes once its content has.
        std::vector<bool> selectedFolders;
        const FileWalkFilter remove(
            [&removed, &selectedFolders](const FileWalkEntry& entry) -> int32_t {
                if (entry.folder == nullptr) {
                    return 0;
                }
                // The walker reports a folder twice: with its data on the way in and without on
                // the way out. The removal waits for the second report, because a folder can only
                // go once it is empty, and the stack carries the selection from one to the other.
                if (entry.data == nullptr) {
                    const bool selected = !selectedFolders.empty() && selectedFolders.back();
                    if (!selectedFolders.empty()) {
                        selectedFolders.pop_back();
                    }
                    if (selected) {
                        removed += entry.folder->Remove(entry.systemName, true) == 0 ? 1 : 0;
                    }
                    return 0;
                }
                if (IsFolderEntry(*entry.data)) {
                    selectedFolders.push_back(entry.selected);
                } else if (entry.selected) {
                    removed += entry.folder->Remove(entry.systemName, false) == 0 ? 1 : 0;
                }
                return 0;
            },
            includePatterns, excludePatterns, false);
        Zel::platform::FolderReader walked;
        // The walk uses up its reader, so it gets a second one on the same folder; the first stays
        // open for the permission change below.
        if (walked.OpenSame(folder)) {
            int failure = 0;
            WalkFolder(remove, std::move(walked), std::u16string(path), failure);
        }
    }
    const auto removeTop = [&]() {
        return parent.IsOpen() ? parent.Remove(name, true) : (::rmdir(system.c_str()) == 0 ? 0 : errno);
    };
    // The system removes only an empty folder. Content spared by the patterns, or any content when
    // the call is not recursive, therefore keeps the top folder, and it is not counted.
    int result = removeTop();
    if (result == EACCES || result == EPERM) {
        // The folder that was walked, through its own descriptor.
        struct stat info {};
        if (folder.IsOpen() && ::fstat(folder.Descriptor(), &info) == 0 && (info.st_mode & S_IWUSR) == 0) {
            ::fchmod(folder.Descriptor(), (info.st_mode & 07777) | S_IWUSR);
        }
        // Tried once more after the write bit was added; a second refusal is final, and only the
        // entries removed below are reported.
        result = removeTop();
    }
    return result == 0 ? removed + 1 : removed;
}

uint64_t PathSize(std::u16string_view path)
{
    const std::string system = SystemPath(path);
    Zel::platform::FolderReader parent;
    Zel::platform::FolderReader folder;
    std::string name;
    const int code = folder.OpenNamed(system, parent, name);
    if (code != 0) {
        // A file, or a link of any kind, which is not walked into.
        Zel::platform::EntryStatus status;
        // For a link this is the size of the link itself and not of the file it leads to.
        return (code == ENOTDIR || code == ELOOP) && parent.Status(name, status) ? status.size : 0;
    }
    uint64_t bytes = 0;
    // For the root of a volume the size comes from the volume, without a walk over its files; the
    // walk serves only when that figure cannot be had.
    if (Zel::platform::IsVolumeRoot(system) && Zel::platform::VolumeSize(system, bytes)) {
        return bytes;
    }
    const FileWalkFilter sum(
        [&bytes](const FileWalkEntry& entry) -> int32_t {
            if (entry.data != nullptr) {
                bytes += entry.data->size;
            }
            return 0;
        },
        nullptr, nullptr, false);
    int failure = 0;
    WalkFolder(sum, std::move(folder), std::u16string(path), failure);
    if (failure != 0) {
        // Part of a tree is no size of it.
        errno = failure;
        return 0;
    }
    return bytes;
}

bool FileTimesRaw(std::u16string_view path, uint64_t* creation, uint64_t* lastAccess, uint64_t* lastWrite)
{
    Zel::platform::EntryStatus status;
    if (!Zel::platform::QueryEntryStatus(SystemPath(path), status)) {
        return false;
    }
    if (status.isLink) {
        // The file's times, as opening it would give them.
        struct stat target {};
        if (::stat(SystemPath(path).c_str(), &target) != 0) {
            return false;
        }
        status.lastAccess = Zel::platform::FileTimeFromUnix(target.st_atim.tv_sec, target.st_atim.tv_nsec);
        status.lastWrite = Zel::platform::FileTimeFromUnix(target.st_mtim.tv_sec, target.st_mtim.tv_nsec);
        // This stat result carries no creation time, so the last write stands in for it.
        status.creation = status.lastWrite;
    }
    if (creation != nullptr) {
        *creation = status.creation;
    }
    if (lastAccess != nullptr) {
        *lastAccess = status.lastAccess;
    }
    if (lastWrite != nullptr) {
        *lastWrite = status.lastWrite;
    }
    return true;
}

bool FileTimes(std::u16string_view path, int64_t* creation, int64_t* lastAccess, int64_t* lastWrite)
{
    uint64_t raw[3] = {};
    if (!FileTimesRaw(path, &raw[0], &raw[1], &raw[2])) {
        return false;
    }
    int64_t* out[3] = {creation, lastAccess, lastWrite};
    for (int i = 0; i < 3; ++i) {
        if (out[i] != nullptr) {
            *out[i] = Zel::platform::UnixSecondsFromFileTime(raw[i]);
        }
    }
    return true;
}

int64_t FileTime(std::u16string_view path, int32_t which)
{
    int64_t times[3] = {};
    if (!FileTimes(path, &times[0], &times[1], &times[2])) {
        return 0;
    }
    // Selector 1 is the last access and 2 the last write; every other value gives the creation
    // time. A result of 0 can also mean that the times could not be read.
    return times[which == 1 || which == 2 ? which : 0];
}

bool SetFileTimes(std::u16string_view path, int64_t creation, int64_t lastAccess, int64_t lastWrite)
{
    // The creation time cannot be set, so a request for it fails before the other times are
    // touched. For those a 0 means "leave as it is", and so the moment 0 itself cannot be written.
    if (creation != 0 || !FileExists(path)) {
        return false;
    }
    return Zel::platform::SetEntryTimes(SystemPath(path), lastAccess != 0 ? &lastAccess : nullptr,
                                        lastWrite != 0 ? &lastWrite : nullptr) == 0;
}

bool SetFileTimeOf(std::u16string_view path, int64_t time, int32_t which)
{
    switch (which) {
    case 1:
        return SetFileTimes(path, 0, time, 0);
    case 2:
        return SetFileTimes(path, 0, 0, time);
    default:
        return false;
    }
}

uint32_t FileAttributes(std::u16string_view path)
{
    Zel::platform::EntryStatus status;
    if (!Zel::platform::QueryEntryStatus(SystemPath(path), status)) {
        return kNoSetting;
    }
    return FindDataOf(status, FileNameOf(path)).attributes;
}

// Works in two directions. A real mask appends its names to the text, comma separated, and comes
// back unchanged; a mask of 0 or kNoSetting reads the text instead and returns the bits of the
// names found in it. "readonly,hidden" gives those two bits.
uint32_t FileAttributeNames(std::string& names, uint32_t mask)
{
    if (mask != 0 && mask != kNoSetting) {
        for (const AttributeName& entry : kAttributeNames) {
            if ((mask & entry.bit) != 0) {
                if (!names.empty()) {
                    names += ',';
                }
                names += entry.name;
            }
        }
        return mask;
    }
    uint32_t found = 0;
    for (const AttributeName& entry : kAttributeNames) {
        if (names.find(entry.name) != std::string::npos) {
            found |= entry.bit;
        }
    }
    return found;
}

std::string FileAttributesText(std::u16string_view path)
{
    std::string names;
    const uint32_t attributes = FileAttributes(path);
    if (attributes != kNoSetting) {
        FileAttributeNames(names, attributes);
    }
    return names;
}

int32_t ChangeFileAttributes(std::u16string_view path, const std::string& names, bool set)
{
    // The names travel through a copy because FileAttributeNames takes its text by reference; the
    // mask 0 makes it read the names.
    std::string text = names;
    const uint32_t mask = FileAttributeNames(text, 0);
    const uint32_t current = FileAttributes(path);
    if (mask == 0 || current == kNoSetting) {
        return current == kNoSetting ? ENOENT : kNothingToChange;
    }
    uint32_t wanted;
    if (set) {
        // "normal" on its own replaces all other attributes and so clears read-only. Other names
        // are added to what the entry already has.
        wanted = mask == kAttributeNormal ? kAttributeNormal : current | mask;
    } else {
        if ((current & mask) == 0) {
            return kNothingToChange;
        }
        wanted = current & ~mask;
    }
    // WriteAttributes answers only yes or no, so errno is cleared first to tell a fresh cause from
    // an old one; EIO stands in when none was left.
    errno = 0;
    return WriteAttributes(SystemPath(path), wanted) ? 0 : (errno != 0 ? errno : EIO);
}

std::u16string WellKnownSid(uint32_t kind)
{
    switch (kind) {
    case 0:
        return u"S-1-1-0";
    case 1:
        return u"S-1-2-0";
    case 2:
        // The owner's id is built from the effective user: user 1000 gives "S-1-22-1-1000". The
        // other kinds are fixed texts.
        return u"S-1-22-1-" + Utf8ToWide(std::to_string(Zel::platform::EffectiveUserId()));
    case 3:
        return u"S-1-5-11";
    case 4:
        return u"S-1-5-32-545";
    default:
        return {};
    }
}

bool SetFileAccess(std::u16string_view path, uint32_t mask, uint32_t flags)
{
    if (mask == kNoSetting) {
        return false;
    }
    const std::string system = SystemPath(path);
    // A mask without any of its upper 16 bits is taken as file attributes. The rights masks above,
    // such as 0x120089, all have upper bits, but kFileReadData passed alone would count as an
    // attribute.
    if ((mask & 0xFFFF0000) == 0) {
        errno = 0;
        return FileExists(path) && WriteAttributes(system, mask);
    }
    const Account account = AccountOfKind(flags & 0xF);
    if (account == Account::kNone) {
        errno = EINVAL;
        return false;
    }
    const uint32_t rights = RightsOfMask(mask, IsDirectory(path));
    int result;
    // A grant adds bits for the owner only, whichever account is named, so no call here opens a
    // file to others. With mask 0x120089 a file gains 0400 and a folder 0500.
    if ((flags & kRevokeFlag) == 0) {
        result = Zel::platform::ChangePermissionBits(system, rights << 6, 0);
    } else if (account == Account::kOwner) {
        result = Zel::platform::ChangePermissionBits(system, 0, rights << 6);
    } else {
        // Group and everybody else lose the rights together: read, bits 4, clears 0044.
        result = Zel::platform::ChangePermissionBits(system, 0, (rights << 3) | rights);
    }
    errno = result;
    return result == 0;
}

uint32_t AccessMaskFor(std::u16string_view path, uint32_t selector)
{
    if (selector == 0) {
        return FileAttributes(path);
    }
    uint32_t bits = 0;
    uint32_t owner = 0;
    // Bits 4 to 7 of the selector must be zero; a selector that uses them gets the same answer as
    // an entry whose permissions cannot be read.
    if (((selector >> 4) & 0xF) != 0 || !Zel::platform::PermissionBits(SystemPath(path), bits, owner)) {
        return kNoSetting;
    }
    uint32_t rights = 0;
    switch (selector & 0xF) {
    case 2:
        // The owner's bits count only if this process runs as the owner. A file of mode 0640 then
        // gives (0640 >> 6) & 7 = 6, which becomes 0x12019F.
        rights = owner == Zel::platform::EffectiveUserId() ? (bits >> 6) & 7 : 0;
        break;
    case 0:
        rights = bits & 7;
        break;
    default:
        break;
    }
    // No rights at all and an account that is not covered both give kNoSetting, so the result is
    // never an empty mask.
    return rights == 0 ? kNoSetting : MaskOfRights(rights);
}

uint32_t SetDefaultAccessMask(uint32_t mask)
{
    g_permissionSetting.store(mask, std::memory_order_relaxed);
    return mask;
}

uint32_t DefaultAccessMask()
{
    return g_permissionSetting.load(std::memory_order_relaxed);
}

std::u16string TempPathInFolder(std::u16string_view folder, std::u16string_view prefix)
{
    std::u16string base(prefix);
    // Process and thread number both go into the name, so that two processes, or two threads of
    // one, start from different names when they ask at the same moment.
    base += Utf8ToWide(std::to_string(::getpid()));
    const std::u16string thread = Utf8ToWide(std::to_string(Zel::platform::CurrentThreadId()));
    return UniquePath(folder, base, thread.c_str());
}

bool CreateShortcut(std::u16string_view, std::u16string_view, std::u16string_view, std::u16string_view, int32_t,
                    std::u16string_view, std::u16string_view, int32_t)
{
    // Every request is refused and no file is touched, so callers must be able to go on without
    // the shortcut.
    return false;
}

}  // namespace Halvorne::WyxDesktopSDK
