// Fuzzes what the analytics client reads from files: text decoding by
// byte-order mark, the library-location file "slp.json", the version note
// of a library file, the folding of path texts found in them, and the rules
// its copies follow for such paths on a small tree of its own (letter case,
// links and "..").
//
// The first byte picks the reader (modulo 5); the rest is the file.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "zel/core/internal/PathText.h"
#include "zel/platform/FileVersion.h"
#include "zel/telemetry/client/ClientFiles.h"
#include "zel/telemetry/client/ClientPaths.h"
#include "zel/telemetry/client/JsonDocument.h"
#include "zel/telemetry/client/LibraryLocation.h"

namespace {

using fuzz::Check;
using namespace Halvorne::WyxDesktopSDK;

// Decoded text ends at the first zero unit, and a UTF-8 mark only drops
// itself.
void FuzzText(std::string_view bytes)
{
    const std::string text = DecodeTextBytes(bytes);
    Check(text.find('\0') == std::string::npos);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        Check(bytes.substr(3).substr(0, text.size()) == text);
    }
}

// Whatever the file holds, the match names a product folder, and one that
// holds the executable's folder.
void FuzzSlp(std::string_view bytes)
{
    static const std::u16string executableFolder = u"/opt/products/app/bin";
    JsonDocument slp;
    ParseJson(slp, JsonText(DecodeTextBytes(bytes)));
    std::u16string library = u"stale";
    std::u16string product;
    MatchSlpEntry(slp, executableFolder, library, product);
    Check(!product.empty());
    Check(product == executableFolder || IsPathPrefix(product, executableFolder));
}

void FuzzVersionNote(std::string_view bytes)
{
    uint64_t version = 0;
    if (!Zel::platform::ReadFileVersionFromImage(bytes, version)) {
        Check(version == 0);
    }
}

// Canonical forms are fixed points, and joining keeps them canonical.
void FuzzPath(std::string_view bytes)
{
    if (bytes.size() > 4096) {
        return;
    }
    const std::u16string path = Utf8ToWide(bytes);
    const std::u16string canonical = CanonicalPath(path);
    // Folding may bring a component such as "C:" to the front of a relative
    // path, which then reads as a drive: the one form that is not a fixed
    // point. A drive is a letter and a colon; "?:" is an ordinary name.
    const auto driveLike = [](const std::u16string& text) {
        return text.size() >= 2 && text[1] == u':' && Zel::internal::IsDriveLetter(text[0]);
    };
    Check(CanonicalPath(canonical) == canonical || (driveLike(canonical) && !driveLike(path)));
    Check(path.empty() == canonical.empty());
    const std::u16string folder = FolderOfPath(canonical);
    Check(folder.size() <= canonical.size());
    const std::u16string joined = CombinePath(u"/base", path);
    Check(joined.empty() || CanonicalPath(joined) == joined || joined[0] == u'.');
    FirstPathComponent(path);
    PathAfterFirstComponent(path);
    FileStemOf(path);
}

std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* stream = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(stream)) {
            const std::string name(entry->d_name);
            if (name != "." && name != "..") {
                names.insert(name);
            }
        }
        ::closedir(stream);
    }
    return names;
}

// Takes away what the folder has beyond the names kept (DeletePath never
// follows a link, so nothing outside goes).
void Prune(const std::string& folder, const std::set<std::string>& kept)
{
    for (const std::string& name : Names(folder)) {
        if (kept.count(name) == 0) {
            DeletePath(Utf8ToWide(folder + "/" + name), true);
        }
    }
}

std::string ContentOf(const std::string& path)
{
    std::string text;
    return ReadTextFile(Utf8ToWide(path), text, -1) ? text : std::string();
}

// A small tree: root/s/t/box holding the folders a and A (two entries that
// differ in case), each with the file f whose text is the folder's name,
// and the link l -> a. Made again before each input.
struct Sandbox {
    std::string root;
    std::string box;

