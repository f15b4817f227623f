// StringUtil's lexical path operations and the file size query.
//
// Paths reach the library from this system and from files written on
// Windows, so decomposition follows the Windows grammar with both separators:
// an optional root name (a drive "C:" or a network name "//server"), an
// optional root directory (the separator right after the root name, or a
// leading one), then elements. Element rules are those of the classic
// filesystem library's version-3 paths: a trailing separator after an
// element makes a last element ".", and ".profile" is all extension.
#include <cstddef>
#include <string>
#include <string_view>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include "zel/core/StringUtil.h"

#include "zel/core/internal/PathText.h"

namespace Zel {

namespace {

using View = std::u16string_view;
constexpr size_t npos = View::npos;

using internal::IsDriveLetter;
using internal::IsPathSeparator;

View UpToFirstZero(const UTF16String& text)
{
    return View(text.Value());
}

UTF16String ToString(View text)
{
    return UTF16String(text.data(), text.size());
}

size_t FindLastSeparator(View path)
{
    return path.find_last_of(u"/\\");
}

// End of the root name: 2 after a drive, the first separator after a
// network name, 0 when there is none.
size_t RootNameEnd(View path)
{
    if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == u':') {
        return 2;
    }
    if (path.size() >= 3 && IsPathSeparator(path[0]) && IsPathSeparator(path[1]) && !IsPathSeparator(path[2])) {
        const size_t end = path.find_first_of(u"/\\", 2);
        return end == npos ? path.size() : end;
    }
    return 0;
}

size_t RootDirectoryPos(View path)
{
    const size_t rootNameEnd = RootNameEnd(path);
    return rootNameEnd < path.size() && IsPathSeparator(path[rootNameEnd]) ? rootNameEnd : npos;
}

bool IsRootSeparator(View path, size_t pos)
{
    while (pos > 0 && IsPathSeparator(path[pos - 1])) {
        --pos;
    }
    return pos == RootDirectoryPos(path);
}

// Start of the last element; a trailing separator is an element of its own.
size_t FileNamePos(View path)
{
    const size_t end = path.size();
    if (end == 2 && IsPathSeparator(path[0]) && IsPathSeparator(path[1])) {
        return 0;
    }
    if (end != 0 && IsPathSeparator(path[end - 1])) {
        return end - 1;
    }
    size_t pos = FindLastSeparator(path);
    if (pos == npos && end > 2 && RootNameEnd(path) == 2) {
        pos = 1;  // "C:name": the name starts after the drive
    }
    return pos == npos || (pos == 1 && IsPathSeparator(path[0])) ? 0 : pos + 1;
}

View FileName(View path)
{
    const size_t pos = FileNamePos(path);
    if (pos != 0 && IsPathSeparator(path[pos]) && !IsRootSeparator(path, pos)) {
        return u".";
    }
    return path.substr(pos);
}

View ParentPath(View path)
{
    size_t end = FileNamePos(path);
    const bool fileNameWasSeparator = !path.empty() && IsPathSeparator(path[end]);
    const size_t rootDirectory = RootDirectoryPos(path.substr(0, end));
    while (end > 0 && end - 1 != rootDirectory && IsPathSeparator(path[end - 1])) {
        --end;
    }
    if (end == 1 && rootDirectory == 0 && fileNameWasSeparator) {
        return View();
    }
    return path.substr(0, end);
}

View Extension(View path)
{
    const View name = FileName(path);
    if (name == u"." || name == u"..") {
        return View();
    }
    const size_t dot = name.rfind(u'.');
    return dot == npos ? View() : name.substr(dot);
}

UTF16String WithSeparator(View path, char16_t from, char16_t to)
{
    std::u16string result(path);
    for (char16_t& c : result) {
        if (c == from) {
            c = to;
        }
    }
    return UTF16String(result.data(), result.size());
}

UTF16String Native(View path)
{
    return WithSeparator(path, u'\\', u'/');
}

}  // namespace

UTF16String StringUtil::ExtractBranchPath(const UTF16String& path)
{
    const UTF16String native = Native(UpToFirstZero(path));
    return ToString(ParentPath(UpToFirstZero(native)));
}

UTF8String StringUtil::ExtractBranchPath(const UTF8String& path)
{
    return UTF8String(ExtractBranchPath(UTF16String(path)));
}

UTF16String StringUtil::ExtractFileName(const UTF16String& path)
{
    const View view = UpToFirstZero(path);
    if (FindLastSeparator(view) == npos) {
        return ToString(view);
    }
    const UTF16String native = Native(view);
    return ToString(FileName(UpToFirstZero(native)));
}

UTF8String StringUtil::ExtractFileName(const UTF8String& path)
{
    return UTF8String(ExtractFileName(UTF16String(path)));
}

UTF16String StringUtil::ExtractFileNameNoExtension(const UTF16String& path)
{
    const View view = UpToFirstZero(path);
    if (view.empty()) {
        return UTF16String();
    }
    const UTF16String native = Native(view);
    const View name = FileName(UpToFirstZero(native));
    return ToString(name.substr(0, name.rfind(u'.')));
}

UTF8String StringUtil::ExtractFileNameNoExtension(const UTF8String& path)
{
    return UTF8String(ExtractFileNameNoExtension(UTF16String(path)));
}

UTF16String StringUtil::ExtractExtension(const UTF16String& path)
{
    return ToString(Extension(UpToFirstZero(path)));
}

UTF8String StringUtil::ExtractExtension(const UTF8String& path)
{
    return UTF8String(ExtractExtension(UTF16String(path)));
}

UTF16String StringUtil::ReplaceExtension(const UTF16String& path, const UTF16String& extension)
{
    const View view = UpToFirstZero(path);
    const View newExtension = UpToFirstZero(extension);
    std::u16string result(view.substr(0, view.size() - Extension(view).size()));
    if (!newExtension.empty()) {
        if (newExtension.front() != u'.') {
            result += u'.';
        }
        result += newExtension;
    }
    return UTF16String(result.data(), result.size());
}

UTF8String StringUtil::ReplaceExtension(const UTF8String& path, const UTF8String& extension)
{
    return UTF8String(ReplaceExtension(UTF16String(path), UTF16String(extension)));
}

bool StringUtil::IsAbsolutePath(const UTF16String& path)
{
    const View view = UpToFirstZero(path);
    if (!view.empty() && view.front() == u'/') {
        return true;
    }
    return RootNameEnd(view) != 0 && RootDirectoryPos(view) != npos;
}

UTF16String StringUtil::WindowsStyleNativePath(const UTF16String& path)
{
    return WithSeparator(UpToFirstZero(path), u'/', u'\\');
}

uint64_t StringUtil::FileSize(const UTF16String& path)
{
    return FileSize(UTF8String(path));
}

// The bytes of a UTF-8 path go to the file system as they are: a round trip
// through UTF-16 could alter a name that is not well-formed UTF-8.
uint64_t StringUtil::FileSize(const UTF8String& path)
{
    const boost::filesystem::path file(std::string(path.Value()));
    if (!boost::filesystem::exists(boost::filesystem::status(file))) {
        return 0;
    }
    return boost::filesystem::file_size(file);
}

}  // namespace Zel
