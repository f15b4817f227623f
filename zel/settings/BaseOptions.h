// The common polymorphic base of option objects (the filter options among
// them): it holds no data, and code that keeps options of several kinds keeps
// them as BaseOptions and finds their kind by dynamic_cast.
//
//   class TessellationOptions : public BaseOptions { ... };
//   std::unique_ptr<BaseOptions> options = std::make_unique<TessellationOptions>();
//
// Its destructor is pure, so it is only ever the base of a derived class;
// the destructor still has a body, which every derived destructor runs.
#pragma once

#include "zel/core/Export.h"

namespace Zel {

class ZEL_API BaseOptions {
public:
    BaseOptions() = default;
    BaseOptions(const BaseOptions&) = default;
    BaseOptions(BaseOptions&&) = default;
    BaseOptions& operator=(const BaseOptions&) = default;
    BaseOptions& operator=(BaseOptions&&) = default;

    virtual ~BaseOptions() = 0;
};

}  // namespace Zel
