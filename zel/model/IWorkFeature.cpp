/*
 * Defines only the destructor; Origin is left to the derived kinds.
 */
#include "zel/model/IWorkFeature.h"

namespace Zel {

IWorkFeature::~IWorkFeature() = default;

}  // namespace Zel
