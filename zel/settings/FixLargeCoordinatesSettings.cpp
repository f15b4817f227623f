/*
 * Stores two offsets, each with its own unit, and answers queries for both through one helper,
 * AnswerOffset. The setters store whatever they are given; the test for a zero offset happens only
 * when a value is queried. Storing a zero vector therefore withdraws an earlier offset.
 */
#include "zel/settings/FixLargeCoordinatesSettings.h"

#include "zel/settings/internal/FixLargeCoordinatesSettingsImpl.h"

namespace Zel {
namespace {

// Offsets this close to zero are rounding left over from a computation, not a
// displacement anyone meant.
constexpr double kZeroOffsetTolerance = 1e-13;

IsValueSpecifiedEnum AnswerOffset(const Vector& stored, UnitTypeEnum storedUnit, Vector& offset, UnitTypeEnum& unit)
{
    // The tolerance applies to the bare numbers, before the unit is looked at: (0, 1e-14, 0)
    // answers No in metres and in any other unit.
    if (stored.IsZero(kZeroOffsetTolerance)) {
        return kIsValueSpecified_No;
    }
    offset = stored;
    unit = storedUnit;
    return kIsValueSpecified_Yes;
}

}  // namespace

ZEL_DEFINE_SETTINGS_VALUE(FixLargeCoordinatesSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableFixLargeCoordinatesSettings);

ZEL_DEFINE_SETTINGS_COPY_FROM_POINTER(FixLargeCoordinatesSettings, EditableFixLargeCoordinatesSettings)

ZEL_SETTINGS_ACCESSORS_NONCONST(FixLargeCoordinatesSettings, EditableFixLargeCoordinatesSettings, FixType, SetFixType,
                                fixType)

IsValueSpecifiedEnum FixLargeCoordinatesSettings::SuggestedOffset(Vector& offset, UnitTypeEnum& unit)
{
    return AnswerOffset(m_d->suggestedOffset, m_d->suggestedOffsetUnit, offset, unit);
}

IsValueSpecifiedEnum EditableFixLargeCoordinatesSettings::AppliedOffset(Vector& offset, UnitTypeEnum& unit) const
{
    return AnswerOffset(m_d->appliedOffset, m_d->appliedOffsetUnit, offset, unit);
}

void EditableFixLargeCoordinatesSettings::SetSuggestedOffset(const Vector& offset, UnitTypeEnum unit)
{
    m_d->suggestedOffset = offset;
    m_d->suggestedOffsetUnit = unit;
}

// Private in this class but public in the mix-in, so callers reach it by virtual dispatch through
// a mix-in pointer or reference.
void EditableFixLargeCoordinatesSettings::SetAppliedOffset(const Vector& offset, UnitTypeEnum unit)
{
    m_d->appliedOffset = offset;
    m_d->appliedOffsetUnit = unit;
}

}  // namespace Zel
