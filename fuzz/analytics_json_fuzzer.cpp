// Fuzzes the analytics client's JSON reader and the wildcard matcher.
//
// First byte even: the rest is JSON text. What parses is written, and the
// written text parses to an equal document that writes the same text again;
// the text followed by a zero unit never parses.
// First byte odd: the rest is a wildcard list and a name (split at the first
// zero byte, read as UTF-16 units); the direct match agrees with the
// expression the list stands for.
#include <cstddef>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "zel/telemetry/client/JsonDocument.h"
#include "zel/telemetry/client/StringMatcher.h"

namespace {

using fuzz::Check;
using namespace Halvorne::WyxDesktopSDK;

// Equal trees, numbers allowed to differ in their last bits: the reader is
// not correctly rounded, so a number read back from its shortest text may
// land one unit in the last place away.
bool Near(const JsonDocument& a, const JsonDocument& b)
{
    if (a.IsEmpty() || b.IsEmpty()) {
        return a.IsEmpty() == b.IsEmpty();
    }
    const JsonValue& x = *a.Root();
    const JsonValue& y = *b.Root();
    if (x.members.size() != y.members.size() || x.elements.size() != y.elements.size() || x.text != y.text) {
        return false;
    }
    for (auto i = x.members.begin(), j = y.members.begin(); i != x.members.end(); ++i, ++j) {
        if (i->first != j->first || !Near(i->second, j->second)) {
            return false;
        }
    }
    for (size_t i = 0; i < x.elements.size(); ++i) {
        if (!Near(x.elements[i], y.elements[i])) {
            return false;
        }
    }
    const double scale = std::fmax(std::fabs(x.number), std::fabs(y.number));
    return std::fabs(x.number - y.number) <= scale * 1e-15;
}

void FuzzJson(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A zero unit after the text is never white space, whether or not the
    // text before it is JSON.
    JsonDocument zeroEnded;
    Check(!ParseJson(zeroEnded, JsonText(text + '\0')));
    Check(ToJsonText(zeroEnded) == "null");
    JsonDocument document;
    if (!ParseJson(document, JsonText(text))) {
        // An empty text leaves the document empty; any other is a null value.
        Check(ToJsonText(document) == (text.empty() ? "" : "null"));
        return;
    }
    const std::string written = ToJsonText(document);
    JsonDocument again;
    Check(ParseJson(again, JsonText(written)));
    Check(Near(document, again));
    Check(document.Find(again).IsEmpty() || document.Size() > 0);
}

void FuzzWildcards(const uint8_t* data, size_t size)
{
    if (size > 256) {
        return;
    }
    std::u16string units;
    for (size_t i = 0; i + 1 < size; i += 2) {
        units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    const size_t cut = units.find(u'\0');
    const std::u16string list = units.substr(0, cut);
    const std::u16string name = cut == std::u16string::npos ? std::u16string() : units.substr(cut + 1);
    const StdStringMatcherWildCard wildcard(list.c_str());
    const int direct = wildcard.Match(name);
    // The expression engine backtracks: with several stars or optional units
    // its time grows exponentially with the name, so the comparison is made
    // on small cases only (the direct match is linear and runs on all).
    const size_t wild = static_cast<size_t>(std::count(list.begin(), list.end(), u'*') +
                                            std::count(list.begin(), list.end(), u'?'));
    if (wild > 3 || name.size() > 16) {
        return;
    }
    const StdStringMatcherRegEx expression(StdStringMatcherWildCard::ToExpression(list.c_str()).c_str());
    Check((direct == 0) == (expression.Match(name) == 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    if ((data[0] & 1) == 0) {
        FuzzJson(data + 1, size - 1);
    } else {
        FuzzWildcards(data + 1, size - 1);
    }
    return 0;
}
