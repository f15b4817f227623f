// The run-time name of a class in the type-information form the library
// reports: "class " followed by the class name qualified by its namespaces,
// e.g. "class Zel::TranslationStartEvent". DemangleUtil::DemangledClassName
// turns such a name back into the plain qualified name.
//
//   internal::RunTimeClassName(typeid(*event));   // the most derived class
//
// For use inside the library and its tests; not part of the exported
// interface (it is header-only so that each module builds its own copy).
#pragma once

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "zel/core/UTFString.h"

namespace Zel::internal {

// `type` must be a class type. When the name cannot be demangled (an
// allocation failure), the compiler's own name stands in for it.
inline UTF8String RunTimeClassName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    UTF8String name("class ");
    name += (status == 0 && demangled != nullptr) ? demangled.get() : type.name();
    return name;
}

}  // namespace Zel::internal
