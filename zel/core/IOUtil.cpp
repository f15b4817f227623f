/*
 * Answers file and folder requests through three layers: boost::filesystem for queries, the
 * platform functions for copying, removal, private folders and loaded modules, and the C runtime
 * for streams. Caller paths bound for the first two pass through Native, which yields UTF-8 bytes.
 * The platform tree calls report trouble through a false result and a FileTreeFailure, which
 * ThrowFailure turns into a filesystem_error. Joining paths is pure text work and touches no disk.
 */
#include "zel/core/IOUtil.h"

#include "zel/core/internal/PathText.h"

#include <bit>
#include <cerrno>
#include <ctime>
#include <string>
#include <string_view>

#include <boost/filesystem.hpp>

#include "zel/core/StringUtil.h"
#include "zel/core/Version.h"
#include "zel/events/FileException.h"
#include "zel/platform/FileStatus.h"
#include "zel/platform/FileTree.h"
#include "zel/platform/ModulePath.h"
#include "zel/platform/PrivateFolder.h"

namespace Zel {
namespace {

namespace fs = boost::filesystem;
using boost::system::error_code;

// Operation names for the errors raised here directly; failures of the platform tree calls bring
// their own in FileTreeFailure::operation.
constexpr const char* kTempFolderOperation = "Zel::IOUtil::ZelTempFolderPath";
constexpr const char* kCopyFilesOperation = "Zel::IOUtil::CopyFiles";

// The system takes UTF-8 bytes up to the first zero, as a wide-character
// call would take units up to the first zero.
std::string Native(const UTF8String& path) { return path.Value(); }
// The converted text is a temporary, so its bytes must be copied into the returned string before
// it is destroyed.
std::string Native(const UTF16String& path) { return UTF8String(path).Value(); }

UTF16String ToUTF16(const std::string& path) { return UTF16String(UTF8String(path.c_str())); }

// Wraps an errno value in the system category, so callers can compare it with the portable errc
// conditions.
error_code SystemError(int value) { return error_code(value, boost::system::system_category()); }

// The second path is passed on only when the failed step had one, so what() names no empty path.
[[noreturn]] void ThrowFailure(const platform::FileTreeFailure& failure) {
    const error_code code = SystemError(failure.code);
    if (failure.path2.empty()) {
        throw fs::filesystem_error(failure.operation, fs::path(failure.path1), code);
    }
    throw fs::filesystem_error(failure.operation, fs::path(failure.path1), fs::path(failure.path2), code);
}

using internal::IsPathSeparator;

// True for "C:" but not for "C:/" or "CC:"; the size test also keeps path[0] and path[1] in range.
template <class Unit>
bool IsBareDriveLetter(std::basic_string_view<Unit> path) {
    if (path.size() != 2 || path[1] != Unit(':')) {
        return false;
    }
    return internal::IsDriveLetter(path[0]);
}

// Joins text without looking at the disk: "dir" and "x" give "dir/x", "C:" and "x" give "C:x", and
// an empty base leaves the tail relative. Separators already present are kept, not merged, so
// "dir/" and "/x" give "dir//x".
template <class String>
String JoinPath(const String& base, const String& tail) {
    using Unit = typename String::Unit;
    const std::basic_string_view<Unit> head(base.Value(), base.Length());
    const std::basic_string_view<Unit> rest(tail.Value(), tail.Length());
    std::basic_string<Unit> joined(head);
    if (!rest.empty()) {
        if (!IsPathSeparator(rest.front()) && !head.empty() && !IsPathSeparator(head.back()) &&
            !IsBareDriveLetter(head)) {
            joined.push_back(Unit('/'));
        }
        joined.append(rest);
    }
    // Runs over the base as well as the tail, and even when the tail is empty: a UNC base
    // "\\srv\a" comes out as "//srv/a".
    for (Unit& c : joined) {
        if (c == Unit('\\')) {
            c = Unit('/');
        }
    }
    return String(joined.data(), joined.size());
}

// Another spelling, a hard link or a symbolic link to the same file counts as
// the same; a path that cannot be looked up does not.
bool SameEntry(const fs::path& a, const fs::path& b) {
    // Equal text settles the question without a lookup; only differing spellings need the file
    // system.
    if (a == b) {
        return true;
    }
    error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

// Compares whole path elements, so "/a/bc" is not inside "/a/b" although its text starts that way.
// The test is purely lexical: links and ".." must be resolved by the caller beforehand.
bool IsSameOrInside(const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (i == inner.end() || *i != *o) {
            return false;
        }
    }
    return true;
}

}  // namespace

UTF8String IOUtil::ZelBuildVersion() {
    UTF8String text("Zel ");
    text += StringUtil::FromInt(Version::MajorVersion(), "%d");
    text += ".";
    text += StringUtil::FromInt(Version::MinorVersion(), "%d");
    text += ".";
    text += StringUtil::FromInt(Version::PointVersion(), "%d");
    text += ".";
    text += StringUtil::FromInt(Version::BuildVersion(), "%d");
    return text;
}

UTF16String IOUtil::ZelTempFolderPath() {
    error_code lookup;
    const fs::path directory = fs::temp_directory_path(lookup);
    if (lookup) {
        // "Not a directory" with a path names an entry that is no folder; a
        // folder is made there only if that entry has gone in the meantime.
        error_code creation;
        const bool created = lookup.value() == ENOTDIR && !directory.empty() &&
                             fs::create_directory(directory, creation) && !creation;
        if (!created) {
            throw fs::filesystem_error(kTempFolderOperation, directory, lookup);
        }
    }

    std::string name;
    // RandomName and CreatePrivateFolder both answer 0 for success and otherwise an error number.
    if (const int failure = platform::RandomName(name); failure != 0) {
        throw fs::filesystem_error(kTempFolderOperation, directory, SystemError(failure));
    }
    std::string folder = directory.string();
    if (folder.back() != '/') {
        folder.push_back('/');
    }
    folder += name;

    if (const int failure = platform::CreatePrivateFolder(folder); failure != 0) {
        // A name already taken is reported as a FileException and not retried with another name;
        // every other failure keeps its system code.
        if (failure == EEXIST) {
            FileException taken;
            taken.SetErrorCode(FileException::kFileError_CannotCreate);
            taken.SetFileName(ToUTF16(folder));
            throw taken;
        }
        throw fs::filesystem_error(kTempFolderOperation, fs::path(folder), SystemError(failure));
    }
    return ToUTF16(folder);
}

UTF16String IOUtil::AppendFilePath(const UTF16String& base, const UTF16String& tail) {
    return JoinPath(base, tail);
}

UTF8String IOUtil::AppendFilePath(const UTF8String& base, const UTF8String& tail) {
    return JoinPath(base, tail);
}

bool IOUtil::CopySingleFile(const UTF16String& source, const UTF16String& target) {
    const fs::path from(Native(source));
    const fs::path to(Native(target));
    // Settles only identical paths; other spellings and links to the same file go on to
    // platform::CopyFile.
    if (from == to) {
        return true;
    }
    // exists follows links, so a link whose target is gone counts as absent and answers false.
    if (!fs::exists(from)) {
        return false;
    }
    platform::FileTreeFailure failure;
    if (!platform::CopyFile(from.string(), to.string(), failure)) {
        ThrowFailure(failure);
    }
    return true;
}

bool IOUtil::CopyFiles(const UTF16String& sourceFolder, const UTF16String& targetFolder) {
    const fs::path source(Native(sourceFolder));
    const fs::path target(Native(targetFolder));
    if (SameEntry(source, target)) {
        return true;
    }
    // Copying a folder into itself would copy what it has just written again
    // and again. A source that cannot be resolved fails in the copy itself.
    error_code ec;
    // canonical requires an existing path, while weakly_canonical also accepts a target whose last
    // elements do not exist. With source "/a", a target "/a/b/../c" resolves to "/a/c" and is
    // refused.
    const fs::path canonicalSource = fs::canonical(source, ec);
    if (!ec && IsSameOrInside(fs::weakly_canonical(target), canonicalSource)) {
        throw fs::filesystem_error(kCopyFilesOperation, source, target,
                                   boost::system::errc::make_error_code(boost::system::errc::invalid_argument));
    }
    platform::FileTreeFailure failure;
    if (!platform::CopyTree(source.string(), target.string(), failure)) {
        ThrowFailure(failure);
    }
    return true;
}

bool IOUtil::RemoveFile(const UTF8String& path) {
    bool removed = false;
    platform::FileTreeFailure failure;
    if (!platform::RemoveEntry(Native(path), removed, failure)) {
        ThrowFailure(failure);
    }
    return removed;
}

bool IOUtil::RemoveAll(const UTF8String& path) {
    bool removed = false;
    platform::FileTreeFailure failure;
    if (!platform::RemoveTree(Native(path), removed, failure)) {
        ThrowFailure(failure);
    }
    return removed;
}

bool IOUtil::IsFileExisted(const UTF16String& path) {
    // This form of exists throws when the lookup itself fails, for instance on a folder that may
    // not be searched; IsPathExisted is the variant that answers without throwing.
    return fs::exists(fs::path(Native(path)));
}

bool IOUtil::IsFileExisted(const UTF8String& path) {
    return fs::exists(fs::path(Native(path)));
}

bool IOUtil::IsPathExisted(const UTF8String& path) {
    const std::string native = Native(path);
    // Must come before the trimming, where a text without any ordinary character stands for the
    // root: an empty path would otherwise be taken for "/".
    if (native.empty()) {
        return false;
    }
    // "/a/b//" is cut to "/a/b", while "//" has nothing left and becomes "/".
    const size_t last = native.find_last_not_of("/\\");
    return platform::PathExists(last == std::string::npos ? std::string("/") : native.substr(0, last + 1));
}

bool IOUtil::FileModificationTime(const UTF16String& path, Time& time) {
    const fs::path entry(Native(path));
    if (entry.empty() || !fs::exists(entry)) {
        return false;
    }
    std::tm fields{};
    if (!platform::UtcCalendarTime(static_cast<int64_t>(fs::last_write_time(entry)), fields)) {
        return false;
    }
    // Assigned only after every check has passed, which keeps the caller's value untouched on a
    // false answer.
    time = Time(fields);
    return true;
}

UTF8String IOUtil::ModuleBase(const UTF8String& moduleName) {
    std::string file;
    if (moduleName.IsEmpty()) {
        if (!platform::ExecutablePath(file)) {
            return UTF8String();
        }
    } else {
        const std::string fileName = std::string("lib") + moduleName.Value() + ".so";
        std::string own;
        // The module holding this code is tried first; the search through the loaded modules runs
        // only when its file name does not match the one asked for.
        if (platform::OwnModulePath(own) &&
            platform::IsModuleFileName(fs::path(own).filename().string(), fileName)) {
            file = std::move(own);
        } else if (!platform::LoadedModulePath(fileName, file)) {
            return UTF8String();
        }
    }
    // For "/opt/zel/libCore.so" the last slash is at 8, which leaves "/opt/zel"; for "/app" it is
    // at 0 and the folder is the root.
    const size_t slash = file.rfind('/');
    if (slash == std::string::npos) {
        return UTF8String();
    }
    // The root keeps its separator: it is the only folder named by one.
    const std::string folder = slash == 0 ? std::string("/") : file.substr(0, slash);
    return UTF8String(folder.c_str());
}

FILE* IOUtil::OpenFile(const UTF8String& path, const UTF8String& mode) {
    return std::fopen(path.Value(), mode.Value());
}

void IOUtil::CloseFile(FILE* file) {
    // fclose must not be given null, which is what OpenFile returns on failure.
    if (file != nullptr) {
        std::fclose(file);
    }
}

bool IOUtil::IsBigEndian() {
    // Both sides are compile-time constants, so nothing is probed at run time.
    return std::endian::native == std::endian::big;
}

}  // namespace Zel
