// A file: the root of a translated model, or a file that an instance places.
//
// A file lists its children (components, instances, geometry, callouts, other
// files) by index, the other files it references, and the attribute sets of
// the objects it defines.
//
// The one piece of state an object interface holds is a file's display length
// unit, which the host or the producer sets and consumers read back; it is
// not derived from LengthUnit:
//
//   file.SetDisplayLengthUnit(kUnitType_Millimeter);
//   file.DisplayLengthUnit(unit);           // 1, kUnitType_Millimeter
//   file.SetDisplayLengthUnit(kUnitType_Null);
//   file.DisplayLengthUnit(unit);           // 0, unit untouched
//
// A copy of a file (as a producer's class makes it) carries its own unit with
// the same value.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/TypesafeId.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/UnitTypeEnum.h"
#include "zel/model/IAttributeSets.h"
#include "zel/model/IObject.h"
#include "zel/model/IUnit.h"

namespace Zel {

class Time;

class ZEL_API IFile : public IAttributeSets, public IObject, public IUnit {
public:
    IFile();
    IFile(const IFile& other);
    IFile& operator=(const IFile& other);
    ~IFile() override;

    virtual void Reserved1() = 0;
    // The number of the file's children.
    virtual uint64_t ChildCount() = 0;
    // The id of the child at index, 0 to ChildCount() - 1.
    virtual FileChildId ChildAt(uint64_t index) = 0;
    // True unless the file is placed below another file.
    virtual bool IsRoot() const;
    // kUnitType_Null returns the file to answering "not specified".
    virtual void SetDisplayLengthUnit(UnitTypeEnum unit);
    virtual IsValueSpecifiedEnum FileFullPath(UTF16String& path) const;
    virtual IsValueSpecifiedEnum TimeStamp(Time& time) const;
    // The other files this file references, by id and full path.
    virtual uint64_t RefFileCount();
    virtual IsValueSpecifiedEnum RefFileIdAndPath(uint64_t index, UTF8String& id, UTF16String& path) const;

    // Calls visitor->Visit(IFile*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    // The stored display length unit; LengthUnit is not consulted.
    IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const override;

private:
    // A file states no length or angle unit of its own through IFile.
    IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override;
    IsValueSpecifiedEnum DisplayAngleUnit(UnitTypeEnum& unit) const override;

    internal::ImplPtr<UnitTypeEnum> m_displayLengthUnit;
};

}  // namespace Zel
