// Fuzzes what the analytics client reads from files: text decoding by
// byte-order mark, the library-location file "slp.json", the version note
// of a library file, and the folding of path texts found in them.
//
// The first byte picks the reader (modulo 4); the rest is the file.
#include <cstddef>
#include <cstdint>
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
    case 0:
        FuzzText(bytes);
        break;
    case 1:
        FuzzSlp(bytes);
        break;
    case 2:
        FuzzVersionNote(bytes);
        break;
    default:
        FuzzPath(bytes);
        break;
    }
    return 0;
}
