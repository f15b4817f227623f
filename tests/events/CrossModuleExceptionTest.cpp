// Exceptions thrown in another shared object (a plug-in stand-in) are caught
// here by their own class and as Exception&, and keep their class through
// Clone and dynamic_cast: the type information is shared, not duplicated.
#include <memory>

#include <gtest/gtest.h>

#include "tests/events/ExceptionTestCases.h"
#include "tests/events/modules/ThrowingModule.h"
#include "tests/support/RecordingMessageProvider.h"

namespace Zel::test {
namespace {

using ZelTestModule::Kind;

// Calls a module that throws or clones exceptions and checks that handlers and casts on this side
// recognise them. ThrowFromModule is tried first with handlers for the exact class or its base,
// then with a single Exception handler over a table, where typeid and the recorded provider call
// show which class arrived. CloneInModule returns a pointer that the tests own. An exception of an
// unexpected class passes the handlers by and fails the test.
TEST(CrossModuleExceptions, CaughtByTheirOwnClass)
{
    try {
        ZelTestModule::ThrowFromModule(Kind::kGeneral);
        // Reached only when the call returns normally; without it a module that throws nothing
        // would let the test pass.
        FAIL() << "nothing thrown";
    } catch (const GeneralException& e) {
        EXPECT_EQ(U8(e.ErrorStringDump()), "thrown by the module");
        EXPECT_EQ(e.Reporter(), 42);
    }

    try {
        ZelTestModule::ThrowFromModule(Kind::kFile);
        FAIL() << "nothing thrown";
    } catch (const FileException& e) {
        EXPECT_EQ(e.ErrorCode(), FileException::kFileError_FileNotFound);
        EXPECT_EQ(U16(e.FileName()), u"model.dat");
    }

    // A subclass is caught by a handler for its base.
    try {
        ZelTestModule::ThrowFromModule(Kind::kOutOfMemory);
        FAIL() << "nothing thrown";
    } catch (const TranslationFailedException& e) {
        // The handler takes a reference, so nothing is sliced and typeid still sees
        // OutOfMemoryException.
        EXPECT_EQ(typeid(e), typeid(OutOfMemoryException));
        EXPECT_EQ(e.FailedLocation(), TranslationFailedException::kLocation_Consumer);
    }

    // EXPECT_THROW also accepts subclasses of the named class; the exact classes are compared in
    // the table test that follows.
    EXPECT_THROW(ZelTestModule::ThrowFromModule(Kind::kOnDemandInstallQuay), OnDemandInstallQuayException);
    EXPECT_THROW(ZelTestModule::ThrowFromModule(Kind::kCancellation), CancellationException);
}

TEST(CrossModuleExceptions, CaughtAsTheBaseWithVirtualDispatch)
{
    struct Expected {
        Kind kind;
        const std::type_info& type;
        const char* overload;   // null: Message does not ask the provider
    };
    const Expected cases[] = {
        {Kind::kGeneral, typeid(GeneralException), "GeneralException"},
        {Kind::kFile, typeid(FileException), "FileException"},
        {Kind::kOutOfMemory, typeid(OutOfMemoryException), "OutOfMemoryException"},
        {Kind::kOnDemandInstallQuay, typeid(OnDemandInstallQuayException), nullptr},
        {Kind::kCancellation, typeid(CancellationException), nullptr},
    };
    for (const Expected& c : cases) {
        // A new provider for each case keeps the call count at one or none, whatever earlier cases
        // asked.
        RecordingMessageProvider provider;
        try {
            ZelTestModule::ThrowFromModule(c.kind);
            // Records the failure without leaving the test, unlike FAIL, so the remaining cases
            // still run.
            ADD_FAILURE() << "nothing thrown";
        } catch (const Exception& e) {
            EXPECT_EQ(typeid(e), c.type) << c.type.name();
            // The text is not needed here; the call is made for what it leaves in the provider.
            // Reaching the right overload proves that the virtual call works on an object made by
            // the module.
            e.Message(&provider);
        }
        if (c.overload) {
            ASSERT_EQ(provider.Calls().size(), 1u) << c.type.name();
            EXPECT_EQ(provider.Calls()[0].overload, c.overload);
        } else {
            EXPECT_TRUE(provider.Calls().empty()) << c.type.name();
        }
    }
}

TEST(CrossModuleExceptions, PluginOwnClassIsCaughtAsException)
{
    try {
        ZelTestModule::ThrowFromModule(Kind::kModuleOwn);
        FAIL() << "nothing thrown";
    } catch (const Exception& e) {
        EXPECT_EQ(U16(e.Message(nullptr)), u"module's own");
        std::unique_ptr<Exception> clone(e.Clone());
        // The module's class is not known here by name, so the clone is compared with the original
        // instead.
        EXPECT_EQ(typeid(*clone), typeid(e));
    }
}

TEST(CrossModuleExceptions, ClonesMadeInTheModuleCastHere)
{
    std::unique_ptr<Exception> general(ZelTestModule::CloneInModule(Kind::kGeneral));
    auto* typed = dynamic_cast<GeneralException*>(general.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(U8(typed->ErrorStringDump()), "thrown by the module");
    // The cast to an unrelated exception class must fail, or the successful cast before it would
    // prove little.
    EXPECT_EQ(dynamic_cast<FileException*>(general.get()), nullptr);

    std::unique_ptr<Exception> oom(ZelTestModule::CloneInModule(Kind::kOutOfMemory));
    EXPECT_NE(dynamic_cast<OutOfMemoryException*>(oom.get()), nullptr);
    EXPECT_NE(dynamic_cast<TranslationFailedException*>(oom.get()), nullptr);

    // The on-demand-install subclasses clone into their base class.
    std::unique_ptr<Exception> quay(ZelTestModule::CloneInModule(Kind::kOnDemandInstallQuay));
    // Quay is the class that was thrown by its own name earlier; after Clone only the base
    // remains, with the code and message intact.
    EXPECT_EQ(dynamic_cast<OnDemandInstallQuayException*>(quay.get()), nullptr);
    auto* odi = dynamic_cast<OnDemandInstallException*>(quay.get());
    ASSERT_NE(odi, nullptr);
    EXPECT_EQ(odi->ErrorCode(), 9);
    EXPECT_EQ(U16(odi->Message(nullptr)), u"quay offline");
}

}  // namespace
}  // namespace Zel::test
