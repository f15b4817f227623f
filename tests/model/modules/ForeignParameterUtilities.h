// Parameter utilities of a plug-in stand-in, built as a shared
// object of its own: the library's forwarders must find the mix-ins on
// classes whose type information lives here, not in the library.
#pragma once

#define ZEL_TEST_MODULE_API __attribute__((visibility("default")))

namespace Zel {
class EditableParameterUtility;
class IParameterUtility;
}  // namespace Zel

namespace ZelTestModule {

// A utility that derives from ParameterUtilityQueryDescriptionMixIn: it
// describes every parameter as u"module: " + the parameter id and answers 1.
// Sets *destroyed when it is destroyed. Freed with Destroy().
ZEL_TEST_MODULE_API Zel::IParameterUtility* MakeDescribingUtilityInModule(bool* destroyed);

// An editable utility that derives from ParameterUtilityParameterGroupMixIn
// and keeps the groups it is given; a parameter without one is not specified.
ZEL_TEST_MODULE_API Zel::EditableParameterUtility* MakeGroupingUtilityInModule(bool* destroyed);

// An editable utility with neither mix-in.
ZEL_TEST_MODULE_API Zel::EditableParameterUtility* MakePlainUtilityInModule(bool* destroyed);

}  // namespace ZelTestModule
