// UniqueName: one counter per lower-cased name handed out.
#include "zel/core/UniqueName.h"

#include <map>

#include "zel/core/StringUtil.h"

namespace Zel {

namespace {

UTF16String Key(const UTF16String& name)
{
    UTF16String key(name);
    key.ToLower();
    return key;
}

}  // namespace

struct UniqueName::Record {
    UTF16String delimiter;
    // Keyed by the lower-cased name; the count is that of the names tried
    // for it, the requested name included.
    std::map<UTF16String, uint32_t> counters;
};

UniqueName::UniqueName() : _record(std::make_unique<Record>()) {}

UniqueName::~UniqueName() = default;

UTF16String UniqueName::MakeUniqueName(const UTF16String& name)
{
    if (name.IsEmpty()) {
        return name;
    }
    auto& counters = _record->counters;
    const auto [entry, inserted] = counters.try_emplace(Key(name), 1u);
    if (inserted) {
        return name;
    }
    // The requested name's counter advances even past candidates that are
    // taken, so a later request resumes where this one stopped.
    for (;;) {
        UTF16String candidate = name + _record->delimiter +
            UTF16String(StringUtil::FromUnsignedlong(entry->second, "%lu"));
        ++entry->second;
        if (counters.try_emplace(Key(candidate), 1u).second) {
            return candidate;
        }
    }
}

uint32_t UniqueName::DuplicateCount(const UTF16String& name) const
{
    const auto found = _record->counters.find(Key(name));
    return found == _record->counters.end() ? 0u : found->second;
}

void UniqueName::Refresh()
{
    _record->counters.clear();
}

void UniqueName::SetDelimiter(const UTF16String& delimiter)
{
    _record->delimiter = delimiter;
}

}  // namespace Zel
