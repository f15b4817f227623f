/*
 * Looks up a callout by id, gathers its text and the text of its elements and meshes in a local
 * string, and stores the SHA-1 of that string in the Record. The constructor only stores its
 * arguments; the collector is first queried in ChangeKey, so objects may be added to it until
 * then. A filled cache ends later calls before any lookup.
 */
#include "zel/data/AnnoCalloutCompositeChangeKeyContext.h"

#include <cstdint>

#include "zel/core/StringUtil.h"
#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/SCOChangeKeyUtil.h"
#include "zel/geometry/IPolygonMesh.h"
#include "zel/model/IAnnotationCallout.h"
#include "zel/model/IAnnotationCalloutElement.h"
#include "zel/model/ObjectCollector.h"

namespace Zel {

struct AnnoCalloutCompositeChangeKeyContext::Record {
    UTF8String calloutId;
    // Empty means not computed yet. ChangeKey tests nothing else, so only a finished key may be
    // stored here.
    UTF8String cachedKey;
    IdSet extensionTypeIds;
    ObjectCollector* collector = nullptr;
};

namespace {

// The element's text, then the mesh text of each of its children that is a
// polygon mesh.
void AppendElement(const IAnnotationCalloutElement& element, ObjectCollector& collector, UTF8String& text)
{
    SCOChangeKeyUtil::CreateAnnotationCalloutElemChangeKey(&element, text);
    for (uint64_t i = 0; i < element.ChildCount(); ++i) {
        const auto* mesh = dynamic_cast<const IPolygonMesh*>(collector.QueryObject(element.ChildAt(i).Id()));
        // The cast gives null for a missing child and for one of another kind. The call is made
        // all the same, so the helper has to accept null.
        SCOChangeKeyUtil::CreatePolygonMeshChangeKey(mesh, text);
    }
}

}  // namespace

AnnoCalloutCompositeChangeKeyContext::AnnoCalloutCompositeChangeKeyContext(const UTF8String& calloutId,
                                                                           const IdSet& ids,
                                                                           ObjectCollector* collector)
{
    m_d->calloutId = calloutId;
    m_d->extensionTypeIds = ids;
    m_d->collector = collector;
}

AnnoCalloutCompositeChangeKeyContext::AnnoCalloutCompositeChangeKeyContext(
    const AnnoCalloutCompositeChangeKeyContext& other) = default;

AnnoCalloutCompositeChangeKeyContext::AnnoCalloutCompositeChangeKeyContext(
    AnnoCalloutCompositeChangeKeyContext&& other)
    : AnnoCalloutCompositeChangeKeyContext(static_cast<const AnnoCalloutCompositeChangeKeyContext&>(other))
{
}

AnnoCalloutCompositeChangeKeyContext& AnnoCalloutCompositeChangeKeyContext::operator=(
    const AnnoCalloutCompositeChangeKeyContext& other) = default;

AnnoCalloutCompositeChangeKeyContext& AnnoCalloutCompositeChangeKeyContext::operator=(
    AnnoCalloutCompositeChangeKeyContext&& other)
{
    return *this = static_cast<const AnnoCalloutCompositeChangeKeyContext&>(other);
}

// Defaulted here, where Record is a complete type; the header only declares it.
AnnoCalloutCompositeChangeKeyContext::~AnnoCalloutCompositeChangeKeyContext() = default;

void AnnoCalloutCompositeChangeKeyContext::ChangeKey(UTF8String& key, SnapshotVersionEnum version)
{
    Record& d = *m_d;
    if (d.collector == nullptr) {
        return;
    }
    // Stored snapshots rely on a cached key never changing.
    if (!d.cachedKey.IsEmpty()) {
        // The version is not compared: a key computed for one version is also the answer to a
        // later call with another.
        key = d.cachedKey;
        return;
    }
    // A null result of the lookup stays null through the cast, so a missing object and one of the
    // wrong kind take the same way out.
    const auto* callout = dynamic_cast<const IAnnotationCallout*>(d.collector->QueryObject(d.calloutId));
    if (callout == nullptr) {
        return;
    }

    UTF8String text;
    // Only the callout's own text depends on the version; the element and mesh helpers are not
    // given it.
    SCOChangeKeyUtil::CreateAnnotationCalloutChangeKey(callout, d.extensionTypeIds, text, version);
    // Children in their own order here, not sorted as in the callout's text.
    for (uint64_t i = 0; i < callout->ChildCount(); ++i) {
        const auto* element =
            dynamic_cast<const IAnnotationCalloutElement*>(d.collector->QueryObject(callout->ChildAt(i).Id()));
        if (element != nullptr) {
            AppendElement(*element, *d.collector, text);
        }
    }
    UTF8String plane;
    if (callout->AnnotationPlane(plane) == kIsValueSpecified_Yes) {
        ChangeKeyUtil::Append(text, plane);
    }

    d.cachedKey = StringUtil::AStringToSHA1(text);
    key = d.cachedKey;
}

}  // namespace Zel
