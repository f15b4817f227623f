#include "zel/model/NetAttributeUtil.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_set>
#include <utility>
#include <vector>

#include "zel/core/TypesafeId.h"
#include "zel/model/HierarchyAndVisibilityInfos.h"
#include "zel/model/internal/HierarchyAndVisibilityRecord.h"
#include "zel/model/IAnnotationCalloutElement.h"
#include "zel/model/IAssembly.h"
#include "zel/model/IComponent.h"
#include "zel/model/IFile.h"
#include "zel/model/IGeometricSet.h"
#include "zel/model/IInstance.h"
#include "zel/model/IMaterial.h"
#include "zel/model/IMaterialData.h"

namespace Zel {

namespace {

// The things met so far on a walk. Occurrence paths and material chains are
// short, so a scan of a small list beats hashing; a long one (a producer's
// data is outside input) switches to a hash set so that the walk stays
// linear.
template <class Key, class Hash = std::hash<Key>>
class SeenSet {
public:
    // False when key was met before.
    bool Insert(const Key& key)
    {
        if (!m_hashed.empty()) {
            return m_hashed.insert(key).second;
        }
        for (size_t i = 0; i < m_used; ++i) {
            if (m_small[i] == key) {
                return false;
            }
        }
        if (m_used < kSmall) {
            m_small[m_used++] = key;
            return true;
        }
        m_hashed.insert(m_small, m_small + m_used);
        m_hashed.insert(key);
        return true;
    }

private:
    static constexpr size_t kSmall = 16;
    Key m_small[kSmall] = {};
    size_t m_used = 0;
    std::unordered_set<Key, Hash> m_hashed;
};

// A list that holds its first N values in place: the lists of one path are
// as short as paths are, and are made for every path asked about.
template <class T, size_t N>
class ShortList {
public:
    void push_back(const T& value)
    {
        if (m_heap.empty() && m_size < N) {
            m_inline[m_size++] = value;
            return;
        }
        if (m_heap.empty()) {
            m_heap.assign(m_inline, m_inline + m_size);
        }
        m_heap.push_back(value);
        ++m_size;
    }
    const T& operator[](size_t i) const { return m_heap.empty() ? m_inline[i] : m_heap[i]; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

private:
    T m_inline[N] = {};
    size_t m_size = 0;
    std::vector<T> m_heap;
};

constexpr size_t kShortPath = 16;
using PathIds = ShortList<const UTF8String*, kShortPath>;
using PathHashes = ShortList<uint64_t, kShortPath>;

// The run-time casts of one call, answered from the object's own type: each
// kind is cast once per dynamic type (and base subobject) met in the call,
// and every later object of that type reuses the answer. A path holds few
// types and many objects, and a failing cross-cast in a deep hierarchy
// costs a walk over it with comparisons of type names.
class KindCasts {
public:
    template <class Kind>
    Kind* As(IObject* object)
    {
        if (object == nullptr) {
            return nullptr;
        }
        constexpr size_t kind = KindIndex<Kind>();
        Entry* entry = EntryOf(object);
        if (entry == nullptr) {
            return dynamic_cast<Kind*>(object);
        }
        if ((entry->known & (1u << kind)) == 0) {
            Kind* cast = dynamic_cast<Kind*>(object);
            entry->offset[kind] = cast == nullptr ? kNotOfKind : Address(cast) - Address(object);
            entry->known |= 1u << kind;
            return cast;
        }
        if (entry->offset[kind] == kNotOfKind) {
            return nullptr;
        }
        return reinterpret_cast<Kind*>(static_cast<uintptr_t>(Address(object) + entry->offset[kind]));
    }

private:
    // Offsets between the subobjects of one object, as the casts move the
    // pointer; the same for every object of one type seen through one base.
    template <class P>
    static intptr_t Address(P* pointer)
    {
        return static_cast<intptr_t>(reinterpret_cast<uintptr_t>(pointer));
    }

