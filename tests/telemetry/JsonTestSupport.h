// Test helper of the analytics client's JSON: the pretty text on one line,
// for short expectations.
#pragma once

#include <string>

#include "zel/telemetry/client/JsonDocument.h"

namespace telemetry_test {

inline std::string Flat(const Halvorne::WyxDesktopSDK::JsonDocument& document)
{
    std::string flat;
    bool inString = false;
    for (const char c : Halvorne::WyxDesktopSDK::ToJsonText(document)) {
        if (c == '"') {
            inString = !inString;
        }
        if (inString || (c != '\n' && c != ' ')) {
            flat += c;
        }
    }
    return flat;
}

}  // namespace telemetry_test
