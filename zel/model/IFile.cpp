/*
 * Supplies a file's defaults and keeps its display length unit, the one value stored here.
 * kUnitType_Null in that store means "not specified", so the constructor, the setter and
 * DisplayLengthUnit must agree on it.
 */
#include "zel/model/IFile.h"

#include "zel/model/ObjectVisitor.h"

namespace Zel {

IFile::IFile()
{
    *m_displayLengthUnit = kUnitType_Null;
}

IFile::IFile(const IFile& other) = default;
IFile& IFile::operator=(const IFile& other) = default;
IFile::~IFile() = default;

bool IFile::IsRoot() const
{
    return true;
}

void IFile::SetDisplayLengthUnit(UnitTypeEnum unit)
{
    *m_displayLengthUnit = unit;
}

IsValueSpecifiedEnum IFile::FileFullPath(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IFile::TimeStamp(Time&) const
{
    return kIsValueSpecified_No;
}

// Goes with RefFileIdAndPath: a class that reports references overrides both, since the default
// lookup finds nothing at any index.
uint64_t IFile::RefFileCount()
{
    return 0;
}

IsValueSpecifiedEnum IFile::RefFileIdAndPath(uint64_t, UTF8String&, UTF16String&) const
{
    return kIsValueSpecified_No;
}

void IFile::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

IsValueSpecifiedEnum IFile::DisplayLengthUnit(UnitTypeEnum& unit) const
{
    if (*m_displayLengthUnit == kUnitType_Null) {
        return kIsValueSpecified_No;
    }
    unit = *m_displayLengthUnit;
    return kIsValueSpecified_Yes;
}

// Private in IFile, so callers reach it through the IUnit interface.
IsValueSpecifiedEnum IFile::LengthUnit(UnitTypeEnum&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IFile::DisplayAngleUnit(UnitTypeEnum&) const
{
    return kIsValueSpecified_No;
}

}  // namespace Zel
