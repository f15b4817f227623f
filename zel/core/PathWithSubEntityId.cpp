/*
 * Keeps a path, a sub-entity id and persistent ids in one record behind _impl; constructors and
 * setters copy their arguments into it and getters return references into it. No method tests
 * _impl before using it, so a record must be present for every call except destruction and
 * assignment. Comparison reads the first two fields only.
 */
#include "zel/core/PathWithSubEntityId.h"

namespace Zel {

struct PathWithSubEntityId::Impl {
    IdSet path;
    UTF8String subEntityId;
    PersistentIdSetSet persistentIds;
};

PathWithSubEntityId::PathWithSubEntityId() = default;

PathWithSubEntityId::PathWithSubEntityId(const IdSet& path)
{
    // Assigned in the body because the fields belong to the record, which the default-initialised
    // _impl already provides.
    _impl->path = path;
}

PathWithSubEntityId::PathWithSubEntityId(const IdSet& path, const UTF8String& subEntityId)
{
    _impl->path = path;
    _impl->subEntityId = subEntityId;
}

PathWithSubEntityId::PathWithSubEntityId(const IdSet& path, const UTF8String& subEntityId,
                                         const PersistentIdSetSet& persistentIds)
{
    _impl->path = path;
    _impl->subEntityId = subEntityId;
    _impl->persistentIds = persistentIds;
}

PathWithSubEntityId::PathWithSubEntityId(const PathWithSubEntityId& other) = default;
PathWithSubEntityId::PathWithSubEntityId(PathWithSubEntityId&& other) noexcept = default;
PathWithSubEntityId::~PathWithSubEntityId() = default;
PathWithSubEntityId& PathWithSubEntityId::operator=(const PathWithSubEntityId& other) = default;
PathWithSubEntityId& PathWithSubEntityId::operator=(PathWithSubEntityId&& other) noexcept = default;

bool PathWithSubEntityId::operator==(const PathWithSubEntityId& other) const
{
    // Equal values can still differ in persistentIds. A std::set therefore keeps the first of two
    // such values and drops the second along with its persistent ids.
    return _impl->path == other._impl->path && _impl->subEntityId == other._impl->subEntityId;
}

bool PathWithSubEntityId::operator!=(const PathWithSubEntityId& other) const
{
    return !(*this == other);
}

bool PathWithSubEntityId::operator<(const PathWithSubEntityId& other) const
{
    if (_impl->path < other._impl->path) {
        return true;
    }
    // Reached when this path is not the lesser one. Equal paths let the ids decide, so "face-1"
    // comes before "face-2"; a greater path gives false whatever the ids are. Without the equality
    // test, two values could each come before the other.
    return _impl->path == other._impl->path && _impl->subEntityId < other._impl->subEntityId;
}

void PathWithSubEntityId::SetPath(const IdSet& path)
{
    _impl->path = path;
}

void PathWithSubEntityId::SetSubEntityId(const UTF8String& subEntityId)
{
    _impl->subEntityId = subEntityId;
}

void PathWithSubEntityId::SetSubEntPersistentId(const PersistentIdSetSet& persistentIds)
{
    _impl->persistentIds = persistentIds;
}

const IdSet& PathWithSubEntityId::SubEntityPath() const
{
    // The reference points into this value's record, so a later SetPath shows through it, and it
    // must not outlive the value.
    return _impl->path;
}

const UTF8String& PathWithSubEntityId::SubEntityId() const
{
    return _impl->subEntityId;
}

const PersistentIdSetSet& PathWithSubEntityId::SubEntPersistentId() const
{
    return _impl->persistentIds;
}

}  // namespace Zel
