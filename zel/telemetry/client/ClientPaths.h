// Path texts of the analytics client: joining, canonical and absolute forms,
// the parts of a name, comparisons, and the UTF-8 /
// UTF-16 conversions that every path goes through on its way to the system.
//
//   CombinePath(u"/data/", u"x");              // "/data/x"
//   CombinePath(u".", u"x");                   // "./x": a leading point stays
//   CanonicalPath(u"/a/./b/../c\\d");          // "/a/c/d"
//   SamePath(u"/a/../B", u"/b");               // 0: the same folder
//   ChangeExtension(u"name.tar.gz", u"zip");   // "name.tar.zip"
//
// Every path is UTF-16 text; the system receives it as UTF-8. The helpers
// write '/' and also read '\' as a separator, and they know a drive ("C:")
// and a share ("//server") as the first component of a path written on
// Windows. The functions that end in a system call take the text as
// written. Nothing here throws but a failed allocation; failures answer
// false, 0 or the empty text.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "zel/core/Export.h"

namespace Halvorne::WyxDesktopSDK {

// Conversions; ill-formed input converts unit by unit, never fails.
ZEL_API std::u16string Utf8ToWide(std::string_view text);
ZEL_API std::string WideToUtf8(std::u16string_view text);

// Joins right to left. Trailing separators of left go (while the text is
// longer than two units); a left that begins with '.' is joined without
// further change, any other is joined by the rules of a path (an absolute
// right replaces left) and made canonical.
ZEL_API std::u16string CombinePath(std::u16string_view left, std::u16string_view right);

// "." components removed, ".." components folded into the one before them
// (a rooted path never climbs above its root; a relative one keeps the ".."
// it cannot fold), separators written as '/', trailing ones removed as
// CombinePath removes them. A relative path that folds to nothing is ".";
// the empty path stays empty.
ZEL_API std::u16string CanonicalPath(std::u16string_view path);

// A relative path joined to the current directory, then canonical.
ZEL_API std::u16string AbsolutePath(std::u16string_view path);

// Whether the path does not begin with a separator or a drive.
ZEL_API bool IsRelativePath(std::u16string_view path);

// The last component (trailing separators left out), that component without
// its extension, and the extension with its point ("" when the name has no
// point).
ZEL_API std::u16string FileNameOf(std::u16string_view path);
ZEL_API std::u16string FileStemOf(std::u16string_view path);
ZEL_API std::u16string ExtensionOf(std::u16string_view path);
// 0 when ExtensionOf(path) equals the extension without regard to case.
ZEL_API int CompareExtension(std::u16string_view path, std::u16string_view extension);

// The path without its extension; a given extension (one leading point
// skipped) is appended after a point when anything of it remains.
ZEL_API std::u16string ChangeExtension(std::u16string_view path, const char16_t* extension);

// The path with its last component removed ("/a/b" -> "/a", "/a" -> "/",
// "a" -> "").
ZEL_API std::u16string FolderOfPath(std::u16string_view path);

// The canonical path up to its first separator after any leading ones
// ("/usr/lib" -> "/usr", "C:/x" -> "C:", "//server/share" -> "//server"),
// and what follows that component and its separators ("lib").
ZEL_API std::u16string FirstPathComponent(std::u16string_view path);
ZEL_API std::u16string PathAfterFirstComponent(std::u16string_view path);

// Path texts are compared with regard to letter case: on Linux two names
// that differ only in case are two entries.
//
// Compares the absolute forms: 0 when equal, else -1 or 1.
ZEL_API int SamePath(std::u16string_view a, std::u16string_view b);
// Compares the texts with runs of either separator read as one, without
// looking at the file system.
ZEL_API int SameNormalizedPath(std::u16string_view a, std::u16string_view b);
// Whether the absolute form of prefix names the absolute form of path or a
// folder above it: whole components.
ZEL_API bool IsPathPrefix(std::u16string_view prefix, std::u16string_view path);

// Whether something is at the path (a link counts by its target).
ZEL_API bool FileExists(std::u16string_view path);
ZEL_API bool IsDirectory(std::u16string_view path);
// A link that leads to a folder.
ZEL_API bool IsDirectoryLink(std::u16string_view path);

// $TMPDIR when it is absolute, else "/tmp".
ZEL_API std::u16string TempFolderPath();
ZEL_API std::u16string CurrentDirectory();
ZEL_API bool SetCurrentFolder(std::u16string_view path);

// The folder joined with the base name, with the extension set as
// ChangeExtension sets it; while an entry of that name exists (a dangling
// link included) the counter, from 0 when none is given, goes up by one and
// its decimal value follows the base name.
ZEL_API std::u16string UniquePath(std::u16string_view folder, std::u16string_view baseName, const char16_t* extension,
                                  uint32_t* counter = nullptr);

// Mapped network drives have no counterpart here: there is no drive letter
// whose universal name could be asked for. ToUniversalPath and
// ToMappedDrivePath answer false and leave the path as it is,
// MappedNetworkDrives adds nothing and ToDrivePath answers a copy.
ZEL_API bool ToUniversalPath(std::u16string& path);
ZEL_API void MappedNetworkDrives(std::map<std::u16string, std::u16string>& drives);
ZEL_API bool ToMappedDrivePath(std::u16string& path);
ZEL_API std::u16string ToDrivePath(std::u16string_view path);

}  // namespace Halvorne::WyxDesktopSDK