    Sandbox()
    {
        std::string pattern = "/tmp/zel-fuzz-files-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) {
            root = pattern;
            box = root + "/s/t/box";
        }
    }
    ~Sandbox()
    {
        if (!root.empty()) {
            DeletePath(Utf8ToWide(root), true);
        }
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    void Reset() const
    {
        Prune(root, {"s"});
        Prune(root + "/s", {"t"});
        Prune(root + "/s/t", {"box"});
        for (const std::string& folder : {root + "/s", root + "/s/t", box}) {
            ::mkdir(folder.c_str(), 0700);
        }
        Prune(box, {"a", "A", "l"});
        struct stat info {};
        if (::lstat((box + "/l").c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            DeletePath(Utf8ToWide(box + "/l"), true);
            ::symlink("a", (box + "/l").c_str());
        }
        for (const std::string name : {"a", "A"}) {
            const std::string folder = box + "/" + name;
            if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
                DeletePath(Utf8ToWide(folder), true);
                ::mkdir(folder.c_str(), 0700);
            }
            Prune(folder, {"f"});
            if (ContentOf(folder + "/f") != name) {
                DeletePath(Utf8ToWide(folder + "/f"), true);
                WriteFileSafely(Utf8ToWide(folder + "/f"), name.data(), 1, 0, nullptr, nullptr);
            }
        }
    }
};

const Sandbox& TheSandbox()
{
    static const Sandbox sandbox;
    return sandbox;
}

// A relative path over the sandbox's names, from the input: at most six
// components and two "..", so that the system never finds it above root/s.
std::string SandboxPath(std::string_view text)
{
    static const char* const kNames[] = {"a", "A", "l", "L", "x", "X", "..", "."};
    std::string path;
    int components = 0;
    int climbs = 0;
    size_t at = 0;
    while (at < text.size() && components < 6) {
        size_t end = text.find('/', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view part = text.substr(at, end - at);
        at = end + 1;
        if (part.empty()) {
            continue;
        }
        std::string name(part);
        bool known = false;
        for (const char* candidate : kNames) {
            known = known || name == candidate;
        }
        if (!known) {
            name = kNames[static_cast<unsigned char>(part[0]) % 8];
        }
        if (name == ".." && ++climbs > 2) {
            continue;
        }
        path += path.empty() ? name : "/" + name;
        ++components;
    }
    return path.empty() ? "x" : path;
}

// Two paths of the sandbox, one per line: their comparison heeds case; a
// copy of the folder a never goes into a, whatever case, links or ".." the
// target takes; a safe copy of a file never leaves its target a link.
void FuzzFileRules(std::string_view bytes)
{
    const Sandbox& sandbox = TheSandbox();
    if (sandbox.root.empty() || bytes.size() > 256) {
        return;
    }
    sandbox.Reset();
    const size_t line = bytes.find('\n');
    const std::string first = SandboxPath(bytes.substr(0, line));
    const std::string second = SandboxPath(line == std::string_view::npos ? first : bytes.substr(line + 1));
    const std::u16string one = Utf8ToWide(sandbox.box + "/" + first);
    const std::u16string two = Utf8ToWide(sandbox.box + "/" + second);
    Check((SamePath(one, two) == 0) == (AbsolutePath(one) == AbsolutePath(two)));
    if (IsPathPrefix(one, two)) {
        Check(AbsolutePath(two).compare(0, AbsolutePath(one).size(), AbsolutePath(one)) == 0);
    }

    CopyPath(Utf8ToWide(sandbox.box + "/a"), one, (bytes.size() & 1) != 0);
    Check(Names(sandbox.box + "/a") == std::set<std::string>{"f"});
    Check(ContentOf(sandbox.box + "/a/f") == "a");

    struct stat info {};
    // The target may have been a link on the way to itself ("l/../l"): once
    // replaced by the copy, the path no longer leads anywhere.
    if (CopyFileSafely(Utf8ToWide(sandbox.box + "/A/f"), two, u"")) {
        Check(::lstat(WideToUtf8(two).c_str(), &info) != 0 || S_ISREG(info.st_mode));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 5) {
    case 0:
        FuzzText(bytes);
        break;
    case 1:
        FuzzSlp(bytes);
        break;
    case 2:
        FuzzVersionNote(bytes);
        break;
    case 3:
        FuzzPath(bytes);
        break;
    default:
        FuzzFileRules(bytes);
        break;
    }
    return 0;
}
