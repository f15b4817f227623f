/*
 * Implements the attribute record and the public class that wraps it. EntityAttributes holds one
 * EntityAttributesImpl and forwards its accessors and its equality to it, so defaults, storage and
 * comparison rules live in the record alone. Getters for the transform and the id sets return
 * references into that record, which must not outlive the attributes object.
 */
#include "zel/core/EntityAttributes.h"

#include <utility>

#include "zel/core/EntityAttributesImpl.h"
#include "zel/geometry/MathUtil.h"

namespace Zel {

namespace {

// MathUtil's zero tolerance, widened for transforms that went through
// products and decompositions.
constexpr double kSameTransformTolerance = 1e-13 * 100;

}  // namespace

EntityAttributesImpl::EntityAttributesImpl() = default;
// Copying is memberwise, so a field added to the class is copied without further work, but
// operator== lists its fields by hand and has to be extended separately.
EntityAttributesImpl::EntityAttributesImpl(const EntityAttributesImpl& other) = default;
EntityAttributesImpl& EntityAttributesImpl::operator=(const EntityAttributesImpl& other) = default;
EntityAttributesImpl::~EntityAttributesImpl() = default;

bool EntityAttributesImpl::Visible() const { return m_visible; }
void EntityAttributesImpl::SetVisible(bool visible) { m_visible = visible; }

// SetTransform assigns in place, so a reference obtained here earlier shows the new transform
// afterwards.
const Matrix3d& EntityAttributesImpl::Transform() const { return m_transform; }
void EntityAttributesImpl::SetTransform(const Matrix3d& transform) { m_transform = transform; }

const IdSet& EntityAttributesImpl::Styles() const { return m_styles; }
void EntityAttributesImpl::SetStyles(const IdSet& styles) { m_styles = styles; }

const IdSet& EntityAttributesImpl::Materials() const { return m_materials; }
void EntityAttributesImpl::SetMaterials(const IdSet& materials) { m_materials = materials; }
// Inside the function the named parameter is an lvalue, so without std::move this would choose the
// copying assignment.
void EntityAttributesImpl::SetMaterials(IdSet&& materials) { m_materials = std::move(materials); }

bool EntityAttributesImpl::OverrideSubEntityStyles() const { return m_overrideSubEntityStyles; }
void EntityAttributesImpl::SetOverrideSubEntityStyles(bool overrides)
{
    m_overrideSubEntityStyles = overrides;
}

bool EntityAttributesImpl::operator==(const EntityAttributesImpl& other) const
{
    // The tolerance means equality need not carry over: two steps of 0.6e-11 can each pass while
    // their sum of 1.2e-11 fails. Don't group or hash attributes as if equal ones were
    // interchangeable.
    return m_visible == other.m_visible &&
           MathUtil::SameTransform(m_transform, other.m_transform, kSameTransformTolerance) &&
           m_styles == other.m_styles &&
           m_overrideSubEntityStyles == other.m_overrideSubEntityStyles;
}

bool EntityAttributesImpl::operator!=(const EntityAttributesImpl& other) const
{
    return !(*this == other);
}

// The forwarding methods use m_d without a null test, so each object needs its record from
// construction on. Declaring only copying forms keeps that true, since no move can empty m_d.
EntityAttributes::EntityAttributes() = default;
EntityAttributes::EntityAttributes(const EntityAttributes& other) = default;
EntityAttributes& EntityAttributes::operator=(const EntityAttributes& other) = default;
EntityAttributes::~EntityAttributes() = default;

bool EntityAttributes::Visible() const { return m_d->Visible(); }
void EntityAttributes::SetVisible(bool visible) { m_d->SetVisible(visible); }

const Matrix3d& EntityAttributes::Transform() const { return m_d->Transform(); }
void EntityAttributes::SetTransform(const Matrix3d& transform) { m_d->SetTransform(transform); }

const IdSet& EntityAttributes::Styles() const { return m_d->Styles(); }
void EntityAttributes::SetStyles(const IdSet& styles) { m_d->SetStyles(styles); }

const IdSet& EntityAttributes::Materials() const& { return m_d->Materials(); }
void EntityAttributes::SetMaterials(const IdSet& materials) { m_d->SetMaterials(materials); }
// The caller's set is left as it was: this form copies as the other does.
void EntityAttributes::SetMaterials(IdSet&& materials) { m_d->SetMaterials(materials); }

bool EntityAttributes::OverrideSubEntityStyles() const { return m_d->OverrideSubEntityStyles(); }
void EntityAttributes::SetOverrideSubEntityStyles(bool overrides)
{
    m_d->SetOverrideSubEntityStyles(overrides);
}

// Compares the records and not the pointers, so separately built attributes can be equal.
bool EntityAttributes::operator==(const EntityAttributes& other) const { return *m_d == *other.m_d; }

bool EntityAttributes::operator!=(const EntityAttributes& other) const { return !(*this == other); }

}  // namespace Zel
