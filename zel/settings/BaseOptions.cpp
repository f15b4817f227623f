#include "zel/settings/BaseOptions.h"

namespace Zel {

// A pure destructor is never a key function, so BaseOptions' type
// information is emitted wherever it is needed; it is exported by name, so
// objects of every shared object still agree on it.
BaseOptions::~BaseOptions() {}

}  // namespace Zel
