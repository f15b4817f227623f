// Where the analytics client loads each analytics library from: the folders
// it knows, its data folder, the library-location file "slp.json" in that
// folder, and the search that ranks the copies it finds.
//
//   LibrarySearch core{DataFolder(), LibraryInfo(AnalyticsLibrary::kCore).fileName,
//                      DefaultWyxLibraryFolder()};
//   FindLibraryFolder(core, false);   // the folder of the best copy
//
// "slp.json" maps product folders to library folders:
//
//   {"ProductLibraryPath": {"/opt/products/app": {"WYX": "lib"}}}
//
// The first member (in the byte order of the names) whose folder holds the
// running executable names the product; its "WYX" folder, relative to the
// product folder or absolute, is searched first. Copies are ranked by file
// version, then by where they were found: the "slp.json" folder, the
// shared default folder, the folder of this library, the executable's
// folder. Equal copies are found once, with the first rank given.
//
// Only what its owner controls is read: "slp.json" and each library copy
// count only when the file and its folder are owned by the superuser or by
// the process's user and writable by neither group nor others (for a
// superuser process, only the superuser's). Anything else counts as absent.
// Nothing here throws; everything that fails degrades to the remaining
// candidates and in the end to the folder of this library.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "zel/core/Export.h"
#include "zel/telemetry/client/JsonDocument.h"

namespace Halvorne::WyxDesktopSDK {

// 0 local application data, 1 roaming application data, 2 program data,
// 3 and 6 the executable's file, 4 and 5 this library's file, 7 and 8 the
// executable's folder, 9 the common program files; anything else the empty
// text. With create the folder is made when missing (the answer does not
// depend on whether that worked).
ZEL_API std::u16string FolderPath(int32_t kind, bool create);

// Common program files / Halvorne / WyxDesktopSDK (or WyxLanternClient) /
// bin, then the sub-path when one is given.
ZEL_API std::u16string DefaultWyxLibraryFolder(const char16_t* subPath = nullptr);
ZEL_API std::u16string DefaultLanternLibraryFolder(const char16_t* subPath = nullptr);

// The client's data folder, chosen once per process: Halvorne / WYXSDK
// below the roaming application data, or below the program data when the
// process runs as LocalSystem or the roaming one cannot be written (or is
// unknown). The folder is kept whole, however long, and is not made here.
// The sub-path, when given, is appended to the answer.
ZEL_API std::u16string DataFolder(const char* subPath = nullptr);

// Whether a new file can be made in the folder (or, for a path that does
// not exist, in the nearest folder above it that does). The probe file is
// created exclusively, never through a link, and removed again.
ZEL_API bool CanWrite(const std::u16string& path);

// Whether only their owner (the superuser, or this user) can have written
// the file and its folder: the rule every file the client reads must pass.
ZEL_API bool IsTrustedFile(const std::u16string& path);

// Records the data folder in which "slp.json" is read; a different one
// discards the document read before.
ZEL_API void SetDataFolder(const std::u16string& folder);
ZEL_API std::u16string ProductFolder();
// The library folder "slp.json" names for the running executable, read on
// the first call that finds the file.
ZEL_API std::u16string SlpLibraryFolder();
// Reads "slp.json" of the data folder into the record; true when it has a
// "ProductLibraryPath" member.
ZEL_API bool LoadSlpFile();
// Fills the library and product folders from the document read; false when
// there is none.
ZEL_API bool ResolveSlpEntry(const std::u16string& executableFolder);
// Writes the entry of the product into "slp.json", keeping the rest. The
// new file is written beside the old and renamed over it: on a failure
// (false) the old file stays whole.
ZEL_API bool RecordSlpEntry(const std::u16string& productFolder, const std::u16string& libraryFolder);
// Records the library folder for the running product and writes it with
// the executable's folder as product folder.
ZEL_API bool RegisterLibraryFolder(const std::u16string& libraryFolder);

// The rule of ResolveSlpEntry over a given document: the library folder
// and the product folder of the first member that holds the executable's
// folder, else an empty library folder and the executable's folder.
ZEL_API void MatchSlpEntry(const JsonDocument& slp, const std::u16string& executableFolder,
                           std::u16string& libraryFolder, std::u16string& productFolder);

// What the search needs of a sender: its data folder (empty for one that
// does not read "slp.json"), its library's file name and its default
// library folder.
struct LibrarySearch {
    std::u16string dataFolder;
    std::u16string libraryFileName;
    std::u16string defaultLibraryFolder;
};

struct LibraryCandidate {
    std::u16string path;
    uint64_t version = 0;
    int32_t priority = 0;

    friend bool operator<(const LibraryCandidate& a, const LibraryCandidate& b)
    {
        if (a.version != b.version) {
            return a.version < b.version;
        }
        if (a.priority != b.priority) {
            return a.priority < b.priority;
        }
        return a.path < b.path;
    }
};
using LibraryCandidates = std::set<LibraryCandidate>;

// The folder of the best copy, or with withFileName its path; the folder
// of this library when no copy was found.
ZEL_API std::u16string FindLibraryFolder(const LibrarySearch& search, bool withFileName);

}  // namespace Halvorne::WyxDesktopSDK
