/*
 * Defines the evaluation settings pair; the getter is declared without const, hence the NONCONST
 * accessor macro.
 */
#include "zel/settings/BooleanTreeEvaluationSettings.h"

#include "zel/settings/internal/BooleanTreeEvaluationSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(BooleanTreeEvaluationSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableBooleanTreeEvaluationSettings);

// Both constructors take the base type, so an editable copy can start from read-only settings.
ZEL_DEFINE_SETTINGS_COPY_FROM_POINTER(BooleanTreeEvaluationSettings, EditableBooleanTreeEvaluationSettings)

ZEL_SETTINGS_ACCESSORS_NONCONST(BooleanTreeEvaluationSettings, EditableBooleanTreeEvaluationSettings,
                                BooleanTreeEvaluationOption, SetBooleanTreeEvaluationOption, option)

}  // namespace Zel
