// Bodies: the boundary-represented solids, sheets and wires of a model, and
// the thread-safe variant IPSBrep. Both are visited as IBrep.
//
// A consumer reaches the body's topology through BodyData: lumps, shells,
// faces, loops, coedges, edges and vertices, with the curves and surfaces
// below them. A body may style its faces and edges one by one
// (ISubEntityStyles) and give them persistent ids (ISubObjectPersistentIds);
// by default it does neither.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/model/IGeometry.h"
#include "zel/model/ISubEntityStyles.h"
#include "zel/model/ISubObjectPersistentIds.h"

namespace Zel {

class IBodyData;

class ZEL_API IBrep : public IGeometry, public ISubEntityStyles, public ISubObjectPersistentIds {
public:
    // What kind of body this is. 0 and 1 both stand for a body of no more
    // precise kind.
    enum BrepTypeEnum : int32_t {
        kBrepType_Unspecified = 0,
        kBrepType_Body = 1,
        kBrepType_Solid = 2,
        kBrepType_Surface = 3,
        kBrepType_Wire = 4,
    };

    // The kind of geometry the producer made the body from. Its values are
    // the producer's: the library stores and passes them on unread.
    enum ProducerGeometryTypeEnum : int32_t {};

    IBrep() = default;
    IBrep(const IBrep&) = default;
    IBrep& operator=(const IBrep&) = default;
    ~IBrep() override;

    // Calls visitor->Visit(IBrep*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    // The root of the body's topology, owned by the body; null when the
    // body has none.
    virtual IBodyData* BodyData() const = 0;
    virtual void Reserved1() = 0;
    virtual BrepTypeEnum BrepType_ex() const;
};

// A body whose queries may run on several threads at once: IsThreadSafe
// answers true.
class ZEL_API IPSBrep : public IBrep {
public:
    IPSBrep() = default;
    IPSBrep(const IPSBrep&) = default;
    IPSBrep& operator=(const IPSBrep&) = default;
    ~IPSBrep() override;

    bool IsThreadSafe() const override;

    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
};

}  // namespace Zel
