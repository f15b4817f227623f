#include "zel/properties/PropertyChecksumUtil.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "zel/data/ChangeKeyUtil.h"
#include "zel/properties/IProperty.h"
#include "zel/properties/PropertyDatabase.h"
#include "zel/properties/PropertyRelation.h"
#include "zel/properties/PropertySchema.h"
#include "zel/properties/PropertySet.h"
#include "zel/properties/PropertySingle.h"
#include "zel/properties/PropertyTable.h"
#include "zel/properties/ValueJSON.h"
#include "zel/properties/ValueSets.h"

namespace Zel {

namespace {

using Key = ChangeKeyUtil;

// Writes the texts of one checksum. It remembers the properties whose text
// is being written, so that a value id leading back to one of them stops.
class PropertyTextWriter {
public:
    PropertyTextWriter(SnapshotVersionEnum version, const PropertyDatabase* database)
        : m_longForm(version < 0 || version > 6), m_database(database)
    {
    }

    // The property named id; nothing when the database has none.
    void WritePropertyById(UTF8String& key, const UTF8String& id)
    {
        if (m_database == nullptr) {
            return;
        }
        const IProperty* property = nullptr;
        m_database->PropertyAt(id, property);  // only the pointer tells
        if (property != nullptr) {
            WriteProperty(key, *property);
        }
    }

    // Builds one text per element, sorts them by bytes and appends them.
    template <class Elements, class WriteElement>
    static void AppendSorted(UTF8String& key, size_t count, const Elements& elements, WriteElement write)
    {
        std::vector<UTF8String> texts(count);
        for (size_t i = 0; i < count; ++i) {
            write(texts[i], elements, i);
        }
        std::sort(texts.begin(), texts.end());
        for (const UTF8String& text : texts) {
            key += text;
        }
    }

private:
    class Expanding {
    public:
        Expanding(std::vector<const IProperty*>& stack, const IProperty& property) : m_stack(stack)
        {
            m_stack.push_back(&property);
        }
        ~Expanding() { m_stack.pop_back(); }
        Expanding(const Expanding&) = delete;
        Expanding& operator=(const Expanding&) = delete;

    private:
        std::vector<const IProperty*>& m_stack;
    };

    void WriteProperty(UTF8String& key, const IProperty& property)
    {
        if (std::find(m_expanding.begin(), m_expanding.end(), &property) != m_expanding.end()) {
            return;
        }
        const Expanding guard(m_expanding, property);
        if (const auto* single = dynamic_cast<const PropertySingle*>(&property)) {
            WriteSingle(key, *single);
        } else if (const auto* complex = dynamic_cast<const PropertyComplex*>(&property)) {
            WriteComplex(key, *complex);
        } else if (const auto* set = dynamic_cast<const PropertySet*>(&property)) {
            WriteSet(key, *set);
        } else if (const auto* table = dynamic_cast<const PropertyTable*>(&property)) {
            WriteTable(key, *table);
        } else if (const auto* relation = dynamic_cast<const PropertyRelation*>(&property)) {
            WriteRelation(key, *relation);
        } else if (const auto* schema = dynamic_cast<const PropertySchema*>(&property)) {
            WriteSchema(key, *schema);
        }
    }

    // The fields that the long form adds, each only when not empty.
    void WriteExtraFields(UTF8String& key, const IProperty& property) const
    {
        if (!m_longForm) {
            return;
        }
        if (!property.Label().IsEmpty()) {
            Key::dump_description(key, "Label");
            Key::Append(key, property.Label());
        }
        if (!property.TypeId().IsEmpty()) {
            Key::dump_description(key, "TypeId");
            Key::Append(key, property.TypeId());
        }
        if (!property.Description().IsEmpty()) {
            Key::dump_description(key, "Description");
            Key::Append(key, property.Description());
        }
    }

    void WriteSingle(UTF8String& key, const PropertySingle& single)
    {
        Key::dump_description(key, "PropertySingle");
        Key::dump_description(key, "Name");
        Key::Append(key, single.Name());
        WriteExtraFields(key, single);
        Key::dump_description(key, "Value");
        WriteValue(key, single.Value());
    }

    // The short form carries the description after the usage name; the long
    // form moves it to the extra fields.
    void WriteComplex(UTF8String& key, const PropertyComplex& complex)
    {
        Key::dump_description(key, "PropertyComplex");
        Key::dump_description(key, "Name");
        Key::Append(key, complex.Name());
        WriteExtraFields(key, complex);
        Key::dump_description(key, "UsageName");
        Key::Append(key, complex.UsageName());
        if (!m_longForm) {
            Key::dump_description(key, "Description");
            Key::Append(key, complex.Description());
        }
        Key::dump_description(key, "PropertyValueIdSet");
        WriteIdSet(key, complex.PropertyValueIdSet());
    }

