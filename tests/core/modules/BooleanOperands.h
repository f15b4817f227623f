// A plug-in stand-in, built as a shared object of its own: it defines object
// classes that mix IBooleanOperand into an object kind, and makes typed ids
// of objects made elsewhere, so that the cross-cast behind BooleanOperandId
// is shown to work across the library boundary in both directions.
#pragma once

#define ZEL_TEST_MODULE_API __attribute__((visibility("default")))

namespace Zel {
class IObject;
class UTF8String;
}  // namespace Zel

namespace ZelTestModule {

// A body of the module's own class that is also a boolean operand, id
// "module-operand"; released with DestroyOperandInModule.
ZEL_TEST_MODULE_API Zel::IObject* MakeOperandBodyInModule();
// A body of the module's own class that is not an operand, id "module-body".
ZEL_TEST_MODULE_API Zel::IObject* MakePlainBodyInModule();
ZEL_TEST_MODULE_API void DestroyOperandInModule(Zel::IObject* object);

// BooleanOperandId::Create called from the module; false when it throws.
ZEL_TEST_MODULE_API bool CreateBooleanOperandIdInModule(Zel::IObject* object, Zel::UTF8String& id);

}  // namespace ZelTestModule
