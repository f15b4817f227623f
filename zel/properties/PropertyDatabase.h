// The store of all properties of a translated model.
//
// A producer fills one and hands it out through IUniverse::PropertyDB;
// objects name their properties by id, and consumers look them up:
//
//   PropertyDatabase db;
//   db.AddProperty(new PropertySingle("p1", u"Width", new ValueDouble(2.5)));
//   const IProperty* property = nullptr;
//   if (db.PropertyAt("p1", property)) { ... }
//   for (auto it = db.begin(); it != db.end(); ++it) { it.first(); it.second(); }
//
// The database owns every property given to it and destroys them with
// itself. The first property added under an id is the one that lookups and
// iteration see; a later one with the same id is only kept to be destroyed.
// Schema properties are also filed by kind (PropertySchemaIds).
//
// The order of iteration is not specified (the ids are not sorted): sort
// the ids where a stable order matters. Lookups and iteration may run on several threads at
// once; AddProperty must not overlap any other use of the database.
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/properties/PropertySchema.h"

namespace Zel {

class IProperty;

class ZEL_API PropertyDatabase {
public:
    // A position in the database. A default-constructed iterator has no
    // position; first, second and ++ need one before end(), as begin() and
    // ++ give, and throw std::out_of_range without one. A moved-from
    // iterator may only be destroyed or assigned to.
    class ZEL_API Iterator {
    public:
        Iterator();
        Iterator(const Iterator& other);
        Iterator(Iterator&& other) noexcept;
        ~Iterator();

        Iterator& operator=(const Iterator& other);
        Iterator& operator=(Iterator&& other) noexcept;

        UTF8String first() const;
        const IProperty* second() const;

        Iterator& operator++();
        Iterator operator++(int);

    private:
        friend class PropertyDatabase;
        friend ZEL_API bool operator==(const Iterator& left, const Iterator& right);

        struct Record;
        internal::ImplPtr<Record> m_d;
    };

    PropertyDatabase();
    PropertyDatabase(const PropertyDatabase&) = delete;
    PropertyDatabase& operator=(const PropertyDatabase&) = delete;
    virtual ~PropertyDatabase();

    // Takes ownership of property; null and a property already held are
    // ignored. When the database cannot grow (std::bad_alloc) the property
    // stays with the caller.
    void AddProperty(const IProperty* property);

    // 1 and the first property added under id; 0 when id is not stored,
    // leaving property as it was.
    virtual IsValueSpecifiedEnum PropertyAt(const UTF8String& id, const IProperty*& property) const;

    // The ids of the schemas of kind type in order of addition; an empty
    // set for a kind other than 0, 1 and 2.
    const IdSet& PropertySchemaIds(PropertySchemaTypeEnum type) const;

    // The number of distinct ids.
    size_t Size() const;
    bool IsEmpty() const;

    Iterator begin() const;
    Iterator end() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

ZEL_API bool operator==(const PropertyDatabase::Iterator& left, const PropertyDatabase::Iterator& right);
ZEL_API bool operator!=(const PropertyDatabase::Iterator& left, const PropertyDatabase::Iterator& right);

}  // namespace Zel