    template <class Kind>
    static constexpr size_t KindIndex()
    {
        if constexpr (std::is_same_v<Kind, IAnnotationCalloutElement>) {
            return 0;
        } else if constexpr (std::is_same_v<Kind, IInstance>) {
            return 1;
        } else if constexpr (std::is_same_v<Kind, IAssembly>) {
            return 2;
        } else if constexpr (std::is_same_v<Kind, IComponent>) {
            return 3;
        } else if constexpr (std::is_same_v<Kind, IFile>) {
            return 4;
        } else if constexpr (std::is_same_v<Kind, IGeometricSet>) {
            return 5;
        } else {
            static_assert(std::is_same_v<Kind, IMaterial>);
            return 6;
        }
    }

    static constexpr size_t kKinds = 7;
    static constexpr intptr_t kNotOfKind = INTPTR_MIN;
    // Beyond this many types the casts are made as they come.
    static constexpr size_t kTypes = 16;

    // One dynamic type seen through one IObject base: the vtable-held type
    // and offset to the whole object tell the subobject apart.
    struct Entry {
        const std::type_info* type = nullptr;
        intptr_t top = 0;
        uint32_t known = 0;
        intptr_t offset[kKinds] = {};
    };

    Entry* EntryOf(IObject* object)
    {
        const std::type_info* type = &typeid(*object);
        const intptr_t top = Address(object) - Address(dynamic_cast<void*>(object));
        for (size_t i = 0; i < m_used; ++i) {
            if (m_entries[i].type == type && m_entries[i].top == top) {
                return &m_entries[i];
            }
        }
        if (m_used == kTypes) {
            return nullptr;
        }
        Entry& fresh = m_entries[m_used++];
        fresh.type = type;
        fresh.top = top;
        return &fresh;
    }

    Entry m_entries[kTypes];
    size_t m_used = 0;
};

// True when key begins with the first `count` ids of probe.
bool StartsWith(const IdSet& key, const IdSet& probe, size_t count)
{
    if (key.Size() < count) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!(key[i] == probe[i])) {
            return false;
        }
    }
    return true;
}

// The entry of the longest prefix of ids[begin, end) with at least two ids
// that a caller's map holds as a key, or map.end(). Prefixes are probed from
// the shortest up: once no key begins with a prefix, no longer prefix can be
// a key, so a map without entries for this part of the tree costs one
// lookup. probeSlot is scratch space, made at its first use and reused
// across calls.
constexpr size_t kScannedMap = 8;

template <class Value>
typename std::map<IdSet, Value>::const_iterator LongestKeyedPrefix(const std::map<IdSet, Value>& map,
                                                                   const IdSet& ids, size_t begin, size_t end,
                                                                   std::optional<IdSet>& probeSlot)
{
    auto longest = map.end();
    if (map.empty() || end - begin < 2) {
        return longest;
    }
    if (map.size() <= kScannedMap) {
        // A few entries are compared in place: no probe, no copied id.
        size_t longestSize = 0;
        for (auto entry = map.begin(); entry != map.end(); ++entry) {
            const IdSet& key = entry->first;
            const size_t k = key.Size();
            if (k < 2 || k > end - begin || k <= longestSize) {
                continue;
            }
            bool same = true;
            for (size_t i = 0; same && i < k; ++i) {
                same = key[i] == ids[begin + i];
            }
            if (same) {
                longest = entry;
                longestSize = k;
            }
        }
        return longest;
    }
    IdSet& probe = probeSlot ? *probeSlot : probeSlot.emplace();
    probe.Clear();
    probe.AddWithoutUniquenessCheck(ids[begin]);
    for (size_t k = 2; k <= end - begin; ++k) {
        probe.AddWithoutUniquenessCheck(ids[begin + k - 1]);
        const auto found = map.lower_bound(probe);
        if (found == map.end() || !StartsWith(found->first, probe, k)) {
            break;
        }
        if (found->first.Size() == k) {
            longest = found;
        }
    }
    return longest;
}

using Facts = HierarchyAndVisibilityInfos::Record;

// The visibility of the longest override path, at least two ids long, that
// is a prefix of ids[begin, end); null when there is none. idHashes holds the
// hash of each id. Prefixes are tried from the shortest up and the first one
// that begins no override path ends the search, so a part of the tree
// without overrides costs one hash probe per level.
const bool* LongestOverride(const Facts& facts, const PathIds& ids, const PathHashes& idHashes, size_t begin)
{
    const bool* longest = nullptr;
    uint64_t hash = Facts::kEmptyPathHash;
    for (size_t k = 1; begin + k <= ids.size(); ++k) {
        hash = Facts::PathHash(hash, idHashes[begin + k - 1]);
        if (!facts.MayBeOverridePrefix(hash)) {
            break;
        }
        if (k < 2) {
            continue;
        }
        const auto [first, last] = facts.overridesByHash.equal_range(hash);
        for (auto candidate = first; candidate != last; ++candidate) {
            const IdSet& key = candidate->second->first;
            bool same = key.Size() == k;
            for (size_t i = 0; same && i < k; ++i) {
                same = key[i] == *ids[begin + i];
            }
            if (same) {
                longest = &candidate->second->second;
                break;
            }
        }
    }
    return longest;
}

IObject* Lookup(const std::map<UTF8String, IObject*>& objects, const UTF8String& id)
{
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : found->second;
}

// Turns material ids into render-style ids, following material data to the
// materials it names. A material without styles of its own names at most one
// further material through its data, so each id starts a chain; a material
// met again on its chain ends it, which makes a material whose data names
// itself, directly or through others, contribute nothing.
class MaterialStyleCollector : public MaterialDataVisitor {
public:
    MaterialStyleCollector(const std::map<UTF8String, IObject*>& objects, KindCasts& kinds, IdSet& styles)
        : m_objects(objects), m_kinds(kinds), m_styles(styles)
    {
    }

