#include "zel/core/FilePtr.h"

#include "zel/core/IOUtil.h"

namespace Zel {

struct FilePtr::Record {
    FILE* file = nullptr;
    // Kept for reference only: who opened what, in a debugger.
    UTF8String path;
};

FilePtr::FilePtr(const UTF8String& path, const UTF8String& mode) : m_d(std::make_unique<Record>()) {
    m_d->path = path;
    m_d->file = IOUtil::OpenFile(path, mode);
}

FilePtr::FilePtr(FILE* file) : m_d(std::make_unique<Record>()) {
    m_d->file = file;
}

FilePtr::~FilePtr() {
    if (m_d->file != nullptr) {
        IOUtil::CloseFile(m_d->file);
    }
}

FilePtr::operator FILE*() const {
    return m_d->file;
}

}  // namespace Zel
