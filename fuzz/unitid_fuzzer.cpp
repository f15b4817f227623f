// Feeds arbitrary text to the unit-type identifier reader. It must answer a
// unit or no unit without throwing; a unit it answers must write an
// identifier that reads back as the same unit and agrees with the input up
// to the first hyphen.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "zel/geometry/UnitUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Zel::UTF8String text(reinterpret_cast<const char*>(data), size);
    const Zel::UnitTypeEnum unit = Zel::UnitUtil::QuillonUnitTypeIdToUnitType(text);
    if (unit == Zel::kUnitType_Null)
        return 0;
    const Zel::UTF8String id = Zel::UnitUtil::UnitTypeToQuillonUnitTypeId(unit);
    fuzz::Check(!id.IsEmpty() && Zel::UnitUtil::QuillonUnitTypeIdToUnitType(id) == unit);
    const std::string_view in(text.Value(), text.Length());
    const std::string_view out(id.Value(), id.Length());
    fuzz::Check(in.substr(0, in.find('-')) == out.substr(0, out.find('-')));
    return 0;
}
