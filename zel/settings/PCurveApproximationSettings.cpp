/*
 * Builds a one-switch settings class and its editable twin from the shared settings macros, with
 * getter and setter both naming the record member fitPCurvesToSourceTolerance.
 */
#include "zel/settings/PCurveApproximationSettings.h"

#include "zel/settings/internal/PCurveApproximationSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(PCurveApproximationSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditablePCurveApproximationSettings);

ZEL_SETTINGS_ACCESSORS(PCurveApproximationSettings, EditablePCurveApproximationSettings, FitPCurvesToSourceTolerance,
                       SetFitPCurvesToSourceTolerance, fitPCurvesToSourceTolerance)

}  // namespace Zel
