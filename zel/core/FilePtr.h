// FilePtr: the owner of one runtime-library file stream, closed when the
// FilePtr goes.
//
//   FilePtr file("model.dat", "rb");
//   if (file) {                        // converts to the FILE*, null on failure
//       std::fread(buffer, 1, size, file);
//   }                                  // closed here
//
// A FilePtr is neither copied nor moved. Its stream must not also be closed
// through IOUtil::CloseFile.
#pragma once

#include <cstdio>
#include <memory>

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API FilePtr {
public:
    // Opens through IOUtil::OpenFile; holds null when that fails.
    FilePtr(const UTF8String& path, const UTF8String& mode);
    // Adopts an open stream (or null); the path stays empty.
    explicit FilePtr(FILE* file);
    FilePtr(const FilePtr&) = delete;
    FilePtr& operator=(const FilePtr&) = delete;
    ~FilePtr();

    operator FILE*() const;

private:
    struct Record;
    std::unique_ptr<Record> m_d;
};

}  // namespace Zel
