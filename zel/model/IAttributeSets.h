// Mix-in of files and components: the ids of the render styles, textures,
// layers, groups, levels of detail, animations, cameras, views, materials and
// lights that belong to the file or component. Each set is empty by default.
// Objects only: never deleted through this interface.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"

namespace Zel {

class ZEL_API IAttributeSets {
public:
    IAttributeSets(const IAttributeSets&) = default;
    IAttributeSets& operator=(const IAttributeSets&) = default;

    virtual IdSet StyleSet() const;
    virtual IdSet TextureSet() const;
    virtual IdSet LayerSet() const;
    virtual IdSet GroupSet() const;
    virtual IdSet LODSet() const;
    virtual IdSet AnimationSet() const;
    virtual IdSet CameraSet() const;
    virtual IdSet ViewSet() const;
    virtual IdSet MaterialSet() const;
    virtual IdSet LightSet() const;

protected:
    IAttributeSets() = default;
    virtual ~IAttributeSets();
};

}  // namespace Zel
