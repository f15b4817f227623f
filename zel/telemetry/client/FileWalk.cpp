/*
 * Walks a folder tree depth first and hands each entry to a callback, which can end the walk or
 * skip a folder. ListFiles collects paths through WalkFiles, which opens the path and leaves the
 * tree to WalkFolder and the loop in Walk::Run. A folder is handed over before its contents and,
 * unless skipped, once more afterwards with null data; the top folder itself is not. Patterns set
 * the selected flag and the count but do not keep the walk out of a folder. A walk cut short still
 * returns its count.
 */
#include "zel/telemetry/client/FileWalk.h"

#include <cerrno>
#include <deque>

#include "zel/telemetry/client/ClientFiles.h"
#include "zel/telemetry/client/ClientPaths.h"

namespace Halvorne::WyxDesktopSDK {
namespace {

// Answers of the callback; any other value goes on. Skipping has an effect only when a folder is
// first handed over, and its closing call is then left out too.
constexpr int32_t kEndWalk = 1;
constexpr int32_t kSkipFolder = 2;

// Resources that end a walk early: without them no folder below can be
// opened, and going on would pass a cut walk off as a whole one.
bool EndsWalk(int code)
{
    // The first two are the open-file limits of the process and the system. Other codes, such as
    // EACCES, do not stop the walk.
    return code == EMFILE || code == ENFILE || code == ENOMEM;
}

// One folder of the walk, open, with its names and the next to hand over.
struct Level {
    Zel::platform::FolderReader reader;
    std::vector<std::string> names;
    size_t next = 0;
    size_t pathLength = 0;   // the folder's own path in the entry's path text
    std::string systemName;  // its name in the folder above
};

// The walk keeps its own stack of open folders instead of recursing, and one
// path text that grows and shrinks with it, so that a deep tree costs
// neither call stack nor a copy of its whole path per level.
struct Walk {
    const FileWalkFilter& filter;
    int32_t count = 0;
    int failure = 0;

