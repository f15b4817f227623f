/*
 * Keeps a payload's text, object path, unit, transform and file references in one Record behind
 * m_d, which the getters read and the setters overwrite. File references are the exception: they
 * are only appended, and AddFileReference drops a pair silently unless NamesExistingEntry finds
 * one of its two paths on disk. Lookup goes by index or by the path as given, in the order of
 * insertion. No call needs another first, but an index is valid only below the current count.
 */
#include "zel/model/ExtensionDataContent.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "zel/core/internal/ListChecks.h"

namespace Zel {

struct ExtensionDataContent::Record {
    struct FileReference {
        UTF16String path;
        UTF16String resolvedPath;
    };

    UTF8String typeId;
    IdSet objectPath;
    UTF8String data;
    UnitTypeEnum lengthUnit = kUnitType_Null;
    Matrix3d transform;
    // The braces make this zero; without them a default-constructed content would hold an
    // indeterminate value.
    ObjectPathTypeEnum objectPathType{};
    std::vector<FileReference> fileReferences;
};

namespace {

// True when path names an existing entry of the file system. A path with a
// zero unit inside names nothing: the system would read only its front.
bool NamesExistingEntry(const UTF16String& path)
{
    if (path.IsEmpty()) {
        return false;
    }
    const UTF8String text(path);
    // The explicit length carries a zero unit into the string, where the search below can find it.
    // Building from the pointer alone would stop at that unit and hide it.
    const std::string bytes(text.Value(), text.Bytes());
    if (bytes.find('\0') != std::string::npos) {
        return false;
    }
    // With an error code, a failed query such as a denied access yields false instead of an
    // exception. Directories count as existing too, and a relative path is looked up from the
    // process's current directory.
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(bytes), error);
}

}  // namespace

ExtensionDataContent::ExtensionDataContent() = default;

ExtensionDataContent::ExtensionDataContent(const UTF8String& typeId, const UTF8String& data,
                                           UnitTypeEnum lengthUnit, ObjectPathTypeEnum pathType)
{
    m_d->typeId = typeId;
    m_d->data = data;
    m_d->lengthUnit = lengthUnit;
    m_d->objectPathType = pathType;
}

ExtensionDataContent::ExtensionDataContent(const ExtensionDataContent& other) = default;
ExtensionDataContent::ExtensionDataContent(ExtensionDataContent&& other) noexcept = default;
ExtensionDataContent::~ExtensionDataContent() = default;
ExtensionDataContent& ExtensionDataContent::operator=(const ExtensionDataContent& other) = default;
ExtensionDataContent& ExtensionDataContent::operator=(ExtensionDataContent&& other) noexcept = default;

UTF8String ExtensionDataContent::TypeId() const
{
    return m_d->typeId;
}

UTF8String ExtensionDataContent::Data() const
{
    return m_d->data;
}

UnitTypeEnum ExtensionDataContent::LengthUnit() const
{
    return m_d->lengthUnit;
}

IdSet ExtensionDataContent::ObjectPath() const
{
    return m_d->objectPath;
}

ExtensionDataContent::ObjectPathTypeEnum ExtensionDataContent::ObjectPathType() const
{
    return m_d->objectPathType;
}

const Matrix3d& ExtensionDataContent::Transform() const
{
    return m_d->transform;
}

uint64_t ExtensionDataContent::FileReferenceCount() const
{
    return m_d->fileReferences.size();
}

void ExtensionDataContent::FileReferenceAt(uint64_t index, UTF16String& path,
                                           UTF16String& resolvedPath) const
{
    // Must come before the indexing, which checks nothing itself. When it throws, both
    // out-parameters are still unchanged.
    internal::CheckSubscript(index, m_d->fileReferences.size());
    const Record::FileReference& reference = m_d->fileReferences[index];
    path = reference.path;
    resolvedPath = reference.resolvedPath;
}

UTF16String ExtensionDataContent::ResolvedFileReference(const UTF16String& path) const
{
    // The earliest match wins: after adding "a.png" with "/x/a.png" and then "a.png" with
    // "/y/a.png", the answer is "/x/a.png".
    for (const Record::FileReference& reference : m_d->fileReferences) {
        if (reference.path == path) {
            return reference.resolvedPath;
        }
    }
    // An empty answer does not prove that the path is unknown, since a reference may have been
    // stored with an empty resolved path.
    return UTF16String();
}

void ExtensionDataContent::SetTypeId(const UTF8String& typeId)
{
    m_d->typeId = typeId;
}

void ExtensionDataContent::SetData(const UTF8String& data)
{
    m_d->data = data;
}

void ExtensionDataContent::SetLengthUnit(UnitTypeEnum unit)
{
    m_d->lengthUnit = unit;
}

void ExtensionDataContent::SetObjectPath(const IdSet& path, ObjectPathTypeEnum pathType)
{
    m_d->objectPath = path;
    m_d->objectPathType = pathType;
}

void ExtensionDataContent::SetTransform(const Matrix3d& transform)
{
    m_d->transform = transform;
}

void ExtensionDataContent::SetTransform(Matrix3d&& transform)
{
    m_d->transform = std::move(transform);
}

void ExtensionDataContent::AddFileReference(const UTF16String& path, const UTF16String& resolvedPath)
{
    if (path.IsEmpty()) {
        return;
    }
    // The disk is asked only at this moment: a file deleted later keeps its entry, and one created
    // later needs another call. The second lookup runs only when the first fails.
    if (!NamesExistingEntry(path) && !NamesExistingEntry(resolvedPath)) {
        return;
    }
    m_d->fileReferences.push_back({path, resolvedPath});
}

}  // namespace Zel