    void Collect(const IdSet& ids)
    {
        for (size_t i = 0; i < ids.Size(); ++i) {
            CollectChain(ids[i]);
        }
    }

    void Visit(IMaterialProfileSetData* data) override { VisitSet(data); }
    void Visit(IMaterialLayerSetData* data) override { VisitSet(data); }
    void Visit(IMaterialPieceSetData* data) override { VisitSet(data); }
    void Visit(IMaterialProfileData* data) override { VisitMember(data); }
    void Visit(IMaterialLayerData* data) override { VisitMember(data); }
    void Visit(IMaterialPieceData* data) override { VisitMember(data); }
    using MaterialDataVisitor::Visit;

private:
    void CollectChain(const UTF8String& first)
    {
        SeenSet<const IMaterial*> chain;
        UTF8String id = first;
        for (;;) {
            const IMaterial* material = m_kinds.As<IMaterial>(Lookup(m_objects, id));
            if (material == nullptr || !chain.Insert(material)) {
                return;
            }
            IdSet own = material->Styles();
            if (!own.IsEmpty()) {
                m_styles.Append(own);
                return;
            }
            const IMaterialData* data = nullptr;
            if (material->MaterialData(data) != kIsValueSpecified_Yes || data == nullptr) {
                return;
            }
            m_next.reset();
            // AcceptVisitor is not const, though visiting reads only.
            const_cast<IMaterialData*>(data)->AcceptVisitor(this);
            if (!m_next) {
                return;
            }
            id = std::move(*m_next);
        }
    }

    template <class Member>
    void VisitMember(const Member* data)
    {
        if (data == nullptr) {
            return;
        }
        UTF8String id;
        if (data->Material(id) == kIsValueSpecified_Yes) {
            m_next = std::move(id);
        }
    }

    // A set names a material only through its one member; a set of several
    // materials gives no single style.
    template <class Set>
    void VisitSet(Set* data)
    {
        if (data == nullptr || data->MaterialCount() != 1) {
            return;
        }
        if (const auto* member = data->MaterialAt(0)) {
            VisitMember(member);
        }
    }

