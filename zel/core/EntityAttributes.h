// EntityAttributes: the display attributes that travel with an entity that a
// producer reports by id rather than as an object: visibility, placement,
// style and material ids, and whether the entity's styles override those of
// its sub-entities. Consumers receive them with the entity's id; update
// producers hand them out per entity.
//
//   EntityAttributes attributes;          // visible, identity, no ids
//   attributes.SetVisible(false);
//   attributes.SetStyles(styleIds);
//   attributes == EntityAttributes();     // false: the visibility differs
//
// Equality compares visibility, the transforms within 1e-11, the style ids in
// order and the override flag. The materials are deliberately left out: two
// attribute sets that differ only in their materials are equal, and a
// consumer that cares about materials compares Materials() itself.
//
// Copies are deep and carry every field, materials included. There are no
// moving forms: a move copies.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/ImplPtr.h"

namespace Zel {

class EntityAttributesImpl;
class Matrix3d;

class ZEL_API EntityAttributes {
public:
    EntityAttributes();
    EntityAttributes(const EntityAttributes& other);
    EntityAttributes& operator=(const EntityAttributes& other);
    ~EntityAttributes();

    bool Visible() const;
    void SetVisible(bool visible);

    const Matrix3d& Transform() const;
    // Stores a copy.
    void SetTransform(const Matrix3d& transform);

    const IdSet& Styles() const;
    void SetStyles(const IdSet& styles);

    // Only on an lvalue: the ids of a temporary would dangle.
    const IdSet& Materials() const&;
    const IdSet& Materials() const&& = delete;
    // Both forms store a copy.
    void SetMaterials(const IdSet& materials);
    void SetMaterials(IdSet&& materials);

    bool OverrideSubEntityStyles() const;
    void SetOverrideSubEntityStyles(bool overrides);

    bool operator==(const EntityAttributes& other) const;
    bool operator!=(const EntityAttributes& other) const;

private:
    internal::ImplPtr<EntityAttributesImpl> m_d;
};

}  // namespace Zel
