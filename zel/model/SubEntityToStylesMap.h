// The render styles of the sub-entities (faces, edges, segments) of a body, a
// curve or a mesh that are styled apart from the object itself: for each
// sub-entity id, the ids of its styles. The map also remembers the order in
// which the sub-entities were first given styles:
//
//   SubEntityToStylesMap map;
//   map.SetStyles("face-b", red);
//   map.SetStyles("face-a", blue);
//   map.SubEntityId(0);     // "face-b": first given styles
//   map.Styles("face-a");   // blue
//   map.AllStyles();        // blue's ids, then red's: in the order of the ids
//
// Objects hand a map out through ISubEntityStyles::StylesMap and keep owning
// it. SubEntityId past the end throws std::out_of_range("invalid vector
// subscript"). Copies are deep; a move copies.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API SubEntityToStylesMap {
public:
    SubEntityToStylesMap();
    SubEntityToStylesMap(const SubEntityToStylesMap& other);
    SubEntityToStylesMap& operator=(const SubEntityToStylesMap& other);

    virtual ~SubEntityToStylesMap();

    // The sub-entity ids in the order in which they were first given styles.
    virtual UTF8String SubEntityId(uint32_t index) const;
    // Throws NumericConverterException beyond 32 bits.
    virtual uint32_t SubEntityCount() const;
    // Gives id a copy of styles (an empty set too), replacing any earlier
    // ones; a new id goes to the end of the order.
    virtual void SetStyles(const UTF8String& id, const IdSet& styles);
    // Stores every entry of other as SetStyles does, in other's order, asking
    // other through its virtual queries; other's styles win for ids in both.
    virtual void AppendStylesMap(const SubEntityToStylesMap& other);
    // A copy of the styles of id; empty when id has none.
    virtual IdSet Styles(const UTF8String& id) const;
    // Removes id; the others keep their order.
    virtual void RemoveStyles(const UTF8String& id);
    // Every style id once, at its first occurrence, walking the sub-entities
    // in the order of their ids (UTF8String::operator<), not in entry order.
    virtual IdSet AllStyles() const;
    virtual void RemoveAllStyles();
    virtual bool IsEmpty() const;

    struct Impl;

private:
    internal::ImplPtr<Impl> _impl;
};

}  // namespace Zel
