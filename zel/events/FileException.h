// A failure concerning a file: what went wrong (the error code) and the file.
//
//   FileException e;
//   e.SetErrorCode(FileException::kFileError_FileNotFound);
//   e.SetFileName(path);
//   throw e;
//
// Codes are stored as given; any 32-bit value is kept. Each code except 6
// has a name text for logs (FileErrorCodeToString); a message provider
// renders every code, 6 included.
#pragma once

#include <cstdint>

#include "zel/events/Exception.h"

namespace Zel {

class ZEL_API FileException : public Exception {
public:
    enum FileErrorCodeEnum : int32_t {
        kFileError_UnknownError = 0,
        kFileError_FileNotFound = 1,
        kFileError_FileNeedsUpdate = 2,
        kFileError_VersionNotSupport = 3,
        kFileError_InvalidFile = 4,
        kFileError_EmptyFile = 5,
        kFileError_CannotCreate = 6,   // e.g. a temporary folder; has no name text
        kFileError_ComponentLoadFail = 7,
        kFileError_UnitLost = 8,
        kFileError_InvalidExtension = 9,
        kFileError_UnauthorizedFileType = 10,
        kFileError_AssemblyFeatureLost = 11,
        kFileError_EntityNotSupport = 12,
        kFileError_InvalidFileName = 13,
        kFileError_SchemaNotSupport = 14,
        kFileError_InsecureFile = 15,
        kFileError_InsecureFileRejected = 16,
        kFileError_AcceleratorFileNotFound = 17,
    };

    FileException();   // code 0, empty file name
    FileException(const FileException& other);
    FileException(FileException&& other) noexcept;
    FileException& operator=(const FileException& other);
    FileException& operator=(FileException&& other) noexcept;
    ~FileException() override;

    Exception* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;

    FileErrorCodeEnum ErrorCode() const;
    void SetErrorCode(FileErrorCodeEnum code);
    const UTF16String& FileName() const;
    void SetFileName(const UTF16String& fileName);

    // The name text of the code of `exception` (not of this object): empty
    // for null, "New FileErrorCodeString found" for a code without a name.
    UTF8String FileErrorCodeToString(const FileException* exception) const;

private:
    friend struct internal::ExceptionRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
