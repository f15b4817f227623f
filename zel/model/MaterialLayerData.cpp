/*
 * Copies a layer by asking the source each question once, in the constructor, and answers later
 * queries from the stored record alone. Optional values pass through Specified on the way in and
 * Answer on the way out. Texts skip Specified, so whether they count as specified is settled only
 * when AnswerText reads them back.
 */
#include "zel/model/MaterialLayerData.h"

#include <optional>

#include "zel/core/internal/OptionalAnswer.h"
#include "zel/geometry/UnitVector.h"

namespace Zel {

struct MaterialLayerData::Record {
    UTF16String name;
    // No flag keeps the source's answer code for a text, so the string itself is all that
    // AnswerText gets to judge by.
    UTF16String description;
    UTF8String materialId;
    double thickness = 0.0;
    std::optional<UnitVector> offsetDir;
    // Empty differs from zero: a source answering 1 with 0.0 leaves a stored 0.0, while one
    // answering 0 leaves this empty even if it wrote 2.5.
    std::optional<double> startOffset;
    std::optional<double> endOffset;
    UnitTypeEnum thicknessUnit = kUnitType_Null;
    std::optional<bool> ventilated;
    std::optional<uint64_t> priority;
    UTF16String category;
};

namespace {

// Asks an optional query of the source and keeps the value only when the
// source answered 1.
template <class Value>
std::optional<Value> Specified(const IMaterialLayerData& source,
                               IsValueSpecifiedEnum (IMaterialLayerData::*query)(Value&) const)
{
    // Value-initialised, so a source that answers 1 without writing its argument yields 0 or false
    // for numbers and flags, not an indeterminate value.
    Value value{};
    if ((source.*query)(value) != kIsValueSpecified_Yes) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

using internal::Answer;
using internal::AnswerText;

MaterialLayerData::MaterialLayerData(const IMaterialLayerData* source)
{
    // The record then keeps its member defaults, so the plain thickness and unit need their
    // initialisers.
    if (source == nullptr) {
        return;
    }
    Record& d = *m_d;
    // The order of the questions is part of the contract: a producer's
    // source may answer from state that its earlier answers set up. The
    // texts are written straight into the record whatever the answer code.
    d.name = source->Name();
    source->Description(d.description);
    source->Material(d.materialId);
    // Stored as given, without conversion; the number has meaning only together with
    // thicknessUnit.
    d.thickness = source->LayerThickness();
    d.thicknessUnit = source->LayerThicknessLengthUnit();
    // The call through a member pointer still dispatches virtually, so the source's own override
    // answers.
    d.offsetDir = Specified(*source, &IMaterialLayerData::OffsetDir);
    d.startOffset = Specified(*source, &IMaterialLayerData::StartOffset);
    d.endOffset = Specified(*source, &IMaterialLayerData::EndOffset);
    d.ventilated = Specified(*source, &IMaterialLayerData::IsVentilated);
    d.priority = Specified(*source, &IMaterialLayerData::Priority);
    source->Category(d.category);
}

MaterialLayerData::~MaterialLayerData() = default;

UTF16String MaterialLayerData::Name() const
{
    return m_d->name;
}

IsValueSpecifiedEnum MaterialLayerData::Description(UTF16String& description) const
{
    return AnswerText(m_d->description, description);
}

IsValueSpecifiedEnum MaterialLayerData::Material(UTF8String& materialId) const
{
    return AnswerText(m_d->materialId, materialId);
}

double MaterialLayerData::LayerThickness() const
{
    return m_d->thickness;
}

IsValueSpecifiedEnum MaterialLayerData::OffsetDir(UnitVector& direction) const
{
    return Answer(m_d->offsetDir, direction);
}

IsValueSpecifiedEnum MaterialLayerData::StartOffset(double& offset) const
{
    return Answer(m_d->startOffset, offset);
}

IsValueSpecifiedEnum MaterialLayerData::EndOffset(double& offset) const
{
    return Answer(m_d->endOffset, offset);
}

UnitTypeEnum MaterialLayerData::LayerThicknessLengthUnit() const
{
    return m_d->thicknessUnit;
}

IsValueSpecifiedEnum MaterialLayerData::IsVentilated(bool& ventilated) const
{
    return Answer(m_d->ventilated, ventilated);
}

IsValueSpecifiedEnum MaterialLayerData::Priority(uint64_t& priority) const
{
    return Answer(m_d->priority, priority);
}

IsValueSpecifiedEnum MaterialLayerData::Category(UTF16String& category) const
{
    return AnswerText(m_d->category, category);
}

}  // namespace Zel
