// Events made in another shared object (a plug-in stand-in) keep their class
// here: dynamic_cast, typeid, Clone and the event-log name see one type, not
// a copy per module.
#include <memory>

#include <gtest/gtest.h>

#include "tests/events/EventTestSupport.h"
#include "tests/events/modules/EventModule.h"
#include "zel/events/Events.h"
#include "zel/events/FileException.h"

namespace Zel::test {
namespace {

using ZelEventModule::EventKind;
using ZelEventModule::MakeEventInModule;

// Builds events inside another module and examines them here, where casts and typeid must agree
// with this module's own classes. Made wraps the raw pointer from MakeEventInModule in a
// unique_ptr, so the caller owns the event and it is deleted on this side through its Event base.
// The tests then check casts, clones and event-log names, and finally a process event class that
// belongs to the module itself.
std::unique_ptr<Event> Made(EventKind kind)
{
    return std::unique_ptr<Event>(MakeEventInModule(kind));
}

TEST(CrossModuleEvents, CastToTheirOwnClass)
{
    const auto progress = Made(EventKind::kProgress);
    const auto* asProgress = dynamic_cast<const TranslationProgressEvent*>(progress.get());
    ASSERT_NE(asProgress, nullptr);
    EXPECT_EQ(asProgress->Percentage(), 40);

    const auto exception = Made(EventKind::kException);
    const auto* asException = dynamic_cast<const ExceptionEvent*>(exception.get());
    ASSERT_NE(asException, nullptr);
    // The exception inside the event was made in the module too, so its class has to be recognised
    // separately from that of the event around it.
    const auto* file = dynamic_cast<const FileException*>(asException->ExceptionObject());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->ErrorCode(), FileException::kFileError_FileNotFound);

    // A listener tells object-process events apart by their run-time class.
    const auto stitch = Made(EventKind::kStitch);
    const auto* asProcess = dynamic_cast<const ObjectProcessEvent*>(stitch.get());
    ASSERT_NE(asProcess, nullptr);
    EXPECT_EQ(U8(asProcess->ObjectId()), "part-17");
    EXPECT_NE(dynamic_cast<const StitchEvent*>(asProcess), nullptr);
    // A stitch event and a general warning are siblings under ObjectProcessEvent, so this cast
    // must give null rather than a wrong match.
    EXPECT_EQ(dynamic_cast<const GeneralWarningEvent*>(asProcess), nullptr);
    EXPECT_EQ(stitch->EventSeverity(), Event::kEventSeverity_Error);
}

TEST(CrossModuleEvents, ClonesAndLogsKeepTheClass)
{
    const struct {
        EventKind kind;
        const std::type_info& type;
        const char16_t* logName;
    } cases[] = {
        {EventKind::kProgress, typeid(TranslationProgressEvent), u"class Zel::TranslationProgressEvent"},
        {EventKind::kException, typeid(ExceptionEvent), u"class Zel::ExceptionEvent"},
        {EventKind::kStitch, typeid(StitchEvent), u"class Zel::StitchEvent"},
        {EventKind::kWarning, typeid(GeneralWarningEvent), u"class Zel::GeneralWarningEvent"},
    };
    for (const auto& c : cases) {
        const auto event = Made(c.kind);
        // The exact run-time class is compared, which a dynamic_cast alone would not prove, since
        // it also accepts subclasses.
        EXPECT_EQ(TypeOf(*event), c.type) << U8(UTF8String(UTF16String(c.logName)));
        const std::unique_ptr<Event> clone(event->Clone());
        EXPECT_EQ(TypeOf(*clone), c.type) << U8(UTF8String(UTF16String(c.logName)));

        NameValuePairSetW pairs;
        // No provider is given, yet the pair is still added, under the name of the run-time class.
        EXPECT_EQ(event->EventLog(pairs, nullptr), kIsValueSpecified_Yes);
        EXPECT_EQ(PairAt(pairs, 0).name, c.logName);
    }
    EXPECT_EQ(U16(Made(EventKind::kWarning)->Message(nullptr)), u"from the module");
}

TEST(CrossModuleEvents, AModulesOwnProcessEventClonesAsTheBase)
{
    const auto own = Made(EventKind::kModuleOwn);
    ASSERT_NE(dynamic_cast<const ObjectProcessEvent*>(own.get()), nullptr);
    const std::unique_ptr<Event> clone(own->Clone());
    // The module's class is lost in the copy, but the object id held by the base survives.
    EXPECT_EQ(TypeOf(*clone), typeid(ObjectProcessEvent));
    EXPECT_EQ(U8(dynamic_cast<const ObjectProcessEvent&>(*clone).ObjectId()), "own-1");
}

}  // namespace
}  // namespace Zel::test