    void Run(Zel::platform::FolderReader&& top, const std::u16string& path)
    {
        std::deque<Level> stack;
        stack.emplace_back();
        stack.back().reader = std::move(top);
        if (!stack.back().reader.Names(stack.back().names) && EndsWalk(errno)) {
            failure = errno;
            return;
        }
        FileWalkEntry entry;
        // The entries of the top folder as CombinePath joins them to it;
        // below it each name follows its folder after one separator.
        entry.path = CombinePath(path, u"x");
        // Taking off the placeholder leaves the bare prefix, as "/a/x" would become "/a/".
        entry.path.pop_back();
        stack.back().pathLength = entry.path.size();
        while (!stack.empty()) {
            Level& level = stack.back();
            if (level.next == level.names.size()) {
                if (stack.size() == 1) {
                    return;
                }
                entry.path.resize(level.pathLength);
                entry.selected = false;
                entry.data = nullptr;
                // Taken out before pop_back destroys the level. The pop comes before the call, so
                // the callback sees the parent as entry.folder, with the finished folder's reader
                // already gone.
                entry.systemName = std::move(level.systemName);
                stack.pop_back();
                entry.folder = &stack.back().reader;
                if (filter.Call(entry) == kEndWalk) {
                    return;
                }
                continue;
            }
            // The top length already includes any separator, a lower one does not. With "/a/" of
            // length 3, folder "b" ends at 4 and its entry "c" starts at 5, giving "/a/b/c".
            const size_t base = stack.size() == 1 ? level.pathLength : level.pathLength + 1;
            std::string systemName = std::move(level.names[level.next++]);
            Zel::platform::EntryStatus status;
            if (!level.reader.Status(systemName, status)) {
                continue;   // gone since it was listed
            }
            const std::u16string name = Utf8ToWide(systemName);
            const FileFindData data = FindDataOf(status, name);
            entry.path.resize(base);
            entry.path += name;
            entry.selected = filter.Selects(name);
            // Points at a local of this round, and the path text is reused as well, so the
            // callback must copy what it wants to keep.
            entry.data = &data;
            entry.folder = &level.reader;
            entry.systemName = systemName;
            if (entry.selected) {
                // Counted before the call, so an entry at which the callback ends the walk is
                // included. Selected folders count as well.
                ++count;
            }
            const int32_t answer = filter.Call(entry);
            if (answer == kEndWalk) {
                return;
            }
            // isFolder decides, not linkToFolder, although FindDataOf gives both the directory
            // attribute.
            if (!status.isFolder || answer == kSkipFolder) {
                continue;
            }
            Level below;
            // Measured before the separator is added, so the closing call can cut the path back to
            // the folder itself.
            below.pathLength = entry.path.size();
            below.systemName = std::move(systemName);
            if (below.reader.OpenChild(level.reader, below.systemName)) {
                if (!below.reader.Names(below.names) && EndsWalk(errno)) {
                    failure = errno;
                    return;
                }
                entry.path += u'/';
            } else if (EndsWalk(errno)) {
                failure = errno;
                return;
            }
            // A folder that cannot be opened is handed over once more, as
            // its end, like an empty one.
            stack.push_back(std::move(below));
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
    // A move may leave the source with its old value, so it is emptied explicitly.
    callable = nullptr;
    SetFilters(includePatterns, excludePatterns, simple);
}

FileWalkFilter::~FileWalkFilter() = default;

void FileWalkFilter::SetFilters(const char16_t* includePatterns, const char16_t* excludePatterns, bool simple)
{
    // Selects reads the plain pointers; the owned ones keep the matchers alive. A null matcher
    // sets no limit.
    m_ownedInclude = MakeMatcher(includePatterns, simple);
    m_ownedExclude = MakeMatcher(excludePatterns, simple);
    m_include = m_ownedInclude.get();
    m_exclude = m_ownedExclude.get();
}

// Switches to matchers this filter does not own, which must outlive their use here. Those made
// from patterns are destroyed.
void FileWalkFilter::ReplaceMatchers(const StdStringMatcher* include, const StdStringMatcher* exclude)
{
    m_ownedInclude.reset();
    m_ownedExclude.reset();
    m_include = include;
    m_exclude = exclude;
}

bool FileWalkFilter::Selects(const std::u16string& name) const
{
    // Match answers 0 for a hit, hence the opposite tests. A name that hits both include and
    // exclude is not selected.
    return (m_include == nullptr || m_include->Match(name) == 0) &&
           (m_exclude == nullptr || m_exclude->Match(name) != 0);
}

// A missing function answers 0, so the walk goes on and just counts. The reversed kind takes the
// user data first.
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
    // A link to a folder carries both attributes and does not pass for a folder here.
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
    // Normal stands only alone: an owner-writable plain file "notes" gets it, while ".notes" is
    // hidden instead.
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

int32_t WalkFolder(const FileWalkFilter& filter, Zel::platform::FolderReader&& folder, const std::u16string& path,
                   int& failure)
{
    Walk walk{filter};
    walk.Run(std::move(folder), path);
    failure = walk.failure;
    return walk.count;
}

int32_t WalkFiles(const FileWalkFilter& filter, const std::u16string& path)
{
    Zel::platform::FolderReader parent;
    Zel::platform::FolderReader top;
    std::string systemName;
    const int code = top.OpenNamed(WideToUtf8(path), parent, systemName);
    if (code == 0) {
        int failure = 0;
        const int32_t count = WalkFolder(filter, std::move(top), path, failure);
        // Set even when 0, because a folder passed over during the walk may have left its own code
        // behind.
        errno = failure;
        return count;
    }
    // A file, or a link of any kind: the walk covers that one entry.
    Zel::platform::EntryStatus status;
    // ENOTDIR means not a folder, ELOOP a link that was not followed. If the parent cannot give
    // the entry's status, or it is a folder by now, the saved opening error is reported, since
    // Status may have changed errno.
    if ((code != ENOTDIR && code != ELOOP) || !parent.Status(systemName, status) || status.isFolder) {
        errno = code;
        return 0;
    }
    const std::u16string name = FileNameOf(path);
    const FileFindData data = FindDataOf(status, name);
    FileWalkEntry entry;
    entry.path = path;
    entry.selected = filter.Selects(name);
    entry.data = &data;
    filter.Call(entry);
    return entry.selected ? 1 : 0;
}

std::vector<std::u16string>& ListFiles(std::vector<std::u16string>& paths, const std::u16string& folder,
                                       bool recursive, const char16_t* includePatterns,
                                       const char16_t* excludePatterns, bool simple)
{
    const FileWalkFilter filter(
        [&paths, recursive](const FileWalkEntry& entry) -> int32_t {
            // The closing call of a folder has no data, so it must be caught before the tests
            // below read it.
            if (entry.data == nullptr) {
                return 0;
            }
            if (IsFolderEntry(*entry.data)) {
                // The top folder is not handed over, so its own files are listed even without
                // recursion.
                return recursive ? 0 : kSkipFolder;
            }
            // The second test leaves out links to folders, which IsFolderEntry does not count as
            // folders.
            if (entry.selected && (entry.data->attributes & kAttributeDirectory) == 0) {
                paths.push_back(entry.path);
            }
            return 0;
        },
        includePatterns, excludePatterns, simple);
    // Paths are added to what the vector already holds, and those found stay there when the walk
    // is cut short.
    WalkFiles(filter, folder);
    return paths;
}

}  // namespace Halvorne::WyxDesktopSDK
