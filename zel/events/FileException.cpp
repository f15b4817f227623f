/*
 * Stores a file-error code and a file name in a private record and offers two separate ways to
 * text. Message leaves the wording to a provider, while FileErrorCodeToString looks the code up in
 * a constant table and needs no provider. The table is indexed by the enum's values, so the order
 * of its entries must follow the enum, and a new code needs an entry at its own position.
 */
#include "zel/events/FileException.h"

#include <array>

#include "zel/events/internal/ExceptionRecords.h"
#include "zel/events/IMessageProvider.h"

namespace Zel {

namespace {

// The name texts of the file-error codes, indexed by code. Code 6 has no
// name. A constant table needs no initialisation at load and cannot be read
// before it exists.
constexpr std::array<const char*, 18> kFileErrorNames = {
    "UnknownError",
    "FileNotFound",
    "FileNeedsUpdate",
    "VersionNotSupport",
    "InvalidFile",
    "EmptyFile",
    nullptr,
    "ComponentLoadFail",
    "UnitLost",
    "InvalidExtension",
    "UnauthorizedFileType",
    "AssemblyFeatureLost",
    "EntityNotSupport",
    "InvalidFileName",
    "SchemaNotSupport",
    "InsecureFile",
    "InsecureFileRejected",
    "Creo_Accelerator_FileNotFound",
};

}  // namespace

FileException::FileException() = default;

FileException::FileException(const FileException& other) = default;
FileException::FileException(FileException&& other) noexcept = default;
FileException& FileException::operator=(const FileException& other) = default;
FileException& FileException::operator=(FileException&& other) noexcept = default;
FileException::~FileException() = default;

Exception* FileException::Clone() const
{
    return new FileException(*this);
}

UTF16String FileException::Message(IMessageProvider* provider) const
{
    // Without a provider the text is empty, even when a code and file name are set.
    return provider ? provider->Message(this) : UTF16String();
}

FileException::FileErrorCodeEnum FileException::ErrorCode() const
{
    return m_d->m_errCode;
}

void FileException::SetErrorCode(FileErrorCodeEnum code)
{
    m_d->m_errCode = code;
}

const UTF16String& FileException::FileName() const
{
    // The reference points into this object's record, so a later SetFileName changes what it
    // shows.
    return m_d->m_fileName;
}

void FileException::SetFileName(const UTF16String& fileName)
{
    m_d->m_fileName = fileName;
}

UTF8String FileException::FileErrorCodeToString(const FileException* exception) const
{
    if (!exception) {
        return UTF8String();
    }
    const int32_t code = exception->ErrorCode();
    // SetErrorCode accepts any value, so the range is tested before the table is read. Code 1
    // yields "FileNotFound"; -1 and 18 fall outside the 18 entries, and 6 meets the null entry, so
    // all three get the fallback text.
    if (code < 0 || static_cast<size_t>(code) >= kFileErrorNames.size() || !kFileErrorNames[code]) {
        return UTF8String("New FileErrorCodeString found");
    }
    return UTF8String(kFileErrorNames[code]);
}

}  // namespace Zel
