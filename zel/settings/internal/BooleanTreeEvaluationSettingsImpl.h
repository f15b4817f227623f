// The record of BooleanTreeEvaluationSettings: its fields in declaration
// order with their defaults (name, type, default, "was set" marker).
#pragma once

#include "zel/settings/BooleanTreeEvaluationSettings.h"

// clang-format off
#define ZEL_BOOLEAN_TREE_EVALUATION_SETTINGS_FIELDS(X)                                 \
    X(option, BooleanTreeEvaluationOptionsEnum, BooleanTreeEvaluationOptionsEnum_Evaluated, NoMarker)
// clang-format on

namespace Zel {

ZEL_SETTINGS_RECORD(BooleanTreeEvaluationSettingsImpl, ZEL_BOOLEAN_TREE_EVALUATION_SETTINGS_FIELDS);

}  // namespace Zel
