// String-resource files for the provider tests: a temporary file with given
// content, removed with the object, and a builder of well-formed files.
//
//   TempFile file(ResourceXml({{1008, "Error: %1%"}}, "C.UTF-8"));
//   MessageProvider provider(file.Path16());
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempFile.h"
#include "zel/core/UTFString.h"

namespace Zel::test {

// Escapes the characters XML gives a meaning to.
inline std::string XmlEscape(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// A file with an optional locale and the given resources, in order; texts are
// UTF-8 and escaped here.
inline std::string ResourceXml(const std::vector<std::pair<unsigned int, std::string>>& resources,
                               const std::string& locale = "C")
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<strings>\n";
    if (!locale.empty())
        xml += "  <locale>" + XmlEscape(locale) + "</locale>\n";
    xml += "  <resources>\n";
    for (const auto& [id, text] : resources)
        xml += "    <resource ID=\"" + std::to_string(id) + "\">" + XmlEscape(text) + "</resource>\n";
    xml += "  </resources>\n</strings>\n";
    return xml;
}

}  // namespace Zel::test
