// The analytics client's folder walk: every entry below a folder handed to a
// callback, with a pair of name matchers that select entries.
//
//   std::vector<std::u16string> logs;
//   FileWalkFilter filter(
//       [&](const FileWalkEntry& entry) {
//           if (entry.selected && entry.data && !(entry.data->attributes & kAttributeDirectory))
//               logs.push_back(entry.path);
//           return 0;                      // 1 ends the walk, 2 skips a folder
//       },
//       u"*.log", nullptr, false);
//   WalkFiles(filter, u"/var/log/app");   // the number of selected entries
//
// Entries come in the order the system lists them. A folder is handed over,
// then walked (unless the callback answers 2), then handed over once more
// with no find data to mark its end. Links are handed over as links and
// never walked into, also when a folder is swapped for one while the walk
// runs. That holds for the entry named to WalkFiles as well: it is opened
// from the folder above it without following a link, and a link there is
// covered as one entry; the folders above it are followed as written. The
// walk keeps its own stack of open folders, one descriptor per level, so a
// tree deeper than the process may open descriptors ends the walk early
// with errno EMFILE. The callback runs on the calling thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zel/core/Export.h"
#include "zel/platform/FolderReader.h"
#include "zel/telemetry/client/StringMatcher.h"

namespace Halvorne::WyxDesktopSDK {

// What the system's directory search tells of one entry. Times are
// 100-nanosecond counts since 1601.
struct FileFindData {
    uint32_t attributes = 0;
    uint64_t size = 0;
    uint64_t creation = 0;
    uint64_t lastAccess = 0;
    uint64_t lastWrite = 0;
    std::u16string name;
};

struct FileWalkEntry {
    std::u16string path;                 // the folder joined with the name
    bool selected = false;
    const FileFindData* data = nullptr;  // null at the end of a folder
    // The folder the entry was listed from and the entry's name there, so
    // that a callback can act on the entry itself (null for the single
    // file of a walk over a file).
    const Zel::platform::FolderReader* folder = nullptr;
    std::string systemName;
};

class ZEL_API FileWalkFilter {
public:
    using Function = int32_t (*)(const FileWalkEntry& entry, void* userData);
    using ReversedFunction = int32_t (*)(void* userData, const FileWalkEntry& entry);
    using Callable = std::function<int32_t(const FileWalkEntry& entry)>;
    enum Kind : int32_t { kFunction = 1, kReversedFunction = 2, kCallable = 3 };

    // Patterns are wildcard lists, or with simple set "ends with" texts
    // (MakeMatcher); null selects every name.
    FileWalkFilter(Function function, void* userData, const char16_t* includePatterns,
                   const char16_t* excludePatterns, bool simple);
    FileWalkFilter(ReversedFunction function, void* userData, const char16_t* includePatterns,
                   const char16_t* excludePatterns, bool simple);
    // Takes the callable object; the source is left empty.
    FileWalkFilter(Callable&& callable, const char16_t* includePatterns, const char16_t* excludePatterns,
                   bool simple);
    ~FileWalkFilter();
    FileWalkFilter(const FileWalkFilter&) = delete;
    FileWalkFilter& operator=(const FileWalkFilter&) = delete;

    void SetFilters(const char16_t* includePatterns, const char16_t* excludePatterns, bool simple);
    // Borrows the matchers (which must outlive their use); owned ones are
    // deleted.
    void ReplaceMatchers(const StdStringMatcher* include, const StdStringMatcher* exclude);

    // Whether the name passes both matchers.
    bool Selects(const std::u16string& name) const;
    // The callback's answer; 0 without a callback.
    int32_t Call(const FileWalkEntry& entry) const;

private:
    Kind m_kind = kFunction;
    Function m_function = nullptr;
    ReversedFunction m_reversed = nullptr;
    void* m_userData = nullptr;
    Callable m_callable;
    std::unique_ptr<StdStringMatcher> m_ownedInclude;
    std::unique_ptr<StdStringMatcher> m_ownedExclude;
    const StdStringMatcher* m_include = nullptr;
    const StdStringMatcher* m_exclude = nullptr;
};

// The number of selected entries the walk met; errno is 0 after a whole
// walk.
ZEL_API int32_t WalkFiles(const FileWalkFilter& filter, const std::u16string& path);

// The walk of WalkFiles over a folder already open; `path` is the folder's
// path, which the entries' paths begin with. `failure` is the errno that
// ended the walk early, else 0. For the client's own walks.
int32_t WalkFolder(const FileWalkFilter& filter, Zel::platform::FolderReader&& folder, const std::u16string& path,
                   int& failure);

// The selected files (not folders) below the folder, appended to paths;
// below its top level only when recursive is set.
ZEL_API std::vector<std::u16string>& ListFiles(std::vector<std::u16string>& paths, const std::u16string& folder,
                                               bool recursive, const char16_t* includePatterns,
                                               const char16_t* excludePatterns, bool simple);

// Whether the entry is a folder the walk goes into: not a link to one.
ZEL_API bool IsFolderEntry(const FileFindData& data);

// The find data of one entry as WalkFiles reports it.
ZEL_API FileFindData FindDataOf(const Zel::platform::EntryStatus& status, const std::u16string& name);

}  // namespace Halvorne::WyxDesktopSDK
