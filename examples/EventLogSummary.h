// Reading back the event log of a translation: how many events of each
// class it holds, in the order in which each class first appears.
//
//   Zel::LogXMLReader reader;
//   reader.OpenFile(path);
//   for (const auto& [name, count] : ZelExample::CountEventsByClass(reader)) {
//       std::printf("%6llu %s\n", (unsigned long long)count, name.c_str());
//   }
#pragma once

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "zel/eventlog/LogXMLReader.h"
#include "zel/events/Event.h"

namespace ZelExample {

// The event's class without its namespace: "TranslationProgressEvent".
inline std::string ClassName(const Zel::Event& event)
{
    const char* mangled = typeid(event).name();
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           std::free);
    std::string name = status == 0 ? demangled.get() : mangled;
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

using ClassCounts = std::vector<std::pair<std::string, uint64_t>>;

inline ClassCounts CountEventsByClass(const Zel::LogXMLReader& reader)
{
    ClassCounts counts;
    for (uint64_t i = 0; i < reader.EventCount(); ++i) {
        const std::string name = ClassName(*reader.At(i));
        auto it = counts.begin();
        while (it != counts.end() && it->first != name) {
            ++it;
        }
        if (it == counts.end()) {
            counts.emplace_back(name, 1);
        } else {
            ++it->second;
        }
    }
    return counts;
}

}  // namespace ZelExample
