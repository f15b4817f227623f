// EntityAttributesImpl: the record behind EntityAttributes, exported so that
// plug-ins that keep attributes of their own can hold and compare the record
// itself. It has the members of EntityAttributes with the same behaviour.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
// The record holds its transform by value, so the type must be complete.
#include "zel/geometry/Matrix3d.h"

namespace Zel {

class ZEL_API EntityAttributesImpl {
public:
    // Visible, the identity transform, no styles, no materials, no override.
    EntityAttributesImpl();
    EntityAttributesImpl(const EntityAttributesImpl& other);
    EntityAttributesImpl& operator=(const EntityAttributesImpl& other);
    ~EntityAttributesImpl();

    bool Visible() const;
    void SetVisible(bool visible);

    const Matrix3d& Transform() const;
    void SetTransform(const Matrix3d& transform);

    const IdSet& Styles() const;
    void SetStyles(const IdSet& styles);

    const IdSet& Materials() const;
    void SetMaterials(const IdSet& materials);
    void SetMaterials(IdSet&& materials);

    bool OverrideSubEntityStyles() const;
    void SetOverrideSubEntityStyles(bool overrides);

    // Visibility, transforms within 1e-11, styles in order and the override
    // flag, in that order. Materials are not compared: attributes that differ
    // only in their materials are equal.
    bool operator==(const EntityAttributesImpl& other) const;
    bool operator!=(const EntityAttributesImpl& other) const;

private:
    bool m_visible = true;
    Matrix3d m_transform;
    IdSet m_styles;
    IdSet m_materials;
    bool m_overrideSubEntityStyles = false;
};

}  // namespace Zel
