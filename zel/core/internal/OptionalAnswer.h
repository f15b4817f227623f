// How the value classes answer their optional queries from what they store:
// an std::optional answers 1 and writes the value only when it holds one; a
// text counts as not specified while it is empty. Otherwise the out-parameter
// is left as the caller passed it. Internal to the library; not exported.
//
//   IsValueSpecifiedEnum Style::Shininess(double& shininess) const {
//       return internal::Answer(m_d->shininess, shininess);
//   }
#pragma once

#include <optional>

#include "zel/core/IsValueSpecifiedEnum.h"

namespace Zel::internal {

template <class Value>
IsValueSpecifiedEnum Answer(const std::optional<Value>& stored, Value& out)
{
    if (!stored) {
        return kIsValueSpecified_No;
    }
    out = *stored;
    return kIsValueSpecified_Yes;
}

template <class Text>
IsValueSpecifiedEnum AnswerText(const Text& stored, Text& out)
{
    if (stored.IsEmpty()) {
        return kIsValueSpecified_No;
    }
    out = stored;
    return kIsValueSpecified_Yes;
}

}  // namespace Zel::internal
