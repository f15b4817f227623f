// The role of an organization or a person in AEC data: a role type, and
// optionally a user-defined role and a description.
//
//   EditableRoleData* role = EditableRoleData::Create(type);
//   role->SetUserDefinedRole(u"Site supervision");
//   organization->AddRole(role);         // the organization ends it
//
// Actor records (roles, addresses, organizations, persons, applications,
// owner histories) are read-only to consumers and built by producers through
// their editable twins. Their constructors and destructors are protected: a
// record is made by its twin's Create and ended by its own Destroy(), or by
// the record or context it was handed to. A text that is empty counts as not
// specified. Records are immutable once built; building one must not overlap
// with reading it.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API RoleData {
public:
    // The producer's values, stored and compared unchanged.
    enum RoleEnum : int32_t {};

    RoleData(const RoleData&) = delete;
    RoleData& operator=(const RoleData&) = delete;

    // Deletes the record.
    virtual void Destroy() const;

    RoleEnum Type() const;
    IsValueSpecifiedEnum UserDefinedRole(UTF16String& role) const;
    IsValueSpecifiedEnum Description(UTF16String& description) const;

    // Type, user-defined role and description.
    bool operator==(const RoleData& other) const;

protected:
    explicit RoleData(RoleEnum type);
    virtual ~RoleData();

    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API EditableRoleData : public RoleData {
public:
    // Empty texts; ended with Destroy() unless handed to an owner.
    static EditableRoleData* Create(RoleEnum type);

    void SetType(RoleEnum type);
    void SetUserDefinedRole(const UTF16String& role);
    void SetDescription(const UTF16String& description);

protected:
    explicit EditableRoleData(RoleEnum type);
    ~EditableRoleData() override;
};

}  // namespace Zel
