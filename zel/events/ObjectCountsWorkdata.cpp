/*
 * Keeps a list of type names with their counts and writes it out as name-value pairs for
 * analytics. Counts arrive by name or by object; an object is first turned into its interface name
 * by a visitor, and both routes end in the overloads that take a name. Those search the list under
 * the record's mutex and either change the entry in place or append a new one, so an entry keeps
 * its index while counting goes on.
 */
#include <mutex>

#include "zel/core/NameValuePairSet.h"
#include "zel/core/StringUtil.h"
#include "zel/events/WorkdataEvent.h"
#include "zel/events/internal/WorkdataRecords.h"
#include "zel/model/IObject.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

namespace {

// The kinds whose objects are counted, by the name of their interface.
#define ZEL_COUNTED_OBJECT_KINDS(X)                                                                     \
    X(IMaterial) X(IGenericObject) X(IConfig) X(IView) X(ICamera) X(IAssemblyFeatureOverride)          \
    X(IAnnotationCalloutElement) X(IAnnotationCallout) X(IMaterialTexture) X(IExtensionGeometry)       \
    X(IPointCloud) X(ILod) X(IPolygonMesh) X(ICoordSys) X(IWorkPlane) X(IWorkAxis) X(IWorkPoint)       \
    X(ISketch) X(ICurve) X(IPoint) X(IRenderStyle) X(IGroup) X(IInstance) X(IAssembly) X(IFile)        \
    X(IPart) X(IGeometricSet) X(ILayer) X(IBrep)

// Names the interface of an object's kind: "IBrep", "IPart", ...; empty for
// lights and animations, which keep the base's Visit. A fresh visitor is used
// for each object.
class ObjectTypeVisitor : public ObjectVisitor {
public:
    using ObjectVisitor::Visit;
// #Kind turns the macro argument into a string, so X(IBrep) becomes an override for IBrep* that
// stores "IBrep". Because of override, a listed kind without a matching virtual Visit in the base
// does not compile.
#define ZEL_DEFINE_VISIT(Kind) \
    void Visit(Kind*) override { m_typeName = #Kind; }
    ZEL_COUNTED_OBJECT_KINDS(ZEL_DEFINE_VISIT)
#undef ZEL_DEFINE_VISIT

    const UTF8String& TypeName() const { return m_typeName; }

private:
    // Stays empty if no generated Visit ran; the counting methods then drop the object.
    UTF8String m_typeName;
};

#undef ZEL_COUNTED_OBJECT_KINDS

// The object must not be null: it is dereferenced unchecked, and the callers below test it first.
UTF8String TypeNameOf(const IObject* object)
{
    ObjectTypeVisitor visitor;
    // Visiting only reads the object's kind; AcceptVisitor is not const.
    const_cast<IObject*>(object)->AcceptVisitor(&visitor);
    return visitor.TypeName();
}

}  // namespace

ObjectCountsWorkdata::ObjectCountsWorkdata() = default;
ObjectCountsWorkdata::ObjectCountsWorkdata(const ObjectCountsWorkdata& other) = default;
ObjectCountsWorkdata::ObjectCountsWorkdata(ObjectCountsWorkdata&& other) noexcept = default;
ObjectCountsWorkdata& ObjectCountsWorkdata::operator=(const ObjectCountsWorkdata& other) = default;
ObjectCountsWorkdata& ObjectCountsWorkdata::operator=(ObjectCountsWorkdata&& other) noexcept = default;
ObjectCountsWorkdata::~ObjectCountsWorkdata() = default;

Event* ObjectCountsWorkdata::Clone() const
{
    return new ObjectCountsWorkdata(*this);
}

UTF16String ObjectCountsWorkdata::Message(IMessageProvider*) const
{
    return UTF16String(ComponentName());
}

// The prefix has to be fetched first, since all later names are built on it. With prefix P, an
// entry ("IBrep", 3) becomes the pair P + "IBrep" = "3". The answer is Yes even when nothing was
// counted.
IsValueSpecifiedEnum ObjectCountsWorkdata::WorkdataForAnalytics(NameValuePairSetW& pairs) const
{
    const UTF16String prefix = PrefixAndBaseDataForAnalytics(pairs);
    OptionDataForAnalytics(prefix, pairs);
    for (const auto& [typeName, count] : m_d->m_counts) {
        // An empty type name would produce a pair named by the bare prefix.
        if (typeName.IsEmpty()) {
            continue;
        }
        // Unsigned, so that a count beyond the signed range is not written negative.
        pairs.Add(prefix + UTF16String(typeName), UTF16String(StringUtil::FromUnsignedlonglong(count, "%llu")));
    }
    CustomDataForAnalytics(prefix, pairs);
    return kIsValueSpecified_Yes;
}

void ObjectCountsWorkdata::SetComponentName(const UTF8String& name)
{
    m_d->m_sComponentName = name;
}

// Replaces the count instead of adding to it: 5 and then 2 for the same name leaves 2.
void ObjectCountsWorkdata::SetCountingResult(const UTF8String& typeName, uint64_t count)
{
    if (typeName.IsEmpty()) {
        return;
    }
    // Held across both search and append; otherwise two threads bringing the same new name could
    // each miss it and append it twice.
    std::lock_guard<boost::mutex> lock(m_d->mutex);
    for (auto& entry : m_d->m_counts) {
        if (entry.first == typeName) {
            entry.second = count;
            return;
        }
    }
    m_d->m_counts.emplace_back(typeName, count);
}

// A null object is ignored.
void ObjectCountsWorkdata::SetCountingResult(const IObject* object, uint64_t count)
{
    if (object != nullptr) {
        SetCountingResult(TypeNameOf(object), count);
    }
}

// The first call for a name appends it with 1, and later calls add one each.
void ObjectCountsWorkdata::IncreaseCount(const UTF8String& typeName)
{
    if (typeName.IsEmpty()) {
        return;
    }
    std::lock_guard<boost::mutex> lock(m_d->mutex);
    for (auto& entry : m_d->m_counts) {
        if (entry.first == typeName) {
            ++entry.second;
            return;
        }
    }
    m_d->m_counts.emplace_back(typeName, 1);
}

// The object is visited before the name overload takes the lock, so AcceptVisitor never runs with
// the mutex held by this call.
void ObjectCountsWorkdata::IncreaseCount(const IObject* object)
{
    if (object != nullptr) {
        IncreaseCount(TypeNameOf(object));
    }
}

uint64_t ObjectCountsWorkdata::CountingTypeCount() const
{
    return m_d->m_counts.size();
}

// Past the end, typeName and count are left untouched. With two entries, the valid indexes are 0
// and 1.
IsValueSpecifiedEnum ObjectCountsWorkdata::CountingResultAt(uint64_t index, UTF8String& typeName, uint64_t& count) const
{
    if (index >= m_d->m_counts.size()) {
        return kIsValueSpecified_No;
    }
    typeName = m_d->m_counts[index].first;
    count = m_d->m_counts[index].second;
    return kIsValueSpecified_Yes;
}

UTF8String ObjectCountsWorkdata::InternalComponentName() const
{
    return m_d->m_sComponentName;
}

}  // namespace Zel
