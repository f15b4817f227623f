/*
 * Keeps the values of representation contexts in records behind the classes, one record for the
 * base and one more for each derived class. Setters overwrite a field of the record; getters
 * either return the field directly or report whether it is specified and only then fill the
 * caller's variable. Absence is encoded in three ways: an empty string for texts, an empty
 * optional for numbers and the map conversion, and the null vector for true north. Derived
 * constructors hand the id to the base, which alone stores it.
 */
#include "zel/model/RepresentationContext.h"

#include <optional>

#include "zel/core/internal/OptionalAnswer.h"

namespace Zel {

using internal::Answer;
using internal::AnswerText;

struct RepresentationContext::Record {
    // Texts carry no separate flag, so setting an optional one to an empty string makes it not
    // specified again.
    UTF8String id;
    UTF8String contextIdentifier;
    UTF8String contextType;
};

RepresentationContext::RepresentationContext() = default;

RepresentationContext::RepresentationContext(const UTF8String& id)
{
    // The default-constructed m_d already holds a record here, so only the id needs filling in.
    m_d->id = id;
}

RepresentationContext::~RepresentationContext() = default;

// The reference is to the stored string: a later SetId shows through it, and it must not outlive
// the context.
const UTF8String& RepresentationContext::Id() const
{
    return m_d->id;
}

void RepresentationContext::SetId(const UTF8String& id)
{
    m_d->id = id;
}

IsValueSpecifiedEnum RepresentationContext::ContextIdentifier(UTF8String& identifier) const
{
    return AnswerText(m_d->contextIdentifier, identifier);
}

void RepresentationContext::SetContextIdentifier(const UTF8String& identifier)
{
    m_d->contextIdentifier = identifier;
}

IsValueSpecifiedEnum RepresentationContext::ContextType(UTF8String& type) const
{
    return AnswerText(m_d->contextType, type);
}

void RepresentationContext::SetContextType(const UTF8String& type)
{
    m_d->contextType = type;
}

struct GeometryRepresentationContext::GeometryRecord {
    unsigned int dimension = 3;
    // An optional rather than a reserved number, since 0.0 is a value like others: after
    // SetPrecision(0.0) the answer is specified with 0.0. No setter empties it again.
    std::optional<double> precision;
    Matrix3d worldCoordinateSystem;
    UnitTypeEnum worldCoordinateSystemUnit = UnitTypeEnum{};
    std::optional<Matrix3d> mapConversion;
    UnitVector trueNorth;
};

GeometryRepresentationContext::GeometryRepresentationContext() = default;
GeometryRepresentationContext::GeometryRepresentationContext(const UTF8String& id) : RepresentationContext(id) {}
GeometryRepresentationContext::~GeometryRepresentationContext() = default;

unsigned int GeometryRepresentationContext::CoordinateSpaceDimension() const
{
    return m_g->dimension;
}

void GeometryRepresentationContext::SetCoordinateSpaceDimension(unsigned int dimension)
{
    m_g->dimension = dimension;
}

IsValueSpecifiedEnum GeometryRepresentationContext::Precision(double& precision) const
{
    return Answer(m_g->precision, precision);
}

void GeometryRepresentationContext::SetPrecision(double precision)
{
    m_g->precision = precision;
}

// Refers to the stored matrix, so copy it if it must survive a later set or the context itself.
const Matrix3d& GeometryRepresentationContext::WorldCoordinateSystem() const
{
    return m_g->worldCoordinateSystem;
}

void GeometryRepresentationContext::SetWorldCoordinateSystem(const Matrix3d& system)
{
    m_g->worldCoordinateSystem = system;
}

UnitTypeEnum GeometryRepresentationContext::WorldCoordinateSystemUnit() const
{
    return m_g->worldCoordinateSystemUnit;
}

void GeometryRepresentationContext::SetWorldCoordinateSystemUnit(UnitTypeEnum unit)
{
    m_g->worldCoordinateSystemUnit = unit;
}

IsValueSpecifiedEnum GeometryRepresentationContext::MapConversion(Matrix3d& conversion) const
{
    return Answer(m_g->mapConversion, conversion);
}

void GeometryRepresentationContext::SetMapConversion(const Matrix3d& conversion)
{
    m_g->mapConversion = conversion;
}

IsValueSpecifiedEnum GeometryRepresentationContext::TrueNorth(UnitVector& north) const
{
    // The test comes before the assignment so that north keeps the caller's value when nothing is
    // specified.
    if (m_g->trueNorth.IsNullUnitvec()) {
        return kIsValueSpecified_No;
    }
    north = m_g->trueNorth;
    return kIsValueSpecified_Yes;
}

void GeometryRepresentationContext::SetTrueNorth(const UnitVector& north)
{
    m_g->trueNorth = north;
}

struct GeometryRepresentationSubContext::SubRecord {
    // The parent is held as id text, not as a pointer. Nothing here looks it up, so it may be set
    // before the parent exists and does not keep it alive.
    UTF8String parentContext;
    std::optional<double> targetScale;
    GeometryProjectionEnum targetView = GeometryProjectionEnum{};
    UTF8String userDefinedTargetView;
};

GeometryRepresentationSubContext::GeometryRepresentationSubContext() = default;
// The base is RepresentationContext, not GeometryRepresentationContext, so a sub-context has no
// precision or coordinate system of its own and takes none from its parent here.
GeometryRepresentationSubContext::GeometryRepresentationSubContext(const UTF8String& id) : RepresentationContext(id) {}
GeometryRepresentationSubContext::~GeometryRepresentationSubContext() = default;

const UTF8String& GeometryRepresentationSubContext::ParentContext() const
{
    return m_s->parentContext;
}

void GeometryRepresentationSubContext::SetParentContext(const UTF8String& parent)
{
    m_s->parentContext = parent;
}

IsValueSpecifiedEnum GeometryRepresentationSubContext::TargetScale(double& scale) const
{
    return Answer(m_s->targetScale, scale);
}

void GeometryRepresentationSubContext::SetTargetScale(double scale)
{
    m_s->targetScale = scale;
}

// The enum starts at its zero value, so a view never set cannot be told from one set to zero.
GeometryRepresentationSubContext::GeometryProjectionEnum GeometryRepresentationSubContext::TargetView() const
{
    return m_s->targetView;
}

void GeometryRepresentationSubContext::SetTargetView(GeometryProjectionEnum view)
{
    m_s->targetView = view;
}

IsValueSpecifiedEnum GeometryRepresentationSubContext::UserDefinedTargetView(UTF8String& view) const
{
    return AnswerText(m_s->userDefinedTargetView, view);
}

// Independent of SetTargetView: setting either leaves the other as it was, so a caller that
// switches views must update both where both matter.
void GeometryRepresentationSubContext::SetUserDefinedTargetView(const UTF8String& view)
{
    m_s->userDefinedTargetView = view;
}

}  // namespace Zel