    const std::map<UTF8String, IObject*>& m_objects;
    KindCasts& m_kinds;
    IdSet& m_styles;
    std::optional<UTF8String> m_next;
};

// The styles of an instance or component: its materials' styles, then its
// own.
template <class Holder>
IdSet StylesOf(const Holder& holder, const std::map<UTF8String, IObject*>& objects, KindCasts& kinds)
{
    const IdSet materials = holder.Materials();
    IdSet own = holder.Styles();
    if (materials.IsEmpty()) {
        return own;
    }
    IdSet styles;
    MaterialStyleCollector(objects, kinds, styles).Collect(materials);
    if (styles.IsEmpty()) {
        return own;
    }
    if (!own.IsEmpty()) {
        styles.Append(own);
    }
    return styles;
}

// The owner of the levels below an instance: the component it places, seen
// through a file to the file's first child; null when the dictionary lacks
// that component. Nothing when the instance places no known object or an
// empty file, which ends the walk at the instance's level.
std::optional<IObject*> PlacedComponent(IInstance& instance, const std::map<UTF8String, IObject*>& objects,
                                        KindCasts& kinds)
{
    const auto child = objects.find(instance.InstanceChild().Id());
    if (child == objects.end() || child->second == nullptr) {
        return std::nullopt;
    }
    if (auto* file = kinds.As<IFile>(child->second)) {
        if (file->ChildCount() == 0) {
            return std::nullopt;
        }
        return Lookup(objects, file->ChildAt(0).Id());
    }
    // The instance is asked again; an answer that names the same id needs no
    // second lookup.
    const InstanceChildId again = instance.InstanceChild();
    return again.Id() == child->first ? child->second : Lookup(objects, again.Id());
}

// What the styles walk needs to know of the ids of a path, found once: every
// level is a suffix of the path, so each id is looked up and cast once
// however many levels walk over it, and each level finds the callout element
// nearest its top without walking its ids again.
struct PathElements {
    static constexpr size_t kNone = static_cast<size_t>(-1);

    // One entry per id, with one past the end.
    struct Element {
        IObject* object = nullptr;
        IAnnotationCalloutElement* callout = nullptr;
        // The index of the first callout element at or after this index.
        size_t firstCalloutFrom = kNone;
    };

    PathElements(const IdSet& path, const std::map<UTF8String, IObject*>& objects, KindCasts& kinds)
    {
        const size_t size = path.Size();
        if (size >= kShortPath) {
            m_long.resize(size + 1);
            m_elements = m_long.data();
        }
        for (size_t i = size; i-- > 0;) {
            Element& element = m_elements[i];
            element.object = Lookup(objects, path[i]);
            element.callout = kinds.As<IAnnotationCalloutElement>(element.object);
            element.firstCalloutFrom = element.callout != nullptr ? i : m_elements[i + 1].firstCalloutFrom;
        }
    }
    PathElements(const PathElements&) = delete;
    PathElements& operator=(const PathElements&) = delete;

    const Element& operator[](size_t i) const { return m_elements[i]; }

private:
    // Paths are as short as trees are deep: one is asked about per leaf, and
    // a block of its own for each cost as much as the lookups.
    Element m_short[kShortPath];
    std::vector<Element> m_long;
    Element* m_elements = m_short;
};

NetStylesInfo Answer(NetStylesLevelEnum level, IdSet styles = IdSet())
{
    return NetStylesInfo{level, std::move(styles)};
}

}  // namespace

bool NetAttributeUtil::ComputeNetVisibility(const IdSet& path, const HierarchyAndVisibilityInfos& infos,
                                            bool assemblyContext)
{
    if (path.IsEmpty()) {
        return true;
    }
    const Facts& facts = infos.Facts();
    // Geometric sets leave the path and hide it when one is invisible;
    // repeated ids keep their first place.
    PathIds ids;
    SeenSet<std::string_view> seen;
    bool hiddenBySet = false;
    for (size_t i = 0; i < path.Size(); ++i) {
        const UTF8String& id = path[i];
        if (const bool* setVisible = facts.GeometricSetVisibility(id)) {
            hiddenBySet = hiddenBySet || !*setVisible;
            continue;
        }
        if (seen.Insert(Facts::View(id))) {
            ids.push_back(&id);
        }
    }
    if (ids.empty()) {
        return true;
    }
    PathHashes idHashes;
    if (facts.HasOverrides()) {
        for (size_t i = 0; i < ids.size(); ++i) {
            idHashes.push_back(Facts::IdHash(*ids[i]));
        }
    }

    // Each level is the rest of the path below the instance of the level
    // above, judged in the component that instance places. Sets and repeats
    // went at the top, so the levels below need no filtering of their own.
    // Whether a level is judged in an assembly matters only where an override
    // path begins at its top, which is rare: the component that the instance
    // above places is asked about only then.
    bool contextKnown = true;
    const UTF8String* placed = nullptr;
    for (size_t top = 0;; ++top) {
        if (facts.HasOverrides() && (assemblyContext || !contextKnown)) {
            if (const bool* overridden = LongestOverride(facts, ids, idHashes, top)) {
                if (!contextKnown) {
                    assemblyContext = facts.IsAssembly(*placed);
                    contextKnown = true;
                }
                if (assemblyContext) {
                    return *overridden;
                }
            }
        }
        if (hiddenBySet) {
            return false;
        }
        const UTF8String& id = *ids[top];
        const InstanceInfo* instance = facts.Instance(id);
        if (instance == nullptr) {
            return !facts.IsInvisibleGeometry(id);
        }
        if (!instance->Visible) {
            return false;
        }
        if (top + 1 == ids.size()) {
            return true;
        }
        placed = &instance->ChildId;
        contextKnown = false;
    }
}

