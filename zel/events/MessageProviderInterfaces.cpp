// Destructor bodies of the provider interfaces. That of IMessageProvider is
// its key function, so its type information and virtual table live in the
// library and hosts and plug-ins share them.
#include "zel/events/IMessageProvider.h"
#include "zel/events/IStringProvider.h"

namespace Zel {

IMessageProvider::~IMessageProvider() = default;

IStringProvider::~IStringProvider() = default;

}  // namespace Zel
