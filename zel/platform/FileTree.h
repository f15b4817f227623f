// Removing and copying folder trees through open folder descriptors, never
// through paths below the one the caller names: the services behind
// IOUtil::RemoveFile, RemoveAll, CopySingleFile and CopyFiles.
//
//   Zel::platform::FileTreeFailure failure;
//   bool removed = false;
//   if (!Zel::platform::RemoveTree("/tmp/stage", removed, failure))
//       ...   // failure.code is the errno, failure.operation what failed
//
// A tree may be changed by others while it is walked (a shared temporary
// folder): an entry found to be a folder may be swapped for a link to a
// folder elsewhere before it is opened. Every entry below the named path is
// therefore reached relative to the folder descriptor it was listed from and
// opened with O_NOFOLLOW | O_DIRECTORY, so that a link is removed or
// replaced, and never entered. The folders above the named entry, and the
// named folders of a copy, are the caller's and are followed as written.
//
// A walk keeps its own stack of open folders rather than recursing, and one
// path text that grows and shrinks with it, so a deep tree costs neither
// call stack nor a copy of its whole path per level. It holds one
// descriptor for each level it has gone down: a tree deeper than the process
// may open descriptors fails with EMFILE. Nothing here throws but a failed
// allocation. Internal to the library.
#pragma once

#include <string>

namespace Zel::platform {

// What failed: the errno, the operation text (the file-system library's names
// for the same operations) and the one or two paths it concerned.
struct FileTreeFailure {
    int code = 0;
    const char* operation = "";
    std::string path1;
    std::string path2;
};

// Removes the entry at `path`: a link or file is unlinked, an empty folder
// removed. No mode is changed: unlinking needs no right on the entry itself,
// and a mode set by name could land on another file swapped in. `removed` tells whether something went away;
// nothing there, or a folder above it missing, is no failure. A folder with
// content fails with ENOTEMPTY.
bool RemoveEntry(const std::string& path, bool& removed, FileTreeFailure& failure);

// Removes the entry at `path` and, for a folder, everything below it; links
// are unlinked, never followed. `removed` tells whether at least one entry
// went away. Permissions are not changed.
bool RemoveTree(const std::string& path, bool& removed, FileTreeFailure& failure);

// Makes `target` a copy of the file `source` (a link to a file is read
// through; anything but a regular file fails). The copy is written beside the
// target under a new name and then renamed over it, so that a failure leaves
// the old target as it was; a link at `target` is replaced, never followed,
// and an empty folder there removed first. Nothing changes when both name the
// same file; with `followTarget` false a link at the target counts as an
// entry of its own, never as what it points to. The copy gets the source's
// permission bits within `keepBits`.
bool CopyFile(const std::string& source, const std::string& target, FileTreeFailure& failure,
              bool followTarget = true, unsigned keepBits = 0777);

// Copies the content of the folder `source` into the folder `target`, each
// file as CopyFile does. A link to a folder is copied as a link; a link to
// anything else is read through. A folder of the source whose name is taken
// in the target by a link gets a new folder in the link's place; by anything
// else but a folder, it fails with EEXIST. The target must exist once there
// is something to copy. Each folder the copy creates is made open to its
// owner alone and gets the source folder's permission bits within
// `keepBits` once its content is in. With `followSource` false the named
// source itself is opened without following a link (ELOOP for one).
bool CopyTree(const std::string& source, const std::string& target, FileTreeFailure& failure,
              bool followSource = true, unsigned keepBits = 0777);

}  // namespace Zel::platform
