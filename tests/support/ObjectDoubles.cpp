/*
 * Gives callers a non-template function that builds the per-kind list from unwrapped doubles.
 */
#include "tests/support/ObjectDoubles.h"

namespace Zel::test {

std::vector<KindDouble> MakeOneDoublePerKind()
{
    return MakeOneDoublePerKindAs<PlainDouble>();
}

}  // namespace Zel::test
