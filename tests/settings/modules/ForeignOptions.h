// Options and mix-in objects of a plug-in stand-in, built as a shared object
// of its own, so that casts and deletion across shared objects are exercised.
#pragma once

#include <typeinfo>

#define ZEL_TEST_MODULE_API __attribute__((visibility("default")))

namespace Zel {
class BaseOptions;
class FaceDataIgnoreLoopReversedFlagMixIn;
}  // namespace Zel

namespace ZelTestModule {

// Options of the module's own class; sets *destroyed when destroyed. Deleted
// through BaseOptions.
ZEL_TEST_MODULE_API Zel::BaseOptions* MakeOptionsInModule(bool* destroyed);
// Whether the module's dynamic_cast finds its own options class in `options`.
ZEL_TEST_MODULE_API bool IsModuleOptions(const Zel::BaseOptions* options);
ZEL_TEST_MODULE_API const std::type_info& BaseOptionsTypeInModule();

// Face data of the module's own class that implements the mix-in without
// overriding it, seen as the mix-in; deleted through it.
ZEL_TEST_MODULE_API Zel::FaceDataIgnoreLoopReversedFlagMixIn* MakeFaceDataInModule();

}  // namespace ZelTestModule
