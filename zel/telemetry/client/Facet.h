// Facets: the named sections of an analytics message, each over one JSON
// object.
//
// The event facet, Facet::Core, is the root of a tracked event. Sub-facets
// made through it write their fields into the core's own object, each name
// prefixed with the sub-facet's name, so the event serializes flat:
//
//   Facet::Core event;
//   event.SetField("type", MakeJsonString("C"));
//   event.SetScope(25);                                   // "scope": "C"
//   Facet::Base* component = event.GetFacet("component", Facet::kGetOrCreate);
//   component->SetField("component_id", MakeJsonString("Importer"));
//   JsonDocument payload;
//   event.Serialize(payload, JsonDocument());
//   // {"component_id": "Importer", "facets": ["component"], "scope": "C", "type": "C"}
//
// Each facet guards its data pointer (and the core its sub-facets) with its
// own lock; the JSON document itself is not locked, so a core and its
// sub-facets are filled and serialized by one thread at a time. A sub-facet
// made by GetFacet stays valid until it is removed or its core is destroyed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "zel/core/Export.h"
#include "zel/telemetry/client/JsonDocument.h"
#include "zel/telemetry/client/RecursiveLock.h"

namespace Halvorne::WyxDesktopSDK::Facet {

// The modes of Core::GetFacet.
enum GetFacetMode : int32_t { kGet = 0, kGetOrCreate = 1, kRemove = 2 };

class ZEL_API Base {
public:
    Base();
    // SetData with both arguments.
    Base(const JsonDocument* data, bool owned);
    Base(const Base& other);
    Base(Base&& other) noexcept;
    Base& operator=(const Base& other);
    Base& operator=(Base&& other) noexcept;

    virtual ~Base();
    // Fills the output with a copy of the data and the members of the extra
    // value that the data lacks, and returns it.
    virtual JsonDocument& Serialize(JsonDocument& output, const JsonDocument& extra) const;
    virtual const char* Name() const = 0;
    virtual Base* Clone() const = 0;
    // Removes the members whose names begin with Name() and "_".
    virtual void ClearOwnFields();

    // Not owned: points at the document (which must outlive the facet).
    // Owned: keeps a deep copy (an empty one for null), unless the facet
    // already has data and the pointer is null.
    void SetData(const JsonDocument* data, bool owned);
    // The data, made (empty, owned) when the facet has none.
    JsonDocument* Data();
    // The data, or the shared null document.
    const JsonDocument* Data() const;
    // Sets the member to a copy of the value; an empty value removes it.
    void SetField(const JsonText& name, const JsonDocument& value);

protected:
    RecursiveLock* Lock() const { return m_lock.get(); }
    const JsonDocument* DataPointer() const { return m_data; }
    // Frees the data when owned and leaves the facet without any.
    void DropData();

private:
    JsonDocument* m_data = nullptr;
    bool m_owned = false;
    std::unique_ptr<RecursiveLock> m_lock;
};

class ZEL_API Core : public Base {
public:
    static const char* FacetName() { return "core"; }

    Core();
    Core(const Core& other);
    Core(Core&& other) noexcept;
    // Both delete this core's sub-facets first, so none is left pointing into
    // data that is replaced. A copy then takes the source's data and clones
    // of its sub-facets; a move takes both from the source, which is left
    // without.
    Core& operator=(const Core& other);
    Core& operator=(Core&& other) noexcept;
    ~Core() override;

    JsonDocument& Serialize(JsonDocument& output, const JsonDocument& extra) const override;
    const char* Name() const override;
    Base* Clone() const override;

    // "scope" as the one letter of the code (1 to 39); the empty text for
    // any other code.
    void SetScope(int32_t code);

    // kGet: the sub-facet of that name or null. kGetOrCreate: also makes one
    // of the kind of that name ("browser", "component", "content", "device",
    // "geo", "http", "operation", "product", "user"; null for any other) over
    // this facet's data. kRemove: clears its fields, deletes it, null. Other
    // modes act as kGet.
    Base* GetFacet(const std::string& name, int32_t mode);

private:
    using Registry = std::map<std::string, std::unique_ptr<Base>>;
    void CopyFrom(const Core& other);
    void DeleteSubFacets();

    std::unique_ptr<Registry> m_registry;
};

// The kinds whose data is all they have.
#define ZEL_PLAIN_FACET(Class, name)                        \
    class ZEL_API Class : public Base {                     \
    public:                                                 \
        static const char* FacetName() { return name; }     \
        Class() = default;                                  \
        Class(const Class&) = default;                      \
        Class(Class&&) noexcept = default;                  \
        Class& operator=(const Class&) = default;           \
        Class& operator=(Class&&) noexcept = default;       \
        ~Class() override;                                  \
        const char* Name() const override;                  \
        Base* Clone() const override;                       \
    };

ZEL_PLAIN_FACET(Product, "product")
ZEL_PLAIN_FACET(Browser, "browser")
ZEL_PLAIN_FACET(Device, "device")
ZEL_PLAIN_FACET(Geo, "geo")
ZEL_PLAIN_FACET(Http, "http")
ZEL_PLAIN_FACET(Operation, "operation")
ZEL_PLAIN_FACET(User, "user")

#undef ZEL_PLAIN_FACET

// The reporting component, with its attributes: an object of string members
// under a parent field ("component_attributes").
class ZEL_API Component : public Base {
public:
    static const char* FacetName() { return "component"; }

    Component() = default;
    Component(const Component&) = default;
    Component(Component&&) noexcept = default;
    Component& operator=(const Component&) = default;
    Component& operator=(Component&&) noexcept = default;
    ~Component() override;

    const char* Name() const override;
    Base* Clone() const override;

    // With a value, the parent object (made when missing) gets the member
    // key = value; without one (null) the member goes, and the parent with
    // its last member. An empty key removes the whole parent.
    void SetAttribute(const JsonText& parent, const JsonText& key, const char* value);
    // Replaces the attributes under "component_attributes" by the map's.
    void SetAttributes(const std::map<std::string, std::string>& attributes);
};

// The content facet also measures how long a document was edited.
class ZEL_API Content : public Base {
public:
    static const char* FacetName() { return "content"; }
    // All bits set: editing not started.
    static constexpr uint64_t kNotStarted = ~uint64_t{0};

    Content() = default;
    Content(const Content&) = default;
    Content(Content&&) noexcept = default;
    Content& operator=(const Content&) = default;
    Content& operator=(Content&&) noexcept = default;
    ~Content() override;

    // Adds "content_meta"."document_editing_length_ms" once editing started.
    JsonDocument& Serialize(JsonDocument& output, const JsonDocument& extra) const override;
    const char* Name() const override;
    Base* Clone() const override;

    void StartEditing();

private:
    uint64_t m_editingStart = kNotStarted;
};

}  // namespace Halvorne::WyxDesktopSDK::Facet
