// The process-wide invalid-parameter handler.
#include "zel/platform/InvalidParameterHandler.h"

#include <atomic>

namespace Zel::platform {

namespace {

void DefaultInvalidParameterHandler(const char*) {}

// Set at compile time, so a call made during static initialization already finds a handler. It
// never holds null, because SetInvalidParameterHandler swaps null for the default, and
// InvokeInvalidParameterHandler therefore calls it without a check.
constinit std::atomic<InvalidParameterHandler> g_handler{&DefaultInvalidParameterHandler};

}  // namespace

InvalidParameterHandler SetInvalidParameterHandler(InvalidParameterHandler handler) noexcept
{
    return g_handler.exchange(handler ? handler : &DefaultInvalidParameterHandler);
}

InvalidParameterHandler GetInvalidParameterHandler() noexcept
{
    return g_handler.load();
}

void InvokeInvalidParameterHandler(const char* function) noexcept
{
    g_handler.load()(function);
}

}  // namespace Zel::platform