NetStylesInfo NetAttributeUtil::ComputeNetStyles(IObject* owner, const IdSet& path,
                                                 const std::map<IdSet, NetStylesInfo>& overrides,
                                                 const std::map<UTF8String, IObject*>& objects)
{
    if (owner == nullptr || path.IsEmpty()) {
        return Answer(kNetStylesLevel_None);
    }
    KindCasts kinds;
    // Found when a level first needs them: an override at the top answers
    // without looking up any id of the path.
    std::optional<PathElements> pathElements;

    // Scratch for the prefix lookups, needed only with many overrides; an
    // IdSet allocates its record even when empty.
    std::optional<IdSet> probe;
    IdSet styles;
    for (size_t top = 0;; ++top) {
        if (owner == nullptr) {
            return Answer(kNetStylesLevel_None);
        }
        const size_t end = path.Size();
        const bool inAssembly = kinds.As<IAssembly>(owner) != nullptr;
        const auto entry = inAssembly ? LongestKeyedPrefix(overrides, path, top, end, probe) : overrides.end();

        // An override for a prefix of the level's path decides over every
        // callout element below the top; of those, the one nearest the top
        // decides over the ones deeper down.
        if (entry != overrides.end()) {
            return Answer(kNetStylesLevel_AssemblyOverride, entry->second.Styles);
        }
        if (!pathElements) {
            pathElements.emplace(path, objects, kinds);
        }
        const PathElements& elements = *pathElements;
        styles.Clear();
        NetStylesLevelEnum level = kNetStylesLevel_None;
        if (const size_t callout = elements[top + 1].firstCalloutFrom; callout != PathElements::kNone) {
            styles = elements[callout].callout->Styles();
            level = kNetStylesLevel_AnnotationCalloutElement;
        }

        IObject* topObject = elements[top].object;
        auto* instance = kinds.As<IInstance>(topObject);
        if (IAnnotationCalloutElement* element = elements[top].callout) {
            styles = element->Styles();
            level = kNetStylesLevel_AnnotationCalloutElement;
        } else if (instance != nullptr) {
            if (level != kNetStylesLevel_AnnotationCalloutElement) {
                styles = StylesOf(*instance, objects, kinds);
                level = kNetStylesLevel_Instance;
            }
        } else if (auto* component = kinds.As<IComponent>(owner)) {
            if (level != kNetStylesLevel_AnnotationCalloutElement) {
                styles = StylesOf(*component, objects, kinds);
                level = kNetStylesLevel_Component;
            }
        }

        if (!styles.IsEmpty()) {
            return Answer(level, std::move(styles));
        }
        // From here on styles is empty: it is handed out rather than a new set.
        if (top + 1 == end) {
            return Answer(level, std::move(styles));
        }
        if (instance == nullptr) {
            return Answer(kinds.As<IGeometricSet>(topObject) != nullptr ? kNetStylesLevel_None : level,
                          std::move(styles));
        }
        const std::optional<IObject*> next = PlacedComponent(*instance, objects, kinds);
        if (!next) {
            return Answer(level, std::move(styles));
        }
        owner = *next;
    }
}

bool NetAttributeUtil::NetStylesPriorityHigherThanBodyLevel(const NetStylesInfo& info)
{
    if (info.Styles.IsEmpty() || info.Styles[0].IsEmpty()) {
        return false;
    }
    return info.Level == kNetStylesLevel_Instance || info.Level == kNetStylesLevel_AssemblyOverride ||
           info.Level == kNetStylesLevel_AnnotationCalloutElement;
}

}  // namespace Zel
