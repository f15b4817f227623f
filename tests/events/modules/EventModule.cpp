// A plug-in stand-in that makes library events on its side of the boundary.
#include "EventModule.h"

#include "zel/events/Events.h"
#include "zel/events/FileException.h"

namespace ZelEventModule {

namespace {

// A plug-in's own object-process event: it adds nothing and keeps the
// base's Clone.
class ModuleProcessEvent : public Zel::ObjectProcessEvent {};

}  // namespace

Zel::Event* MakeEventInModule(EventKind kind)
{
    switch (kind) {
    case EventKind::kProgress:
        return new Zel::TranslationProgressEvent(40, "faces");
    case EventKind::kException: {
        Zel::FileException error;
        error.SetErrorCode(Zel::FileException::kFileError_FileNotFound);
        return new Zel::ExceptionEvent(Zel::ExceptionEvent::kEventType_FileError, error);
    }
    case EventKind::kStitch: {
        auto* event = new Zel::StitchEvent;
        event->SetObjectId("part-17");
        event->SetStitchResult(Zel::StitchEvent::kStitchResult_Error5);
        return event;
    }
    case EventKind::kWarning:
        return new Zel::GeneralWarningEvent(static_cast<Zel::ComponentRoleEnum>(7), u"from the module");
    case EventKind::kModuleOwn: {
        auto* event = new ModuleProcessEvent;
        event->SetObjectId("own-1");
        return event;
    }
    }
    return nullptr;
}

}  // namespace ZelEventModule
