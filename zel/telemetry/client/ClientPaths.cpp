/*
 * Path text work in UTF-16 for the client, with a few file system queries beside it. Parsing rests
 * on RootLength and IsSeparator, which decide where a root ends and what divides names;
 * CanonicalPath builds on them, and AbsolutePath, CombinePath, SamePath and IsPathPrefix build on
 * it in turn. Dots are resolved in the text alone, without asking the file system, so a ".." after
 * a link drops the link's name instead of going to its target's parent. Paths are turned into
 * UTF-8 just before a system query. Relative paths depend on the process's current folder, which
 * SetCurrentFolder changes for the whole process.
 */
#include "zel/telemetry/client/ClientPaths.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "zel/core/internal/PathText.h"
#include "zel/core/UTFConverter.h"
#include "zel/platform/EntryStatus.h"
#include "zel/platform/FileStatus.h"
#include "zel/platform/TextCompare.h"

namespace Halvorne::WyxDesktopSDK {
namespace {

using Zel::internal::IsDriveLetter;
using Zel::internal::IsPathSeparator;

bool IsSeparator(char16_t unit)
{
    return IsPathSeparator(unit);
}

// Looks at the first two units only, so "C:file" counts as having a drive although no separator
// follows.
bool HasDrive(std::u16string_view path)
{
    return path.size() >= 2 && path[1] == u':' && IsDriveLetter(path[0]);
}

// The root of a path: "/" (or "\"), a share "//server", a drive "C:" with
// its separator when it has one; empty for a relative path.
size_t RootLength(std::u16string_view path)
{
    if (HasDrive(path)) {
        return path.size() > 2 && IsSeparator(path[2]) ? 3 : 2;
    }
    // Exactly two leading separators make a share: "//server/x" has a root of 8 units, while
    // "///x" falls through to the single separator below and has a root of 1.
    if (path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && !IsSeparator(path[2])) {
        size_t end = 2;
        while (end < path.size() && !IsSeparator(path[end])) {
            ++end;
        }
        return end;
    }
    return !path.empty() && IsSeparator(path[0]) ? 1 : 0;
}

// The root as the helpers write it: separators as '/'.
std::u16string WrittenRoot(std::u16string_view path, size_t rootLength)
{
    std::u16string root(path.substr(0, rootLength));
    for (char16_t& unit : root) {
        if (IsSeparator(unit)) {
            unit = u'/';
        }
    }
    return root;
}

// Stops at two units so that "/" is never emptied. A drive root does lose its separator, "C:/"
// becoming "C:"; CombinePath and CanonicalPath put one back when a name follows.
void TrimTrailingSeparators(std::u16string& text)
{
    while (text.size() > 2 && IsSeparator(text.back())) {
        text.pop_back();
    }
}

bool IsRooted(std::u16string_view path)
{
    return RootLength(path) > 0;
}

// Brings a comparison of any magnitude down to -1, 0 or 1.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

std::string SystemPath(std::u16string_view path)
{
    return WideToUtf8(path);
}

}  // namespace

std::u16string Utf8ToWide(std::string_view text)
{
    if (text.empty()) {
        return {};
    }
    // The first call has no buffer and only measures. Its answer is in bytes, so it is halved to
    // get UTF-16 units; the string is made one unit longer for the second call and then cut to the
    // measured length.
    const size_t bytes = Zel::ConvertUTF8ToUTF16(text.data(), text.size(), nullptr, 0);
    std::u16string out(bytes / 2 + 1, u'\0');
    Zel::ConvertUTF8ToUTF16(text.data(), text.size(), out.data(), out.size() * 2);
    out.resize(bytes / 2);
    return out;
}

std::string WideToUtf8(std::u16string_view text)
{
    if (text.empty()) {
        return {};
    }
    const size_t bytes = Zel::ConvertUTF16ToUTF8(text.data(), text.size() * 2, nullptr, 0);
    std::string out(bytes + 1, '\0');
    Zel::ConvertUTF16ToUTF8(text.data(), text.size() * 2, out.data(), out.size());
    out.resize(bytes);
    return out;
}

// Splits the text after the root into names, drops empty ones and ".", lets ".." take back the
// name before it, and joins the rest with '/'. So "/a//./b/../c" gives "/a/c".
std::u16string CanonicalPath(std::u16string_view path)
{
    if (path.empty()) {
        return {};
    }
    const size_t rootLength = RootLength(path);
    const bool rooted = rootLength > 0;
    std::vector<std::u16string_view> parts;
    size_t at = rootLength;
    while (at < path.size()) {
        size_t end = at;
        while (end < path.size() && !IsSeparator(path[end])) {
            ++end;
        }
        const std::u16string_view part = path.substr(at, end - at);
        if (part == u"..") {
            // A ".." cancels only a real name. In a relative path with none left it is kept, so
            // "../../x" stays as it is; under a root it is dropped, so "/../x" gives "/x".
            if (!parts.empty() && parts.back() != u"..") {
                parts.pop_back();
            } else if (!rooted) {
                parts.push_back(part);
            }
        } else if (!part.empty() && part != u".") {
            parts.push_back(part);
        }
        at = end + 1;
    }
    std::u16string out = WrittenRoot(path, rootLength);
    for (size_t i = 0; i < parts.size(); ++i) {
        // The root "/" already ends in a separator, but "//server" and "C:" do not and need one
        // before the first name.
        if (!out.empty() && out.back() != u'/') {
            out += u'/';
        }
        out += parts[i];
    }
    // Names that cancel out completely, as in "a/..", mean the current folder; an empty text would
    // no longer name it.
    if (out.empty()) {
        return u".";
    }
    TrimTrailingSeparators(out);
    return out;
}

std::u16string CombinePath(std::u16string_view left, std::u16string_view right)
{
    std::u16string text(left);
    TrimTrailingSeparators(text);
    if (!text.empty() && text[0] == u'.') {
        // A relative path written from the current folder keeps its form:
        // canonicalizing would drop the leading "." or "..".
        if (!text.empty() && !IsSeparator(text.back()) && !right.empty() && !IsSeparator(right[0])) {
            text += u'/';
        }
        text += right;
    } else if (!right.empty()) {
        // A rooted right side replaces the left one: "/a" with "/b" gives "/b". An empty right
        // side never gets here and leaves the left text trimmed but not canonicalized.
        if (IsRooted(right) || text.empty()) {
            text.assign(right);
        } else {
            if (!IsSeparator(text.back())) {
                text += u'/';
            }
            text += right;
        }
        text = CanonicalPath(text);
    }
    TrimTrailingSeparators(text);
    return text;
}

// An empty path counts as relative and therefore gives the current folder.
std::u16string AbsolutePath(std::u16string_view path)
{
    if (IsRelativePath(path)) {
        return CanonicalPath(CombinePath(CurrentDirectory(), path));
    }
    return CanonicalPath(path);
}

bool IsRelativePath(std::u16string_view path)
{
    return !IsRooted(path) && !HasDrive(path);
}

// Trailing separators are skipped first, so "/a/b/" gives "b"; a bare root gives the empty text.
std::u16string FileNameOf(std::u16string_view path)
{
    size_t end = path.size();
    while (end > 0 && IsSeparator(path[end - 1])) {
        --end;
    }
    size_t start = end;
    while (start > 0 && !IsSeparator(path[start - 1])) {
        --start;
    }
    // With no separator before the name, the drive would be taken as part of it: "C:file" must
    // give "file".
    if (start == 0 && HasDrive(path)) {
        start = 2;
    }
    return std::u16string(path.substr(start, end - start));
}

// The point belongs to the result, and the last one counts: "a.tar.gz" gives ".gz". A name such as
// ".profile" is all extension, which leaves FileStemOf an empty text.
std::u16string ExtensionOf(std::u16string_view path)
{
    const std::u16string name = FileNameOf(path);
    const size_t point = name.rfind(u'.');
    return point == std::u16string::npos ? std::u16string() : name.substr(point);
}

std::u16string FileStemOf(std::u16string_view path)
{
    const std::u16string name = FileNameOf(path);
    return name.substr(0, name.size() - ExtensionOf(name).size());
}

// The extension must be given with its point, as ExtensionOf returns it. 0 means equal without
// regard to case.
int CompareExtension(std::u16string_view path, std::u16string_view extension)
{
    return Zel::platform::CompareNoCase(ExtensionOf(path), extension);
}

// Accepts the extension with or without its point; null or empty removes the present one.
std::u16string ChangeExtension(std::u16string_view path, const char16_t* extension)
{
    size_t cut = path.size();
    size_t nameStart = path.size();
    while (nameStart > 0 && !IsSeparator(path[nameStart - 1])) {
        --nameStart;
    }
    const size_t point = path.rfind(u'.');
    // A point before the last name belongs to a folder: in "a.b/c" nothing is cut, and "txt" gives
    // "a.b/c.txt".
    if (point != std::u16string_view::npos && point >= nameStart) {
        cut = point;
    }
    std::u16string out(path.substr(0, cut));
    if (extension != nullptr) {
        std::u16string_view rest(extension);
        if (!rest.empty() && rest[0] == u'.') {
            rest.remove_prefix(1);
        }
        if (!rest.empty()) {
            out += u'.';
            out += rest;
        }
    }
    return out;
}

// Steps back over trailing separators, the last name, then the separators before it, never into
// the root: "/a/b/" gives "/a", "/a" gives "/", and "file" gives the empty text.
std::u16string FolderOfPath(std::u16string_view path)
{
    const size_t rootLength = RootLength(path);
    size_t end = path.size();
    while (end > rootLength && IsSeparator(path[end - 1])) {
        --end;
    }
    while (end > rootLength && !IsSeparator(path[end - 1])) {
        --end;
    }
    while (end > rootLength && IsSeparator(path[end - 1])) {
        --end;
    }
    return std::u16string(path.substr(0, end));
}

// Leading separators stay with the component: "/usr/lib" gives "/usr", and PathAfterFirstComponent
// gives the remaining "lib".
std::u16string FirstPathComponent(std::u16string_view path)
{
    const std::u16string canonical = CanonicalPath(path);
    size_t at = 0;
    while (at < canonical.size() && IsSeparator(canonical[at])) {
        ++at;
    }
    const size_t cut = canonical.find(u'/', at);
    return cut == std::u16string::npos ? canonical : canonical.substr(0, cut);
}

std::u16string PathAfterFirstComponent(std::u16string_view path)
{
    const std::u16string canonical = CanonicalPath(path);
    size_t at = 0;
    while (at < canonical.size() && IsSeparator(canonical[at])) {
        ++at;
    }
    while (at < canonical.size() && !IsSeparator(canonical[at])) {
        ++at;
    }
    while (at < canonical.size() && IsSeparator(canonical[at])) {
        ++at;
    }
    return canonical.substr(at);
}

// Two names that differ only in letter case are two entries here, so paths
// are compared unit by unit.
int SamePath(std::u16string_view a, std::u16string_view b)
{
    return Sign(AbsolutePath(a).compare(AbsolutePath(b)));
}

// Only separators are evened out, runs of them becoming one backslash; dots and the current folder
// play no part. "a//b" equals "a\b", but "a/b/" differs from "a/b".
int SameNormalizedPath(std::u16string_view a, std::u16string_view b)
{
    const auto normalize = [](std::u16string_view path) {
        std::u16string out;
        out.reserve(path.size());
        for (const char16_t unit : path) {
            if (!IsSeparator(unit)) {
                out += unit;
            } else if (out.empty() || out.back() != u'\\') {
                out += u'\\';
            }
        }
        return out;
    };
    return Sign(normalize(a).compare(normalize(b)));
}

bool IsPathPrefix(std::u16string_view prefix, std::u16string_view path)
{
    const std::u16string head = AbsolutePath(prefix);
    const std::u16string whole = AbsolutePath(path);
    if (head.empty() || head.size() > whole.size() ||
        std::u16string_view(whole).substr(0, head.size()) != head) {
        return false;
    }
    // The match must end at a name boundary: "/a/b" is a prefix of "/a/b/c" but not of "/a/bc".
    // The last test is for the root "/", whose own separator is the boundary.
    return head.size() == whole.size() || IsSeparator(whole[head.size()]) || IsSeparator(head.back());
}

bool FileExists(std::u16string_view path)
{
    return !path.empty() && Zel::platform::PathExists(SystemPath(path));
}

// True for a link to a folder as well; IsDirectoryLink tells the two apart.
bool IsDirectory(std::u16string_view path)
{
    Zel::platform::EntryStatus status;
    return Zel::platform::QueryEntryStatus(SystemPath(path), status) && (status.isFolder || status.linkToFolder);
}

bool IsDirectoryLink(std::u16string_view path)
{
    Zel::platform::EntryStatus status;
    return Zel::platform::QueryEntryStatus(SystemPath(path), status) && status.linkToFolder;
}

std::u16string TempFolderPath()
{
    const char* folder = std::getenv("TMPDIR");
    // A relative or unset TMPDIR is passed over, so the answer does not shift with the current
    // folder.
    return folder != nullptr && folder[0] == '/' ? CanonicalPath(Utf8ToWide(folder)) : std::u16string(u"/tmp");
}

std::u16string CurrentDirectory()
{
    std::string buffer(256, '\0');
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        // ERANGE means the buffer was too short, so it doubles from 256 bytes and tries again; any
        // other error, or failure with more than 1 MiB, gives the empty text.
        if (errno != ERANGE || buffer.size() > (size_t{1} << 20)) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
    // Cuts the buffer at the terminator getcwd wrote, or the padding would become part of the
    // path.
    buffer.resize(buffer.find('\0'));
    return Utf8ToWide(buffer);
}

bool SetCurrentFolder(std::u16string_view path)
{
    return !path.empty() && ::chdir(SystemPath(path).c_str()) == 0;
}

// Tries the plain name first, then numbered ones: "slp.json", "slp1.json", "slp2.json". A caller's
// counter is raised in place, so a later call goes on from the number reached. Nothing is created;
// the name was free only when queried.
std::u16string UniquePath(std::u16string_view folder, std::u16string_view baseName, const char16_t* extension,
                          uint32_t* counter)
{
    uint32_t local = 0;
    uint32_t& count = counter != nullptr ? *counter : local;
    std::u16string path = ChangeExtension(CombinePath(folder, baseName), extension);
    Zel::platform::EntryStatus status;
    while (Zel::platform::QueryEntryStatus(SystemPath(path), status)) {
        ++count;
        std::u16string name(baseName);
        for (const char digit : std::to_string(count)) {
            name += static_cast<char16_t>(digit);
        }
        path = ChangeExtension(CombinePath(folder, name), extension);
    }
    return path;
}

// Answers false and leaves the text untouched, as ToMappedDrivePath does; ToDrivePath hands back
// its path unchanged.
bool ToUniversalPath(std::u16string&)
{
    return false;
}

void MappedNetworkDrives(std::map<std::u16string, std::u16string>&) {}

bool ToMappedDrivePath(std::u16string&)
{
    return false;
}

std::u16string ToDrivePath(std::u16string_view path)
{
    return std::u16string(path);
}

}  // namespace Halvorne::WyxDesktopSDK
