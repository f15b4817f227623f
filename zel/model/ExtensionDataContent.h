// One payload of extension data: data that a producer attaches to an object
// under a type id and that only consumers which know the type id interpret.
//
// IObject::ExtensionDataByTypeId fills a caller's content and answers 1 when
// the object carries data of that type:
//
//   ExtensionDataContent content;
//   if (object->ExtensionDataByTypeId("app.segments", content)) {
//       Parse(content.Data(), content.LengthUnit());
//   }
//
// Beside its text a payload names the objects it refers to (an object path
// and how to read it), the length unit of its numbers, the transform that
// places it and the files it
// references, each with the path it was resolved to. A content copies deeply;
// a moved-from content may only be destroyed or assigned to.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/UnitTypeEnum.h"

namespace Zel {

class ZEL_API ExtensionDataContent {
public:
    // How the object path is to be read. Its values are the producer's.
    enum ObjectPathTypeEnum : int32_t {};

    ExtensionDataContent();
    // Empty object path, identity transform, no file references.
    ExtensionDataContent(const UTF8String& typeId, const UTF8String& data, UnitTypeEnum lengthUnit,
                         ObjectPathTypeEnum pathType);
    ExtensionDataContent(const ExtensionDataContent& other);
    ExtensionDataContent(ExtensionDataContent&& other) noexcept;
    ~ExtensionDataContent();

    ExtensionDataContent& operator=(const ExtensionDataContent& other);
    ExtensionDataContent& operator=(ExtensionDataContent&& other) noexcept;

    UTF8String TypeId() const;
    UTF8String Data() const;
    UnitTypeEnum LengthUnit() const;
    IdSet ObjectPath() const;
    ObjectPathTypeEnum ObjectPathType() const;
    // Valid while the content lives and its transform is not replaced.
    const Matrix3d& Transform() const;

    uint64_t FileReferenceCount() const;
    // Throws std::out_of_range("invalid vector subscript") for an index at or
    // past FileReferenceCount().
    void FileReferenceAt(uint64_t index, UTF16String& path, UTF16String& resolvedPath) const;
    // The resolved path of the first reference whose path equals path
    // exactly (case-sensitive); empty when there is none.
    UTF16String ResolvedFileReference(const UTF16String& path) const;

    void SetTypeId(const UTF8String& typeId);
    void SetData(const UTF8String& data);
    void SetLengthUnit(UnitTypeEnum unit);
    void SetObjectPath(const IdSet& path, ObjectPathTypeEnum pathType);
    void SetTransform(const Matrix3d& transform);
    void SetTransform(Matrix3d&& transform);
    // Appends the pair, duplicates included, when path is not empty and path
    // or resolvedPath names an existing entry of the file system; otherwise
    // the content stays as it was.
    void AddFileReference(const UTF16String& path, const UTF16String& resolvedPath);

    struct Record;

private:
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
