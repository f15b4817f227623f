// The owning pointer for records that end only through their own Destroy()
// (their destructors are protected): polygons and loops, the AEC actor
// records, the project history context. Internal to the library; not
// exported.
//
//   internal::DestroyPtr<const PersonData> person(EditablePersonData::Create());
//   // person->Destroy() runs when the pointer goes
//
// Not for callers: installed only because a public header includes it.
#pragma once

#include <memory>

namespace Zel::internal {

struct Destroyer {
    template <class Record>
    void operator()(Record* record) const
    {
        record->Destroy();
    }
};

template <class Record>
using DestroyPtr = std::unique_ptr<Record, Destroyer>;

}  // namespace Zel::internal
