// The vocabulary shared by the lexical path functions and the file utilities:
// paths arrive from Windows files too, so both separators count and a drive
// is one ASCII letter followed by ':'. Internal to the library.
#pragma once

namespace Zel::internal {

template <class Unit>
constexpr bool IsPathSeparator(Unit c)
{
    return c == Unit('/') || c == Unit('\\');
}

template <class Unit>
constexpr bool IsDriveLetter(Unit c)
{
    return (c >= Unit('a') && c <= Unit('z')) || (c >= Unit('A') && c <= Unit('Z'));
}

}  // namespace Zel::internal
