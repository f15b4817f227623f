// A host's first steps with the library: text in the three encodings.
//
// Ids and paths travel as UTF8String, labels as UTF16String, and whole code
// points as UTF32String; each converts to the others without loss for
// well-formed text.
#include <cstdio>
#include <vector>

#include "zel/core/UTFString.h"

namespace {

bool Check(bool ok, const char* what)
{
    std::printf("%-52s %s\n", what, ok ? "ok" : "FAILED");
    return ok;
}

}  // namespace

int main()
{
    using Zel::UTF16String;
    using Zel::UTF32String;
    using Zel::UTF8String;

    bool ok = true;

    // "Wall €1 😀": ASCII, a three-byte and a four-byte character.
    const UTF8String id("Wall \xE2\x82\xAC" "1 \xF0\x9F\x98\x80");
    const UTF16String label(id);
    const UTF32String codePoints(label);

    std::printf("UTF-8:  %zu bytes\n", id.Length());
    std::printf("UTF-16: %zu units, %zu bytes\n", label.Length(), label.Bytes());
    std::printf("UTF-32: %zu code points, %zu bytes\n", codePoints.Length(), codePoints.Bytes());

    ok &= Check(id.Length() == 14 && label.Length() == 10 && codePoints.Length() == 9,
                "lengths count the units of each encoding");
    ok &= Check(UTF8String(label) == id && UTF8String(codePoints) == id,
                "round trips through UTF-16 and UTF-32");

    // A host exporting into its own buffer measures first.
    const size_t needed = label.UTF8(nullptr, 0);
    std::vector<char> buffer(needed + 1);
    const size_t written = label.UTF8(buffer.data(), buffer.size());
    ok &= Check(written == needed && UTF8String(buffer.data()) == id,
                "export measures and writes the same size");

    UTF8String path("assembly/part/body");
    size_t slash = 0;
    path.RFind('/', slash);
    ok &= Check(path.Substr(slash + 1, -1) == "body", "search and substring");

    std::printf("%s\n", ok ? "example finished" : "example FAILED");
    return ok ? 0 : 1;
}
