// A plug-in stand-in, built as a shared object of its own: it throws the
// library's exceptions (and one class of its own derived from Exception) so
// that the test program catches them across a shared-object boundary.
#pragma once

#define ZEL_TEST_MODULE_API __attribute__((visibility("default")))

namespace Zel {
class Exception;
}

namespace ZelTestModule {

// Which exception ThrowFromModule throws.
enum class Kind {
    kGeneral,            // GeneralException("thrown by the module"), reporter 42
    kFile,               // FileException code 1, file name u"model.dat"
    kOutOfMemory,        // OutOfMemoryException(location 2)
    kOnDemandInstallQuay,// OnDemandInstallQuayException(9, u"quay offline")
    kCancellation,       // CancellationException
    kModuleOwn,          // ModuleException, a class of the module, derived from Exception
};

ZEL_TEST_MODULE_API void ThrowFromModule(Kind kind);

// A heap clone made inside the module, of an exception made there; the
// caller owns it.
ZEL_TEST_MODULE_API Zel::Exception* CloneInModule(Kind kind);

}  // namespace ZelTestModule
