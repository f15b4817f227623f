// The descriptive properties of a source file: title, author, organisation,
// dates, units and the file's custom properties.
//
// A producer derives from it and overrides what it knows; every query answers
// 0 (not specified) by default and leaves its out-parameter as it was. Custom
// properties are listed by index, 0 to CustomPropertyCount() - 1.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/UnitTypeEnum.h"

namespace Zel {

class CustomProperty;
class Time;

class ZEL_API FileProperties {
public:
    FileProperties() = default;
    FileProperties(const FileProperties&) = default;
    FileProperties& operator=(const FileProperties&) = default;

    virtual ~FileProperties();

    virtual IsValueSpecifiedEnum Title(UTF16String& title) const;
    virtual IsValueSpecifiedEnum Author(UTF16String& author) const;
    virtual IsValueSpecifiedEnum Organization(UTF16String& organization) const;
    virtual IsValueSpecifiedEnum Description(UTF16String& description) const;
    virtual IsValueSpecifiedEnum OriginalSystem(UTF16String& system) const;
    virtual IsValueSpecifiedEnum PartNumber(UTF16String& number) const;
    virtual IsValueSpecifiedEnum Revision(UTF16String& revision) const;
    virtual IsValueSpecifiedEnum Preprocessor(UTF16String& preprocessor) const;
    virtual IsValueSpecifiedEnum CreationDate(Time& date) const;
    virtual IsValueSpecifiedEnum Authorisation(UTF16String& authorisation) const;
    virtual IsValueSpecifiedEnum MassUnit(UnitTypeEnum& unit) const;
    virtual IsValueSpecifiedEnum TimeUnit(UnitTypeEnum& unit) const;
    virtual uint32_t CustomPropertyCount() const;
    virtual IsValueSpecifiedEnum CustomProp(uint32_t index, CustomProperty& property) const;
};

}  // namespace Zel
