// A plug-in stand-in, built as a shared object of its own: it makes objects
// of its own classes derived from the object kinds, and casts objects made by
// the test program, so that type information is shown to be shared.
#pragma once

#include <typeinfo>
#include <vector>

#include "tests/support/ObjectDoubles.h"

#define ZEL_TEST_MODULE_API __attribute__((visibility("default")))

namespace ZelTestModule {

// A body of the module's own class (derived from IPSBrep), id "module-body";
// released with DestroyInModule.
ZEL_TEST_MODULE_API Zel::IObject* MakeBodyInModule();
ZEL_TEST_MODULE_API void DestroyInModule(Zel::IObject* object);

// One object of each of the 31 kinds, in ObjectVisitor order, each of a
// class of the module's own derived from the kind's test double.
ZEL_TEST_MODULE_API std::vector<Zel::test::KindDouble> MakeOneOfEachKindInModule();

// Whether the module's dynamic_cast finds an IWorkPlane in the object.
ZEL_TEST_MODULE_API bool IsWorkPlaneInModule(Zel::IObject* object);

// An AEC render style of the module's own class with the curve-style mix-in,
// curve colour (10, 20, 30) and name "Module curve"; released with
// DestroyInModule.
ZEL_TEST_MODULE_API Zel::IRenderStyle* MakeCurveStyledRenderStyleInModule();

// The module's casts of a style made elsewhere: whether it carries the
// curve-style mix-in, and its curve-style name read through IAECRenderStyle
// (empty when it is not an AEC style).
ZEL_TEST_MODULE_API bool HasCurveStyleInModule(const Zel::IRenderStyle* style);
ZEL_TEST_MODULE_API Zel::UTF16String CurveStyleNameInModule(const Zel::IRenderStyle* style);

// typeid(Zel::IBrep) as the module sees it.
ZEL_TEST_MODULE_API const std::type_info& BrepTypeInModule();

}  // namespace ZelTestModule