    void WriteSet(UTF8String& key, const PropertySet& set)
    {
        Key::dump_description(key, "PropertySet");
        Key::dump_description(key, "Name");
        Key::Append(key, set.Name());
        WriteExtraFields(key, set);
        Key::dump_description(key, "PropertyValueIdSet");
        WriteIdSet(key, set.PropertyValueIdSet());
    }

    void WriteTable(UTF8String& key, const PropertyTable& table)
    {
        Key::dump_description(key, "PropertyTable");
        Key::dump_description(key, "TableName");
        Key::Append(key, table.TableName());
        WriteExtraFields(key, table);
        const size_t columns = table.ColumnCount();
        for (size_t column = 0; column < columns; ++column) {
            Key::dump_description(key, "NameAt");
            Key::Append(key, table.NameAt(column));
        }
        for (size_t row = 0, rows = table.RowCount(); row < rows; ++row) {
            for (size_t column = 0; column < columns; ++column) {
                Key::dump_description(key, "ValueAt");
                WriteValue(key, table.ValueAt(row, column));
            }
        }
    }

    void WriteRelation(UTF8String& key, const PropertyRelation& relation)
    {
        Key::dump_description(key, "PropertyRelation");
        Key::dump_description(key, "Name");
        Key::Append(key, relation.Name());
        WriteExtraFields(key, relation);
        Key::dump_description(key, "RelatingObjectValueId");
        WriteValue(key, relation.RelatingObjectValueId());
        Key::dump_description(key, "RelatedObjectValueIdSet");
        WriteIdSet(key, relation.RelatedObjectValueIdSet());
    }

    // A schema has no name: the short form starts with its type id, even an
    // empty one, the long form with the extra fields.
    void WriteSchema(UTF8String& key, const PropertySchema& schema)
    {
        Key::dump_description(key, "PropertySchema");
        if (m_longForm) {
            WriteExtraFields(key, schema);
        } else {
            Key::dump_description(key, "TypeId");
            Key::Append(key, schema.TypeId());
        }
        Key::dump_description(key, "Value");
        if (const ValueJSON* json = schema.Value()) {
            Key::dump_description(key, "ValueJSON");
            Key::Append(key, json->ToString());
        }
    }

    void WriteValue(UTF8String& key, const IValue* value)
    {
        if (value == nullptr) {
            return;
        }
        if (const auto* id = dynamic_cast<const ValueId*>(value)) {
            Key::dump_description(key, "ValueId");
            const ValueIdTypeEnum type = id->IdType();
            if (type == kValueIdType_PropertyId) {
                WritePropertyById(key, id->Value());
            } else if (type == kValueIdType_Reference) {
                Key::Append(key, id->Value());
            }
            Key::dump_description(key, "IdType");
            Key::Append(key, static_cast<uint32_t>(type));
        } else if (const auto* property = dynamic_cast<const IProperty*>(value)) {
            Key::dump_description(key, "IProperty");
            WriteProperty(key, *property);
        } else {
            Key::dump_description(key, "IValue");
            Key::Append(key, value->ToString());
        }
    }

    void WriteIdSet(UTF8String& key, const ValueIdSet* set)
    {
        if (set == nullptr || set->Size() == 0) {
            return;
        }
        Key::dump_description(key, "ValueIdSet");
        AppendSorted(key, set->Size(), *set,
                     [this](UTF8String& text, const ValueIdSet& ids, size_t i) { WriteValue(text, ids.At(i)); });
    }

    const bool m_longForm;
    const PropertyDatabase* const m_database;
    std::vector<const IProperty*> m_expanding;
};

}  // namespace

void PropertyChecksumUtil::PropertySetChecksum(UTF8String& key, const IdSet& ids, SnapshotVersionEnum version,
                                               const PropertyDatabase* database)
{
    if (ids.Size() == 0) {
        return;
    }
    Key::dump_description(key, "PropertyIdSet");
    Key::Append(key, static_cast<uint64_t>(ids.Size()));
    PropertyTextWriter writer(version, database);
    PropertyTextWriter::AppendSorted(key, ids.Size(), ids, [&writer](UTF8String& text, const IdSet& all, size_t i) {
        writer.WritePropertyById(text, all[i]);
    });
}

}  // namespace Zel
