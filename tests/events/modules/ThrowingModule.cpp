// A plug-in stand-in that throws library exceptions across its boundary.
#include "ThrowingModule.h"

#include "zel/events/Exceptions.h"

namespace ZelTestModule {

namespace {

// A plug-in's own exception class. Exception has no key function, so its
// type information is emitted in this module too; catching this class as
// Exception& in the test program shows the two are one type.
class ModuleException : public Zel::Exception {
public:
    Zel::Exception* Clone() const override { return new ModuleException(*this); }
    Zel::UTF16String Message(Zel::IMessageProvider*) const override { return u"module's own"; }
};

[[noreturn]] void Throw(Kind kind)
{
    switch (kind) {
    case Kind::kGeneral: {
        Zel::GeneralException e("thrown by the module");
        e.SetReporter(static_cast<Zel::ComponentRoleEnum>(42));
        throw e;
    }
    case Kind::kFile: {
        Zel::FileException e;
        e.SetErrorCode(Zel::FileException::kFileError_FileNotFound);
        e.SetFileName(u"model.dat");
        throw e;
    }
    case Kind::kOutOfMemory:
        throw Zel::OutOfMemoryException(Zel::TranslationFailedException::kLocation_Consumer);
    case Kind::kOnDemandInstallQuay:
        throw Zel::OnDemandInstallQuayException(9, u"quay offline");
    case Kind::kCancellation:
        throw Zel::CancellationException();
    case Kind::kModuleOwn:
        throw ModuleException();
    }
    throw Zel::GeneralException("unknown kind");
}

}  // namespace

void ThrowFromModule(Kind kind)
{
    Throw(kind);
}

Zel::Exception* CloneInModule(Kind kind)
{
    try {
        Throw(kind);
    } catch (const Zel::Exception& e) {
        return e.Clone();
    }
}

}  // namespace ZelTestModule
