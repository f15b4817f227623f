// Any object double whose destructor records its address, so that a test can
// tell which objects were deleted, in which order and how often:
//
//   DeletionLog::Clear();
//   auto* body = new Logged<BrepDouble>("body-1");
//   delete body;
//   DeletionLog::Entries();                    // {body}, as an IObject*
//
// Logged fits MakeOneDoublePerKindAs<Logged>. The log is one per process;
// tests that use it run on one thread and clear it first.
#pragma once

#include <algorithm>
#include <vector>

#include "zel/model/IObject.h"

namespace Zel::test {

class DeletionLog {
public:
    static std::vector<const IObject*>& Entries()
    {
        static std::vector<const IObject*> entries;
        return entries;
    }
    static void Clear() { Entries().clear(); }
    static long Count(const IObject* object)
    {
        return std::count(Entries().begin(), Entries().end(), object);
    }
};

template <class Double>
class Logged : public Double {
public:
    using Double::Double;
    ~Logged() override { DeletionLog::Entries().push_back(this); }
};

}  // namespace Zel::test
