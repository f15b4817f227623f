#include "zel/settings/BooleanTreeEvaluationSettings.h"

#include "zel/settings/BooleanTreeEvaluationSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(BooleanTreeEvaluationSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableBooleanTreeEvaluationSettings);

BooleanTreeEvaluationSettings::BooleanTreeEvaluationSettings(const BooleanTreeEvaluationSettings* other)
    : m_d(internal::SettingsSource(other).m_d)
{
}

EditableBooleanTreeEvaluationSettings::EditableBooleanTreeEvaluationSettings(
    const BooleanTreeEvaluationSettings* other)
    : BooleanTreeEvaluationSettings(other)
{
}

ZEL_SETTINGS_ACCESSORS_NONCONST(BooleanTreeEvaluationSettings, EditableBooleanTreeEvaluationSettings,
                                BooleanTreeEvaluationOption, SetBooleanTreeEvaluationOption, option)

}  // namespace Zel
