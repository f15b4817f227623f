#include "zel/telemetry/client/FileWalk.h"

#include "zel/telemetry/client/ClientFiles.h"
#include "zel/telemetry/client/ClientPaths.h"

namespace Halvorne::WyxDesktopSDK {
namespace {

constexpr int32_t kEndWalk = 1;
constexpr int32_t kSkipFolder = 2;

struct Walk {
    const FileWalkFilter& filter;
    int32_t count = 0;
    bool ended = false;

    void Folder(const Zel::platform::FolderReader& folder, const std::u16string& path)
    {
        std::vector<std::string> names;
        folder.Names(names);
        for (const std::string& systemName : names) {
            Zel::platform::EntryStatus status;
            if (!folder.Status(systemName, status)) {
                continue;   // gone since it was listed
            }
            const std::u16string name = Utf8ToWide(systemName);
            const FileFindData data = FindDataOf(status, name);
            FileWalkEntry entry;
            entry.path = CombinePath(path, name);
            entry.selected = filter.Selects(name);
            entry.data = &data;
            entry.folder = &folder;
            entry.systemName = systemName;
            if (entry.selected) {
                ++count;
            }
            const int32_t answer = filter.Call(entry);
            if (answer == kEndWalk) {
                ended = true;
                return;
            }
            if (!status.isFolder || answer == kSkipFolder) {
                continue;
            }
            Zel::platform::FolderReader below;
            if (below.OpenChild(folder, systemName)) {
                Folder(below, entry.path);
                if (ended) {
                    return;
                }
            }
            entry.selected = false;
            entry.data = nullptr;
            if (filter.Call(entry) == kEndWalk) {
                ended = true;
                return;
            }
        }
    }
};

}  // namespace

FileWalkFilter::FileWalkFilter(Function function, void* userData, const char16_t* includePatterns,
                               const char16_t* excludePatterns, bool simple)
    : m_kind(kFunction), m_function(function), m_userData(userData)
{
    SetFilters(includePatterns, excludePatterns, simple);
}

FileWalkFilter::FileWalkFilter(ReversedFunction function, void* userData, const char16_t* includePatterns,
                               const char16_t* excludePatterns, bool simple)
    : m_kind(kReversedFunction), m_reversed(function), m_userData(userData)
{
    SetFilters(includePatterns, excludePatterns, simple);
}

FileWalkFilter::FileWalkFilter(Callable&& callable, const char16_t* includePatterns,
                               const char16_t* excludePatterns, bool simple)
    : m_kind(kCallable), m_callable(std::move(callable))
{
    callable = nullptr;
    SetFilters(includePatterns, excludePatterns, simple);
}

FileWalkFilter::~FileWalkFilter() = default;

void FileWalkFilter::SetFilters(const char16_t* includePatterns, const char16_t* excludePatterns, bool simple)
{
    m_ownedInclude = MakeMatcher(includePatterns, simple);
    m_ownedExclude = MakeMatcher(excludePatterns, simple);
    m_include = m_ownedInclude.get();
    m_exclude = m_ownedExclude.get();
}

void FileWalkFilter::ReplaceMatchers(const StdStringMatcher* include, const StdStringMatcher* exclude)
{
    m_ownedInclude.reset();
    m_ownedExclude.reset();
    m_include = include;
    m_exclude = exclude;
}

bool FileWalkFilter::Selects(const std::u16string& name) const
{
    return (m_include == nullptr || m_include->Match(name) == 0) &&
           (m_exclude == nullptr || m_exclude->Match(name) != 0);
}

int32_t FileWalkFilter::Call(const FileWalkEntry& entry) const
{
    switch (m_kind) {
    case kReversedFunction:
        return m_reversed != nullptr ? m_reversed(m_userData, entry) : 0;
    case kCallable:
        return m_callable ? m_callable(entry) : 0;
    case kFunction:
        break;
    }
    return m_function != nullptr ? m_function(entry, m_userData) : 0;
}

bool IsFolderEntry(const FileFindData& data)
{
    return (data.attributes & kAttributeDirectory) != 0 && (data.attributes & kAttributeReparsePoint) == 0;
}

FileFindData FindDataOf(const Zel::platform::EntryStatus& status, const std::u16string& name)
{
    FileFindData data;
    if (!status.ownerWritable) {
        data.attributes |= kAttributeReadOnly;
    }
    if (!name.empty() && name[0] == u'.') {
        data.attributes |= kAttributeHidden;
    }
    if (status.isFolder || status.linkToFolder) {
        data.attributes |= kAttributeDirectory;
    }
    if (status.isLink) {
        data.attributes |= kAttributeReparsePoint;
    }
    if (data.attributes == 0) {
        data.attributes = kAttributeNormal;
    }
    data.size = status.size;
    data.creation = status.creation;
    data.lastAccess = status.lastAccess;
    data.lastWrite = status.lastWrite;
    data.name = name;
    return data;
}

int32_t WalkFiles(const FileWalkFilter& filter, const std::u16string& path)
{
    const std::string systemPath = WideToUtf8(path);
    Zel::platform::EntryStatus status;
    if (Zel::platform::QueryEntryStatus(systemPath, status) && !status.isFolder && !status.linkToFolder) {
        const std::u16string name = FileNameOf(path);
        const FileFindData data = FindDataOf(status, name);
        FileWalkEntry entry;
        entry.path = path;
        entry.selected = filter.Selects(name);
        entry.data = &data;
        filter.Call(entry);
        return entry.selected ? 1 : 0;
    }
    Zel::platform::FolderReader folder;
    if (!folder.Open(systemPath)) {
        return 0;
    }
    Walk walk{filter};
    walk.Folder(folder, path);
    return walk.count;
}

std::vector<std::u16string>& ListFiles(std::vector<std::u16string>& paths, const std::u16string& folder,
                                       bool recursive, const char16_t* includePatterns,
                                       const char16_t* excludePatterns, bool simple)
{
    const FileWalkFilter filter(
        [&paths, recursive](const FileWalkEntry& entry) -> int32_t {
            if (entry.data == nullptr) {
                return 0;
            }
            if (IsFolderEntry(*entry.data)) {
                return recursive ? 0 : kSkipFolder;
            }
            if (entry.selected && (entry.data->attributes & kAttributeDirectory) == 0) {
                paths.push_back(entry.path);
            }
            return 0;
        },
        includePatterns, excludePatterns, simple);
    WalkFiles(filter, folder);
    return paths;
}

}  // namespace Halvorne::WyxDesktopSDK
