/*
 * Builds the sections of an event over one JSON object. A facet holds a lock and a pointer to a
 * document that it either owns, and then frees, or borrows. GetFacet lets a sub-facet borrow the
 * core's document, so its fields land directly in the event. A copied facet owns its data instead,
 * so Core::Serialize merges in the sub-facets whose document is not the core's. Sub-facets must go
 * before the document they borrow, which fixes the order of steps in the core's destructor, copy
 * and move.
 */
#include "zel/telemetry/client/Facet.h"

#include <utility>
#include <vector>

#include "zel/platform/TickCount.h"

namespace Halvorne::WyxDesktopSDK::Facet {

namespace {

// The scope letters by code, 1 to 39.
constexpr char kScopeLetters[] = "SEFDISEFNTOXIVALSEFNUAOPCDUOASCECCCUDIJ";
// sizeof counts the closing null, so one is taken off. SetScope tests codes against the same 39,
// and the two must change together.
static_assert(sizeof kScopeLetters - 1 == 39);

template <class Kind>
Base* Make()
{
    return new Kind();
}

struct Creator {
    const char* name;
    Base* (*make)();
};

// The kinds GetFacet can make, by name.
constexpr Creator kCreators[] = {
    {"browser", &Make<Browser>}, {"component", &Make<Component>}, {"content", &Make<Content>},
    {"device", &Make<Device>},   {"geo", &Make<Geo>},             {"http", &Make<Http>},
    {"operation", &Make<Operation>}, {"product", &Make<Product>}, {"user", &Make<User>},
};

// Compares the exact name, case included. A name outside the table, "core" among them, gives null,
// so GetFacet cannot make a core inside a core.
Base* MakeKind(const std::string& name)
{
    for (const Creator& creator : kCreators) {
        if (name == creator.name) {
            return creator.make();
        }
    }
    return nullptr;
}

}  // namespace

// ---- Base

Base::Base() : m_lock(std::make_unique<RecursiveLock>()) {}

Base::Base(const JsonDocument* data, bool owned) : Base()
{
    SetData(data, owned);
}

// The new facet owns a deep copy even when the source only borrows, so a copied sub-facet no
// longer writes into its core.
Base::Base(const Base& other) : Base()
{
    const JsonDocument* source = other.Data();
    m_data = new JsonDocument(source != nullptr ? *source : JsonDocument());
    m_owned = true;
}

// The document is not copied and keeps its address, which the core's move relies on. Clearing the
// source's pointer and flag keeps its destructor from freeing the document.
Base::Base(Base&& other) noexcept : m_lock(std::make_unique<RecursiveLock>())
{
    RecursiveLockGuard guard(other.Lock());
    m_data = other.m_data;
    m_owned = other.m_owned;
    other.m_data = nullptr;
    other.m_owned = false;
}

Base& Base::operator=(const Base& other)
{
    if (this != &other) {
        SetData(other.m_data, true);
    }
    return *this;
}

Base& Base::operator=(Base&& other) noexcept
{
    if (this != &other) {
        RecursiveLockGuard guard(Lock());
        RecursiveLockGuard theirs(other.Lock());
        DropData();
        m_data = other.m_data;
        m_owned = other.m_owned;
        other.m_data = nullptr;
        other.m_owned = false;
    }
    return *this;
}

Base::~Base()
{
    DropData();
}

void Base::DropData()
{
    if (m_owned) {
        delete m_data;
    }
    m_data = nullptr;
    m_owned = false;
}

void Base::SetData(const JsonDocument* data, bool owned)
{
    RecursiveLockGuard guard(Lock());
    if (!owned) {
        // Borrowing the pointer already held changes nothing, ownership included; going on would
        // free an owned document and then point at it.
        if (data == m_data) {
            return;
        }
        DropData();
        // The facet writes through the pointer: it points into a document
        // that a core facet owns and lends to its sub-facets.
        m_data = const_cast<JsonDocument*>(data);
        return;
    }
    if (m_data != nullptr && data == nullptr) {
        return;
    }
    // The copy is made before the old data goes: data may be the old data.
    auto* copy = new JsonDocument(data != nullptr ? *data : JsonDocument());
    DropData();
    m_data = copy;
    m_owned = true;
}

JsonDocument* Base::Data()
{
    RecursiveLockGuard guard(Lock());
    if (m_data == nullptr) {
        m_data = new JsonDocument();
        m_owned = true;
    }
    return m_data;
}

// Creates no data, unlike the other overload. Code holding a non-const facet reaches this one
// through std::as_const.
const JsonDocument* Base::Data() const
{
    RecursiveLockGuard guard(Lock());
    return m_data != nullptr ? m_data : &NullJsonDocument();
}

void Base::SetField(const JsonText& name, const JsonDocument& value)
{
    JsonDocument* data = Data();
    if (value.IsEmpty()) {
        data->RemoveMember(name);
        return;
    }
    data->Member(name) = value;
}

JsonDocument& Base::Serialize(JsonDocument& output, const JsonDocument& extra) const
{
    output = *Data();
    if (extra.AsBool()) {
        output.Merge(extra, false);
    }
    return output;
}

void Base::ClearOwnFields()
{
    RecursiveLockGuard guard(Lock());
    if (m_data == nullptr) {
        return;
    }
    // The underscore belongs to the prefix: for "geo", "geo_city" is removed but "geometry" stays.
    // A member set through the facet without the prefix stays too.
    const std::string prefix = std::string(Name()) + "_";
    for (const std::string& name : m_data->MemberNames()) {
        if (name.compare(0, prefix.size(), prefix) == 0) {
            m_data->RemoveMember(name);
        }
    }
}

// ---- the plain kinds

#define ZEL_PLAIN_FACET_DEFINITIONS(Class)                       \
    Class::~Class() = default;                                   \
    const char* Class::Name() const { return FacetName(); }      \
    Base* Class::Clone() const { return new Class(*this); }

ZEL_PLAIN_FACET_DEFINITIONS(Product)
ZEL_PLAIN_FACET_DEFINITIONS(Browser)
ZEL_PLAIN_FACET_DEFINITIONS(Device)
ZEL_PLAIN_FACET_DEFINITIONS(Geo)
ZEL_PLAIN_FACET_DEFINITIONS(Http)
ZEL_PLAIN_FACET_DEFINITIONS(Operation)
ZEL_PLAIN_FACET_DEFINITIONS(User)
ZEL_PLAIN_FACET_DEFINITIONS(Component)
ZEL_PLAIN_FACET_DEFINITIONS(Content)

#undef ZEL_PLAIN_FACET_DEFINITIONS

// ---- Component

void Component::SetAttribute(const JsonText& parent, const JsonText& key, const char* value)
{
    JsonDocument* data = Data();
    if (key.IsEmpty()) {
        data->RemoveMember(parent);
        return;
    }
    if (value != nullptr) {
        data->Member(parent).Member(key) = MakeJsonString(value);
        return;
    }
    // Tested first because the non-const Member below would make a missing parent.
    if (!data->HasMember(parent)) {
        return;
    }
    JsonDocument& attributes = data->Member(parent);
    attributes.RemoveMember(key);
    if (attributes.IsEmpty()) {
        data->RemoveMember(parent);
    }
}

void Component::SetAttributes(const std::map<std::string, std::string>& attributes)
{
    static const JsonText kParent("component_attributes");
    JsonDocument* data = Data();
    // The const lookup avoids creating a missing parent. The last old attribute takes the parent
    // with it, so an empty map leaves no "component_attributes".
    for (const std::string& name : std::as_const(*data).Member(kParent).MemberNames()) {
        SetAttribute(kParent, name, nullptr);
    }
    for (const auto& [key, value] : attributes) {
        // c_str() is not null, so a pair is set even when its value is empty. An empty key removes
        // the whole parent, but it sorts first in the map, before any attribute is added.
        SetAttribute(kParent, key, value.c_str());
    }
}

// ---- Content

JsonDocument& Content::Serialize(JsonDocument& output, const JsonDocument& extra) const
{
    output = *Data();
    if (m_editingStart != kNotStarted) {
        // Only the output gets the length, so each call measures afresh: started at 1000 and
        // serialized at 4500 gives 3500. The extra members come later and only fill gaps.
        const uint64_t length = Zel::platform::TickCountMilliseconds() - m_editingStart;
        output.Member("content_meta").Member("document_editing_length_ms") = JsonDocument(length);
    }
    if (extra.AsBool()) {
        output.Merge(extra, false);
    }
    return output;
}

void Content::StartEditing()
{
    m_editingStart = Zel::platform::TickCountMilliseconds();
}

// ---- Core

Core::Core() = default;

Core::Core(const Core& other) : Base()
{
    CopyFrom(other);
}

// The moved sub-facets may keep their borrowed pointers, because this core takes over the document
// at the same address.
Core::Core(Core&& other) noexcept : Base(std::move(other)), m_registry(std::move(other.m_registry)) {}

Core& Core::operator=(const Core& other)
{
    CopyFrom(other);
    return *this;
}

Core& Core::operator=(Core&& other) noexcept
{
    if (this != &other) {
        RecursiveLockGuard guard(Lock());
        DeleteSubFacets();
        Base::operator=(std::move(other));
        m_registry = std::move(other.m_registry);
    }
    return *this;
}

Core::~Core()
{
    DeleteSubFacets();
}

const char* Core::Name() const
{
    return FacetName();
}

Base* Core::Clone() const
{
    return new Core(*this);
}

void Core::DeleteSubFacets()
{
    m_registry.reset();
}

void Core::CopyFrom(const Core& other)
{
    if (this == &other) {
        return;
    }
    RecursiveLockGuard guard(Lock());
    DeleteSubFacets();
    DropData();
    if (other.DataPointer() == nullptr) {
        return;
    }
    SetData(other.DataPointer(), true);
    RecursiveLockGuard theirs(other.Lock());
    if (!other.m_registry) {
        return;
    }
    m_registry = std::make_unique<Registry>();
    for (const auto& [name, facet] : *other.m_registry) {
        // A clone owns a copy of the whole object its original borrowed, not just the prefixed
        // fields. Its document is then not the core's, so Serialize merges it.
        m_registry->emplace(name, std::unique_ptr<Base>(facet->Clone()));
    }
}

JsonDocument& Core::Serialize(JsonDocument& output, const JsonDocument& extra) const
{
    output = *Data();
    JsonDocument names;
    if (m_registry) {
        const JsonDocument* own = DataPointer();
        for (const auto& [name, facet] : *m_registry) {
            // A borrowing sub-facet already has its fields in the output. Pointers are compared,
            // not contents.
            if (std::as_const(*facet).Data() != own) {
                JsonDocument part;
                facet->Serialize(part, JsonDocument());
                output.Merge(part, false);
            }
            names.Element(-1) = MakeJsonString(name.c_str());
        }
    }
    if (extra.AsBool()) {
        output.Merge(extra, false);
    }
    // Set last, so it replaces a "facets" member from the data or the extra values. It is written
    // even without sub-facets; names follow the map's sorted order.
    output.Member("facets") = std::move(names);
    return output;
}

void Core::SetScope(int32_t code)
{
    // Tested before indexing: code 1 reads index 0 and code 39 index 38, while 0 or 40 gives an
    // empty text.
    const bool known = code >= 1 && code <= 39;
    const char letter[2] = {known ? kScopeLetters[code - 1] : '\0', '\0'};
    SetField("scope", MakeJsonString(letter));
}

Base* Core::GetFacet(const std::string& name, int32_t mode)
{
    RecursiveLockGuard guard(Lock());
    if (!m_registry) {
        m_registry = std::make_unique<Registry>();
    }
    const auto found = m_registry->find(name);
    if (mode == kGetOrCreate) {
        if (found != m_registry->end()) {
            return found->second.get();
        }
        std::unique_ptr<Base> facet(MakeKind(name));
        if (!facet) {
            return nullptr;
        }
        // Data() makes the core's document if there is none yet to lend. It takes the lock already
        // held here, which must therefore be recursive.
        facet->SetData(Data(), false);
        return m_registry->emplace(name, std::move(facet)).first->second.get();
    }
    if (mode == kRemove) {
        if (found != m_registry->end()) {
            // The fields of a borrowing sub-facet live in the core's document and would outlast
            // it, so they are cleared while it can still name its prefix.
            found->second->ClearOwnFields();
            m_registry->erase(found);
        }
        return nullptr;
    }
    return found != m_registry->end() ? found->second.get() : nullptr;
}

}  // namespace Halvorne::WyxDesktopSDK::Facet
