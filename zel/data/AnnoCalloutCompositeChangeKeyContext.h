// The change key of an annotation callout together with its elements and
// their polygon meshes, found by id in the producer's collector, computed
// once and then handed out unchanged:
//
//   AnnoCalloutCompositeChangeKeyContext context("callout-1", typeIds, &objects);
//   UTF8String key;
//   context.ChangeKey(key, version);   // 40 hex digits, now cached
//   context.ChangeKey(key, version);   // the same digits, whatever changed since
//
// The text is the callout's, then for each callout child (in child order)
// that is a callout element the element's text followed by the mesh texts of
// its children that are polygon meshes, then the callout's plane id once
// more. Children that are missing or of another kind add nothing.
//
// While the callout is not in the collector (or is not a callout), ChangeKey
// leaves the caller's key as it was and caches nothing, so a later call tries
// again. The collector is not owned; it and its objects must outlive the
// context until the key is cached. Copies and moves copy all four fields
// (the collector is shared). One thread at a time.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ObjectCollector;

class ZEL_API AnnoCalloutCompositeChangeKeyContext {
public:
    // ids: the extension-data type ids for the callout's text; collector may
    // be null (ChangeKey then does nothing).
    AnnoCalloutCompositeChangeKeyContext(const UTF8String& calloutId, const IdSet& ids, ObjectCollector* collector);
    AnnoCalloutCompositeChangeKeyContext(const AnnoCalloutCompositeChangeKeyContext& other);
    // Copies: the context moved from keeps its fields.
    AnnoCalloutCompositeChangeKeyContext(AnnoCalloutCompositeChangeKeyContext&& other);
    AnnoCalloutCompositeChangeKeyContext& operator=(const AnnoCalloutCompositeChangeKeyContext& other);
    AnnoCalloutCompositeChangeKeyContext& operator=(AnnoCalloutCompositeChangeKeyContext&& other);
    ~AnnoCalloutCompositeChangeKeyContext();

    // Replaces key by the composite key (the cached one once computed).
    void ChangeKey(UTF8String& key, SnapshotVersionEnum version);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
