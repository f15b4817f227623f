/*
 * Routes each kind of material data to its own visitor overload and supplies the answers given
 * when a producer overrides nothing. A visitor reaches a piece, layer, profile or set through
 * AcceptVisitor, then reads it by queries whose status tells whether the argument was written.
 * Sets are visited as a whole, and their members are reached by index through MaterialAt. No state
 * is kept here.
 */
#include "zel/model/IMaterialData.h"

#include "zel/model/internal/VisitorDispatch.h"

namespace Zel {

using internal::DispatchTo;

IMaterialData::~IMaterialData() = default;

IsValueSpecifiedEnum IMaterialData::Description(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IMaterialPieceData::~IMaterialPieceData() = default;

void IMaterialPieceData::AcceptVisitor(MaterialDataVisitor* visitor)
{
    DispatchTo(visitor, this);
}

IsValueSpecifiedEnum IMaterialPieceData::Material(UTF8String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialPieceData::Fraction(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialPieceData::Category(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IMaterialLayerData::~IMaterialLayerData() = default;

void IMaterialLayerData::AcceptVisitor(MaterialDataVisitor* visitor)
{
    DispatchTo(visitor, this);
}

IsValueSpecifiedEnum IMaterialLayerData::Material(UTF8String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialLayerData::OffsetDir(UnitVector&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialLayerData::StartOffset(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialLayerData::EndOffset(double&) const
{
    return kIsValueSpecified_No;
}

// LayerThickness is pure but its unit is not: a producer that returns 0.2 and leaves this default
// has given a number without a unit.
UnitTypeEnum IMaterialLayerData::LayerThicknessLengthUnit() const
{
    return kUnitType_Null;
}

// This answer means that ventilation is not stated, which differs from a specified false; the flag
// keeps whatever the caller put in it.
IsValueSpecifiedEnum IMaterialLayerData::IsVentilated(bool&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialLayerData::Priority(uint64_t&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialLayerData::Category(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IMaterialProfileData::~IMaterialProfileData() = default;

void IMaterialProfileData::AcceptVisitor(MaterialDataVisitor* visitor)
{
    DispatchTo(visitor, this);
}

IsValueSpecifiedEnum IMaterialProfileData::Material(UTF8String&) const
{
    return kIsValueSpecified_No;
}

UnitTypeEnum IMaterialProfileData::ProfileLengthUnit() const
{
    return kUnitType_Null;
}

IsValueSpecifiedEnum IMaterialProfileData::Priority(uint64_t&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialProfileData::Category(UTF16String&) const
{
    return kIsValueSpecified_No;
}

// Start and end offsets are answered independently, so one may be specified without the other and
// each status needs its own test.
IsValueSpecifiedEnum IMaterialProfileData::StartOffset(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IMaterialProfileData::EndOffset(double&) const
{
    return kIsValueSpecified_No;
}

IMaterialPieceSetData::~IMaterialPieceSetData() = default;

void IMaterialPieceSetData::AcceptVisitor(MaterialDataVisitor* visitor)
{
    DispatchTo(visitor, this);
}

// MaterialCount is pure while this has a default, so a set that overrides only the count reports
// members yet returns null for every index. Callers check the pointer before using it.
const IMaterialPieceData* IMaterialPieceSetData::MaterialAt(uint64_t) const
{
    return nullptr;
}

IMaterialLayerSetData::~IMaterialLayerSetData() = default;

void IMaterialLayerSetData::AcceptVisitor(MaterialDataVisitor* visitor)
{
    // Only the set itself is dispatched. For a set of three layers the visitor gets one call, and
    // must loop over MaterialAt to reach the layers.
    DispatchTo(visitor, this);
}

const IMaterialLayerData* IMaterialLayerSetData::MaterialAt(uint64_t) const
{
    return nullptr;
}

// Answered separately from each layer's LayerThicknessLengthUnit; nothing here derives one from
// the other or converts between them.
UnitTypeEnum IMaterialLayerSetData::LayerTotalThicknessLengthUnit() const
{
    return kUnitType_Null;
}

IMaterialProfileSetData::~IMaterialProfileSetData() = default;

void IMaterialProfileSetData::AcceptVisitor(MaterialDataVisitor* visitor)
{
    DispatchTo(visitor, this);
}

const IMaterialProfileData* IMaterialProfileSetData::MaterialAt(uint64_t) const
{
    return nullptr;
}

UnitTypeEnum IMaterialProfileSetData::ProfileLengthUnit() const
{
    return kUnitType_Null;
}

MaterialDataVisitor::~MaterialDataVisitor() = default;

void MaterialDataVisitor::Visit(IMaterialProfileSetData*) {}
void MaterialDataVisitor::Visit(IMaterialLayerSetData*) {}
void MaterialDataVisitor::Visit(IMaterialPieceSetData*) {}
void MaterialDataVisitor::Visit(IMaterialProfileData*) {}
void MaterialDataVisitor::Visit(IMaterialLayerData*) {}
void MaterialDataVisitor::Visit(IMaterialPieceData*) {}
// Reached only by a class that dispatches to the root type; the six overloads above do not fall
// back to it.
void MaterialDataVisitor::Visit(IMaterialData*) {}

}  // namespace Zel
