// How the Boolean trees of a source are evaluated: into their resulting
// bodies alone (the default), or into the results with the tree kept.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

enum BooleanTreeEvaluationOptionsEnum : int32_t {
    BooleanTreeEvaluationOptionsEnum_Evaluated = 0,
    BooleanTreeEvaluationOptionsEnum_EvaluatedAndRetained = 1,
};

struct BooleanTreeEvaluationSettingsImpl;

class ZEL_API BooleanTreeEvaluationSettings {
public:
    virtual ~BooleanTreeEvaluationSettings();

    BooleanTreeEvaluationOptionsEnum BooleanTreeEvaluationOption();

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(BooleanTreeEvaluationSettings);
    // A copy of *other; throws GeneralException when other is null.
    explicit BooleanTreeEvaluationSettings(const BooleanTreeEvaluationSettings* other);

private:
    ZEL_SETTINGS_RECORD_MEMBER(BooleanTreeEvaluationSettingsImpl, EditableBooleanTreeEvaluationSettings);
};

class ZEL_API EditableBooleanTreeEvaluationSettings : public BooleanTreeEvaluationSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditableBooleanTreeEvaluationSettings);
    // A copy of *other; throws GeneralException when other is null.
    explicit EditableBooleanTreeEvaluationSettings(const BooleanTreeEvaluationSettings* other);
    ~EditableBooleanTreeEvaluationSettings() override;

    void SetBooleanTreeEvaluationOption(BooleanTreeEvaluationOptionsEnum value);
};

}  // namespace Zel
