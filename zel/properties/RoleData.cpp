/*
 * Stores a role's type and two texts in one record that the read-only class reads and compares and
 * the editable class, which has no state of its own, overwrites through the protected m_d.
 */
#include "zel/properties/RoleData.h"

#include "zel/core/internal/OptionalAnswer.h"

namespace Zel {

struct RoleData::Record {
    RoleEnum type{};
    UTF16String userDefinedRole;
    UTF16String description;
};

RoleData::RoleData(RoleEnum type)
{
    m_d->type = type;
}

RoleData::~RoleData() = default;

void RoleData::Destroy() const
{
    // The virtual destructor lets this end an EditableRoleData through a RoleData pointer. The
    // object must come from new, as in Create, and must not be touched afterwards.
    delete this;
}

RoleData::RoleEnum RoleData::Type() const
{
    return m_d->type;
}

IsValueSpecifiedEnum RoleData::UserDefinedRole(UTF16String& role) const
{
    return internal::AnswerText(m_d->userDefinedRole, role);
}

IsValueSpecifiedEnum RoleData::Description(UTF16String& description) const
{
    return internal::AnswerText(m_d->description, description);
}

bool RoleData::operator==(const RoleData& other) const
{
    if (this == &other) {
        return true;
    }
    const Record& a = *m_d;
    const Record& b = *other.m_d;
    // Only the contents count: an editable role equals a plain one with the same type and texts,
    // and two empty descriptions match.
    return a.type == b.type && a.userDefinedRole == b.userDefinedRole && a.description == b.description;
}

EditableRoleData::EditableRoleData(RoleEnum type) : RoleData(type) {}

EditableRoleData::~EditableRoleData() = default;

EditableRoleData* EditableRoleData::Create(RoleEnum type)
{
    return new EditableRoleData(type);
}

void EditableRoleData::SetType(RoleEnum type)
{
    m_d->type = type;
}

void EditableRoleData::SetUserDefinedRole(const UTF16String& role)
{
    m_d->userDefinedRole = role;
}

void EditableRoleData::SetDescription(const UTF16String& description)
{
    m_d->description = description;
}

}  // namespace Zel
