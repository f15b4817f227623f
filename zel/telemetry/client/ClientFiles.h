// Files of the analytics client: opening, reading and writing them, text
// files decoded by their byte-order mark, safe replacement, copies, moves
// and removals, attributes, times, access and the permission setting.
//
//   std::string text;
//   ReadTextFile(u"/home/u/.config/Halvorne/WYXSDK/slp.json", text, -1);
//   WriteFileSafely(u"/tmp/out.json", data.data(), data.size(), 0, u"", nullptr);
//   // readers see the old file or the whole new one, never a part
//
// Files and folders the client creates are open to their owner alone (the
// umask may narrow that further). Removals, copies and size sums never go
// into a link, neither one found below the path they are given nor one at
// that path itself (the entry is opened once, from the folder above it,
// without following a link, and walked through that open folder); a link is
// removed or copied as a link. They keep a stack of open folders rather than
// recursing: a tree deeper than the process may open descriptors fails with
// EMFILE. Nothing here throws but a failed allocation; failures
// answer false, 0 or the empty text, with errno as the failing call left it.
//
// Attributes are the client's Windows attribute bits, read from what Linux
// keeps: read-only is a missing owner write bit, hidden a name that begins
// with '.', directory and reparse point a folder and a link. Of the bits
// written only read-only has a meaning here; the others are accepted and
// change nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "zel/core/Export.h"
#include "zel/telemetry/client/JsonDocument.h"

