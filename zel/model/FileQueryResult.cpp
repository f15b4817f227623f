/*
 * Answers each query with "not specified" and writes no out-parameter, so a caller's bool keeps
 * its earlier value and means nothing until the answer is checked.
 */
#include "zel/model/FileQueryResult.h"

namespace Zel {

FileQueryResult::~FileQueryResult() = default;

IsValueSpecifiedEnum FileQueryResult::IsValidFile(bool&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum FileQueryResult::IsAssembly(bool&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum FileQueryResult::FileVersion(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum FileQueryResult::FutureFileVersion(bool&, UTF16String&) const
{
    return kIsValueSpecified_No;
}

}  // namespace Zel
