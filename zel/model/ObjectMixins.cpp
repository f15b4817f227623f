// The defaults and key functions of the object mix-ins.
#include "zel/model/IAttributeSets.h"
#include "zel/model/ISubEntityStyles.h"
#include "zel/model/ISubObjectPersistentIds.h"
#include "zel/model/ITransformable.h"
#include "zel/model/IUnit.h"
#include "zel/model/IVisible.h"

namespace Zel {

IVisible::~IVisible() = default;

ITransformable::~ITransformable() = default;

// Leaves the out-parameter untouched, so a caller may read it only when the result is not
// kIsValueSpecified_No.
IsValueSpecifiedEnum IUnit::LengthUnit(UnitTypeEnum&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IUnit::DisplayAngleUnit(UnitTypeEnum&) const
{
    return kIsValueSpecified_No;
}

// Falls back on LengthUnit, so a class that overrides only that one reports the same unit for
// display. With neither overridden the answer is kIsValueSpecified_No. DisplayAngleUnit has no
// such fallback.
IsValueSpecifiedEnum IUnit::DisplayLengthUnit(UnitTypeEnum& unit) const
{
    return LengthUnit(unit);
}

IUnit::~IUnit() = default;

// These defaults return a fresh empty set by value, so a caller can loop over the result without a
// null check.
IdSet IAttributeSets::StyleSet() const { return IdSet(); }
IdSet IAttributeSets::TextureSet() const { return IdSet(); }
IdSet IAttributeSets::LayerSet() const { return IdSet(); }
IdSet IAttributeSets::GroupSet() const { return IdSet(); }
IdSet IAttributeSets::LODSet() const { return IdSet(); }
IdSet IAttributeSets::AnimationSet() const { return IdSet(); }
IdSet IAttributeSets::CameraSet() const { return IdSet(); }
IdSet IAttributeSets::ViewSet() const { return IdSet(); }
IdSet IAttributeSets::MaterialSet() const { return IdSet(); }
IdSet IAttributeSets::LightSet() const { return IdSet(); }

IAttributeSets::~IAttributeSets() = default;

// Null stands for no map, unlike the empty sets above, so callers must test the pointer.
SubEntityToStylesMap* ISubEntityStyles::StylesMap() const
{
    return nullptr;
}

ISubEntityStyles::~ISubEntityStyles() = default;

DataIdToPersistentIdMap* ISubObjectPersistentIds::PersistentIDsMap() const
{
    return nullptr;
}

ISubObjectPersistentIds::~ISubObjectPersistentIds() = default;

}  // namespace Zel
