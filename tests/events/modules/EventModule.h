// A plug-in stand-in, built as a shared object of its own, that makes the
// library's events (and one object-process event class of its own) so that
// the test program casts, clones and logs them across the boundary.
#pragma once

#define ZEL_TEST_MODULE_API __attribute__((visibility("default")))

namespace Zel {
class Event;
}

namespace ZelEventModule {

enum class EventKind {
    kProgress,      // TranslationProgressEvent(40, "faces")
    kException,     // ExceptionEvent of type 0 holding FileException code 1
    kStitch,        // StitchEvent, result 5, object id "part-17"
    kWarning,       // GeneralWarningEvent(7, u"from the module")
    kModuleOwn,     // ModuleProcessEvent, a class of the module derived from ObjectProcessEvent
};

// A heap event made inside the module; the caller owns it.
ZEL_TEST_MODULE_API Zel::Event* MakeEventInModule(EventKind kind);

}  // namespace ZelEventModule
