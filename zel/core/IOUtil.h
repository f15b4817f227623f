// IOUtil: the library's static toolbox for files and folders. Translators use
// it to stage files; the object model uses it to check that referenced files
// exist.
//
//   UTF16String folder = IOUtil::ZelTempFolderPath();   // new, private, empty
//   IOUtil::CopyFiles(sourceFolder, folder);             // the tree, below it
//   ...
//   IOUtil::RemoveAll(UTF8String(folder));               // the caller's job
//
// Paths are joined with '/'. Taking a path apart accepts '\' as well and
// keeps the Windows forms that arrive in stored files: a bare drive letter
// ("C:") and UNC names. Text in either encoding names the same file: UTF-8
// goes to the system as it is, UTF-16 is converted to UTF-8 first.
//
// Failures of the file system other than plain absence reach the caller as
// boost::filesystem::filesystem_error, unchanged; the operations that answer
// false or an empty text say so below. Nothing is kept between calls, so
// every operation may run on any thread; copying and removing the same
// entries from several threads at once is not coordinated.
#pragma once

#include <cstdio>

#include "zel/core/Export.h"
#include "zel/core/Time.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API IOUtil {
public:
    // "Zel " and the four version numbers joined by points: "Zel 14.30.0.0".
    static UTF8String ZelBuildVersion();

    // Creates a new folder under the system temporary directory (TMPDIR,
    // TMP, TEMP or TEMPDIR, else /tmp) with a random name and mode 0700, and
    // returns its path. Each call makes a folder of its own; the library
    // never removes it. Throws FileException with kFileError_CannotCreate
    // and the folder path when the name is taken already, and
    // filesystem_error with the operation "Zel::IOUtil::ZelTempFolderPath"
    // when the temporary directory is missing or not a folder.
    static UTF16String ZelTempFolderPath();

    // `base` and `tail` joined by one '/' (none after a bare drive letter or
    // when either side brings a separator, nothing when `tail` is empty);
    // every '\' of the result becomes '/'.
    static UTF16String AppendFilePath(const UTF16String& base, const UTF16String& tail);
    static UTF8String AppendFilePath(const UTF8String& base, const UTF8String& tail);

    // Makes `target` a copy of the file `source`. False when nothing exists
    // at `source`. When both name the same file (the same path, another
    // spelling of it, or a link to it) nothing changes and the answer is
    // true. The copy is written beside `target` and then takes its place, so
    // a copy that fails leaves the old target as it was; an empty folder at
    // `target` is replaced, a folder with content makes it throw.
    static bool CopySingleFile(const UTF16String& source, const UTF16String& target);

    // Copies the content of `sourceFolder` into the existing `targetFolder`,
    // creating subfolders and replacing files that exist there (each as
    // CopySingleFile does). A link to a folder is copied as a link, not
    // followed; a link to a file is copied as the file. A link in the target
    // where the source has a folder is replaced by a new folder, so nothing
    // is ever written where it points; a file there is kept and makes the
    // copy throw (file_exists). Below the two named folders, entries are
    // reached through open folders, never by path again, so an entry that
    // someone swaps for a link while the copy runs is not followed either.
    // A folder the copy creates gets its source's permission bits (it is
    // its owner's alone until its content is in). A tree deeper than the
    // process may open descriptors throws (too many open files).
    // Throws filesystem_error when `targetFolder` lies inside `sourceFolder`
    // (invalid_argument, before anything is copied) and at the first entry
    // that cannot be copied. Answers true whenever it returns.
    static bool CopyFiles(const UTF16String& sourceFolder, const UTF16String& targetFolder);

    // Removes a file, a link or an empty folder; a read-only one as well,
    // since removing a name needs no right on the entry itself. No mode is
    // changed, so another name of the same file keeps its bits. True when
    // something was removed, false when nothing existed.
    static bool RemoveFile(const UTF8String& path);

    // Removes the entry and, for a folder, everything below it; links are
    // removed, never followed, even when someone swaps a folder of the tree
    // for a link while it is removed (each folder is opened without
    // following links and emptied through that open folder). A path that
    // ends in '/' names its last element: a link written so is removed.
    // A tree deeper than the process may open descriptors throws (too many
    // open files). True when at least one entry was removed, false when nothing existed.
    static bool RemoveAll(const UTF8String& path);

    // Whether anything exists at the path (a link counts by its target).
    static bool IsFileExisted(const UTF16String& path);
    static bool IsFileExisted(const UTF8String& path);

    // Whether the path names anything once its trailing '/' and '\' are cut
    // (a path made only of separators stands for the root). Never throws.
    static bool IsPathExisted(const UTF8String& path);

    // The UTC time of the last write of the entry at `path` into `time`.
    // False, with `time` untouched, for an empty path, a path where nothing
    // exists, or a time the calendar cannot hold.
    static bool FileModificationTime(const UTF16String& path, Time& time);

    // The folder, without a trailing '/', of the shared object "lib<name>.so"
    // (or a versioned "lib<name>.so.N") loaded in this process; of the
    // executable when `moduleName` is empty. The empty text when no such
    // object is loaded or its file cannot be told.
    static UTF8String ModuleBase(const UTF8String& moduleName);

    // fopen with the mode text as given ("r", "wb", "a+", ...); null on any
    // failure. A stream from OpenFile is closed with CloseFile, which ignores
    // null.
    static FILE* OpenFile(const UTF8String& path, const UTF8String& mode);
    static void CloseFile(FILE* file);

    // Whether the machine stores the high byte of a number first.
    static bool IsBigEndian();
};

}  // namespace Zel
