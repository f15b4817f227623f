// A folder open for listing, reached from the folder above it without
// following links: the directory search of the analytics client's folder
// walk.
//
//   Zel::platform::FolderReader top;
//   std::vector<std::string> names;
//   if (top.Open("/tmp/stage") && top.Names(names))
//       for (const std::string& name : names) {
//           Zel::platform::FolderReader below;
//           if (below.OpenChild(top, name)) ...   // fails for a link: never entered
//       }
//
// The named top folder is the caller's and is followed as written; each
// folder below it is opened relative to its parent's descriptor with
// O_NOFOLLOW, so a folder swapped for a link while the walk runs is not
// entered, and removals act on the entry of the folder that was listed.
// Movable, not copyable; closes its descriptor. Nothing here throws but a
// failed allocation.
//
// Not for callers: installed only because a public header includes it.
#pragma once

#include <string>
#include <vector>

#include "zel/core/Export.h"
#include "zel/platform/EntryStatus.h"

namespace Zel::platform {

class ZEL_API FolderReader {
public:
    FolderReader() = default;
    ~FolderReader();
    FolderReader(FolderReader&& other) noexcept;
    FolderReader& operator=(FolderReader&& other) noexcept;
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    bool Open(const std::string& path);
    // Fails for a link (ELOOP) or anything but a folder (ENOTDIR), with
    // errno as the open left it.
    bool OpenChild(const FolderReader& parent, const std::string& name);
    // Opens the folder that the last element of `path` names, from the
    // folder above it and without following a link there, and leaves
    // `parent` open on that folder above with `name` the entry's name in
    // it: a walk that starts from a path never enters a link swapped in at
    // it. A path that names no entry of a folder above ("/", "." or "..")
    // is opened as written, with `parent` closed. 0, or the errno.
    int OpenNamed(const std::string& path, FolderReader& parent, std::string& name);
    // Opens the folder that `other` has open, once more.
    bool OpenSame(const FolderReader& other);
    bool IsOpen() const { return m_fd >= 0; }
    int Descriptor() const { return m_fd; }

    // The names in the folder, "." and ".." left out, read in full before the
    // caller looks at any; the order is the system's. False, with errno,
    // when the folder could not be read whole.
    bool Names(std::vector<std::string>& names) const;
    bool Status(const std::string& name, EntryStatus& status) const;
    // Removes the entry: a folder (which must be empty) with `folder` set,
    // else a file or link. 0, or the errno.
    int Remove(const std::string& name, bool folder) const;

private:
    int m_fd = -1;
};

}  // namespace Zel::platform
