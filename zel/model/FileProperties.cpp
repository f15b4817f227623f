/*
 * Gives the base answer for each query: no value, and no custom properties. The out-parameters are
 * unnamed because no body writes them, so a caller must test the returned value before using its
 * variable.
 */
#include "zel/model/FileProperties.h"

namespace Zel {

FileProperties::~FileProperties() = default;

IsValueSpecifiedEnum FileProperties::Title(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum FileProperties::Author(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum FileProperties::Organization(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum FileProperties::Description(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum FileProperties::OriginalSystem(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum FileProperties::PartNumber(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum FileProperties::Revision(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum FileProperties::Preprocessor(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum FileProperties::CreationDate(Time&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum FileProperties::Authorisation(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum FileProperties::MassUnit(UnitTypeEnum&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum FileProperties::TimeUnit(UnitTypeEnum&) const
{
    return kIsValueSpecified_No;
}

// Goes together with CustomProp: a class that lists properties must override both. With a count of
// 0, a loop over the indices never reaches CustomProp.
uint32_t FileProperties::CustomPropertyCount() const
{
    return 0;
}

// The index is ignored, so even one past the count gets a plain "not specified" here.
IsValueSpecifiedEnum FileProperties::CustomProp(uint32_t, CustomProperty&) const
{
    return kIsValueSpecified_No;
}

}  // namespace Zel
