// PathWithSubEntityId: a sub-entity (a face, an edge) of one occurrence:
// the occurrence path (root first), the sub-entity's id and its persistent
// ids.
//
//   IdSet path;                                 // "root", "wheel-2"
//   PathWithSubEntityId face(path, "face-12");
//   face.SetSubEntPersistentId(ids);
//
// Equality and order look at the path and the sub-entity id only; the
// persistent ids travel along and take no part. The order is that of the
// paths (IdSet order), then of the sub-entity ids, so values can key an
// ordered container. A value that has been moved from may only be destroyed
// or assigned to.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/PersistentIdSetSet.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API PathWithSubEntityId {
public:
    PathWithSubEntityId();
    explicit PathWithSubEntityId(const IdSet& path);
    PathWithSubEntityId(const IdSet& path, const UTF8String& subEntityId);
    PathWithSubEntityId(const IdSet& path, const UTF8String& subEntityId, const PersistentIdSetSet& persistentIds);
    PathWithSubEntityId(const PathWithSubEntityId& other);
    PathWithSubEntityId(PathWithSubEntityId&& other) noexcept;
    ~PathWithSubEntityId();

    PathWithSubEntityId& operator=(const PathWithSubEntityId& other);
    PathWithSubEntityId& operator=(PathWithSubEntityId&& other) noexcept;

    bool operator==(const PathWithSubEntityId& other) const;
    bool operator!=(const PathWithSubEntityId& other) const;
    bool operator<(const PathWithSubEntityId& other) const;

    void SetPath(const IdSet& path);
    void SetSubEntityId(const UTF8String& subEntityId);
    void SetSubEntPersistentId(const PersistentIdSetSet& persistentIds);

    const IdSet& SubEntityPath() const;
    const UTF8String& SubEntityId() const;
    const PersistentIdSetSet& SubEntPersistentId() const;

    struct Impl;

private:
    internal::ImplPtr<Impl> _impl;
};

}  // namespace Zel
