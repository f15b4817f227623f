/*
 * Gives the interface's virtual destructor its one out-of-line definition.
 */
#include "zel/events/EventManager.h"

namespace Zel {

EventManager::~EventManager() = default;

}  // namespace Zel
