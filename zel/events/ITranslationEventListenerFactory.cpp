/*
 * Gives the factory interface its virtual destructor, out of line.
 */
#include "zel/events/ITranslationEventListenerFactory.h"

namespace Zel {

ITranslationEventListenerFactory::~ITranslationEventListenerFactory() = default;

}  // namespace Zel