namespace Halvorne::WyxDesktopSDK {

// An open file: made by OpenFileForMode, ended by CloseFileHandle.
struct OpenFile;
using FileHandle = OpenFile*;

struct ZEL_API FileHandleCloser {
    void operator()(OpenFile* file) const;
};
using UniqueFileHandle = std::unique_ptr<OpenFile, FileHandleCloser>;

enum FileAttribute : uint32_t {
    kAttributeReadOnly = 0x1,
    kAttributeHidden = 0x2,
    kAttributeSystem = 0x4,
    kAttributeDirectory = 0x10,
    kAttributeArchive = 0x20,
    kAttributeNormal = 0x80,
    kAttributeReparsePoint = 0x400,
};

// A text file is read whole or not at all: larger ones answer the empty
// text.
inline constexpr int64_t kMaxTextFileBytes = int64_t{1} << 20;

// The mode is read without regard to case: with "w" the file is created or
// emptied for writing ("x" as well: created, never reused, a link in its
// place not followed); otherwise an existing file is opened for reading.
// Null when it cannot be opened.
ZEL_API FileHandle OpenFileForMode(std::u16string_view path, const char* mode);
// True when the handle was open; false for null.
ZEL_API bool CloseFileHandle(FileHandle file);
ZEL_API bool FlushFile(FileHandle file);

// Reads up to count bytes (until the end of the file); 0 for a null handle
// or buffer, a count below 1, or a failed read.
ZEL_API int64_t ReadFromFile(FileHandle file, void* buffer, int64_t count);
// Writes all count bytes; 0 for a null handle or buffer, a negative count,
// or a failed write.
ZEL_API int64_t WriteToFile(FileHandle file, const void* buffer, int64_t count);

enum SeekMethod : int32_t { kSeekFromStart = 0, kSeekFromCurrent = 1, kSeekFromEnd = 2 };
// The new position; 0 for a null handle, -1 when the move failed (0 is a
// position like any other).
ZEL_API int64_t SeekFile(FileHandle file, int64_t offset, int32_t method);
ZEL_API int64_t FilePosition(FileHandle file);

// The bytes from the offset (a negative one: from where the cached handle
// stands), up to the length (a negative one: to the end of the file). A
// cached handle is opened on first use and kept while reads give bytes; it
// is closed and cleared when one gives none.
ZEL_API std::string ReadFileBytes(std::u16string_view path, int64_t offset, int64_t length,
                                  FileHandle* cachedHandle = nullptr);

// The file's text as UTF-8, decoded by its byte-order mark (UTF-8, UTF-16
// little- or big-endian, else taken as UTF-8) and ended at its first zero
// unit. A negative length reads the whole file; a file, or a length, beyond
// kMaxTextFileBytes answers the empty text. True when the file was read.
ZEL_API bool ReadTextFile(std::u16string_view path, std::string& text, int64_t length);
// The decoding of ReadTextFile, over bytes already read.
ZEL_API std::string DecodeTextBytes(std::string_view bytes);

// Writes size bytes at the offset (at the end when negative). With a suffix
// (".saving" when empty) they go to the path followed by the suffix, which
// then replaces the path in one rename; with a null suffix, to the path
// itself. The folder is made when missing. When handle is given, the file
// stays open and is handed back instead of closed. True when every step
// succeeded.
ZEL_API bool WriteFileSafely(std::u16string_view path, const void* bytes, int64_t size, int64_t offset,
                             const char16_t* suffix, FileHandle* handle);

// Makes the folder and any missing parents; true when it is a folder now.
ZEL_API bool EnsureFolder(std::u16string_view path);
// A file: copied over the target (the destination, or the destination
// folder's entry of the same name); a link at the target is replaced, never
// followed. A folder: its content copied into the target folder, links as
// links. Each file and folder copied is its owner's alone: it keeps only
// the owner's bits of its source. A target that is the source or lies inside it, by whatever
// path or link, answers false (EINVAL); so does a source that is a link to
// a folder (ELOOP).
ZEL_API bool CopyPath(std::u16string_view source, std::u16string_view destination, bool destinationIsFolder);
// Copies to a new entry named by the target, the suffix (".saving" when
// empty) and a fresh random part, made exclusively so that nothing placed
// there beforehand is used or followed, then moves that over the target; a
// null suffix copies directly.
ZEL_API bool CopyFileSafely(std::u16string_view source, std::u16string_view target, const char16_t* suffix);
// Renames; with replace an existing target is replaced in the same rename
// (a folder that is not empty is removed first). Across volumes the source
// is copied and then removed.
ZEL_API bool MovePath(std::u16string_view source, std::u16string_view target, bool replace);
// Removes a file or link, or a folder: with recursive set first every entry
// below it that the patterns select (wildcard lists, null for none). No
// mode is ever changed through a link. The number of entries removed.
ZEL_API int32_t DeletePath(std::u16string_view path, bool recursive, const char16_t* includePatterns = nullptr,
                           const char16_t* excludePatterns = nullptr);

// A file's size; a folder's, the sum of the files below it; a volume root's,
// the volume's. 0 when nothing is there, for a link (which is not followed),
// and for a tree that could not be walked whole (errno EMFILE).
ZEL_API uint64_t PathSize(std::u16string_view path);

// Seconds since 1970. The creation time is the birth time where the file
// system keeps one, else the last write. `which`: 0 creation, 1 last access,
// 2 last write (any other value counts as 0).
ZEL_API bool FileTimes(std::u16string_view path, int64_t* creation, int64_t* lastAccess, int64_t* lastWrite);
ZEL_API int64_t FileTime(std::u16string_view path, int32_t which);
// The same as 100-nanosecond counts since 1601.
ZEL_API bool FileTimesRaw(std::u16string_view path, uint64_t* creation, uint64_t* lastAccess, uint64_t* lastWrite);
// Times in seconds since 1970, 0 for "unchanged". The creation time cannot
// be set on Linux: asking for it answers false and changes nothing.
ZEL_API bool SetFileTimeOf(std::u16string_view path, int64_t time, int32_t which);
ZEL_API bool SetFileTimes(std::u16string_view path, int64_t creation, int64_t lastAccess, int64_t lastWrite);

// The attribute bits of the entry; 0xFFFFFFFF when nothing is there.
ZEL_API uint32_t FileAttributes(std::u16string_view path);
// With a mask other than 0 and 0xFFFFFFFF, appends the names of its bits to
// the text and answers the mask; otherwise answers the bits whose names
// occur in the text.
ZEL_API uint32_t FileAttributeNames(std::string& names, uint32_t mask);
ZEL_API std::string FileAttributesText(std::u16string_view path);
// Sets or clears the named attributes: 0, 2 when no name is known or (when
// clearing) none of them is set, else the errno of the failure.
ZEL_API int32_t ChangeFileAttributes(std::u16string_view path, const std::string& names, bool set);

// The identifier text of a well-known account: 0 everyone, 1 local, 2 the
// process's user, 3 authenticated users, 4 users; empty for other kinds.
ZEL_API std::u16string WellKnownSid(uint32_t kind);

// A mask without any of its upper 16 bits is written as attributes. One
// with them is an access right (generic read, write, execute, all; or the
// file rights read, write, append, execute) for the account of the flags'
// low four bits, granted, or revoked with flag 0x100. Linux keeps rights
// for the owner, the group and others only: a grant is given to the owner
// alone, whichever account it names, so nothing the client creates becomes
// open to others; a revoke from the process's user takes the owner's bits,
// one from any other account those of group and others. 0xFFFFFFFF does
// nothing and answers false, as does an account kind without an identifier.
ZEL_API bool SetFileAccess(std::u16string_view path, uint32_t mask, uint32_t flags);
// Selector 0: the attributes. Otherwise the rights of the allowing entry
// (bits 4-7 zero) of the account of bits 0-3: the owner's bits for the
// process's user when it owns the entry, the bits of others for everyone;
// all bits set when there is no such entry.
ZEL_API uint32_t AccessMaskFor(std::u16string_view path, uint32_t selector);

// The permission setting that the operations above apply to what they
// create (with flags 0); 0xFFFFFFFF, the initial value, changes nothing.
ZEL_API uint32_t SetDefaultAccessMask(uint32_t mask);
ZEL_API uint32_t DefaultAccessMask();

// A path for a new file in the folder: the prefix and the process id, a
// point and the thread id, made unique by UniquePath.
ZEL_API std::u16string TempPathInFolder(std::u16string_view folder, std::u16string_view prefix);

// Shell links have no counterpart here: answers false.
ZEL_API bool CreateShortcut(std::u16string_view target, std::u16string_view linkPath, std::u16string_view arguments,
                            std::u16string_view description, int32_t showCommand, std::u16string_view workingFolder,
                            std::u16string_view iconPath, int32_t iconIndex);

}  // namespace Halvorne::WyxDesktopSDK
