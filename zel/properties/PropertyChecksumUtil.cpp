#include "zel/properties/PropertyChecksumUtil.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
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

// Writes the texts of one checksum. Producers nest properties as deep as
// their files do, so the writer keeps its own stack of pending work instead
// of recursing: a chain of any length costs heap, never the thread's stack.
//
// Each text is written front to back into its target. The fields of a
// property that need no lookup go in at once; what must be expanded (values,
// value-id sets, referenced properties) is pushed as tasks in reverse, so
// that they run in order and each finishes before the field after it. A
// value-id set writes each member into a text of its own, then sorts them
// and appends them to its target.
//
// A property is marked while its text is being written (until its Unmark
// task runs); a reference that reaches a marked property writes nothing for
// it, so cyclic references end.
class PropertyTextWriter {
public:
    PropertyTextWriter(SnapshotVersionEnum version, const PropertyDatabase* database)
        : m_longForm(version < 0 || version > 6), m_database(database)
    {
    }

    // Writes the property named id into text; nothing when the database has
    // none.
    void Write(UTF8String& text, const UTF8String& id)
    {
        PushPropertyById(id, text);
        Run();
    }

    // The texts, sorted by bytes, appended to key.
    static void AppendSorted(UTF8String& key, std::vector<UTF8String>& texts)
    {
        std::sort(texts.begin(), texts.end());
        for (const UTF8String& text : texts) {
            key += text;
        }
    }

private:
    struct Task {
        enum Kind { kProperty, kValue, kIdSet, kIdType, kUnmark, kSortInto };
        Kind kind;
        const void* subject;  // the property, value or value-id set
        UTF8String* target;  // null for kUnmark
        uint32_t idType = 0;
        std::unique_ptr<std::vector<UTF8String>> texts;  // kSortInto: the members' texts
    };

    void Push(Task::Kind kind, const void* subject, UTF8String* target)
    {
        m_tasks.push_back(Task{kind, subject, target, 0, nullptr});
    }

    void PushPropertyById(const UTF8String& id, UTF8String& target)
    {
        if (m_database == nullptr) {
            return;
        }
        const IProperty* property = nullptr;
        m_database->PropertyAt(id, property);  // only the pointer tells
        if (property != nullptr) {
            Push(Task::kProperty, property, &target);
        }
    }

    void Run()
    {
        while (!m_tasks.empty()) {
            Task task = std::move(m_tasks.back());
            m_tasks.pop_back();
            switch (task.kind) {
            case Task::kProperty:
                StartProperty(*task.target, *static_cast<const IProperty*>(task.subject));
                break;
            case Task::kValue:
                StartValue(*task.target, static_cast<const IValue*>(task.subject));
                break;
            case Task::kIdSet:
                StartIdSet(*task.target, static_cast<const ValueIdSet*>(task.subject));
                break;
            case Task::kIdType:
                Key::dump_description(*task.target, "IdType");
                Key::Append(*task.target, task.idType);
                break;
            case Task::kUnmark:
                m_marked.erase(static_cast<const IProperty*>(task.subject));
                break;
            case Task::kSortInto:
                AppendSorted(*task.target, *task.texts);
                break;
            }
        }
    }

    void StartProperty(UTF8String& key, const IProperty& property)
    {
        if (!m_marked.insert(&property).second) {
            return;
        }
        Push(Task::kUnmark, &property, nullptr);
        if (const auto* single = dynamic_cast<const PropertySingle*>(&property)) {
            StartSingle(key, *single);
        } else if (const auto* complex = dynamic_cast<const PropertyComplex*>(&property)) {
            StartComplex(key, *complex);
        } else if (const auto* set = dynamic_cast<const PropertySet*>(&property)) {
            StartSet(key, *set);
        } else if (const auto* table = dynamic_cast<const PropertyTable*>(&property)) {
            StartTable(key, *table);
        } else if (const auto* relation = dynamic_cast<const PropertyRelation*>(&property)) {
            StartRelation(key, *relation);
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

    // The kind's label, its name and, in the long form, the extra fields:
    // how every kind but the schema begins.
    void WriteHead(UTF8String& key, const char* kind, const char* nameLabel, const UTF16String& name,
                   const IProperty& property) const
    {
        Key::dump_description(key, kind);
        Key::dump_description(key, nameLabel);
        Key::Append(key, name);
        WriteExtraFields(key, property);
    }

    void StartSingle(UTF8String& key, const PropertySingle& single)
    {
        WriteHead(key, "PropertySingle", "Name", single.Name(), single);
        Key::dump_description(key, "Value");
        Push(Task::kValue, single.Value(), &key);
    }

    // The short form carries the description after the usage name; the long
    // form moves it to the extra fields.
    void StartComplex(UTF8String& key, const PropertyComplex& complex)
    {
        WriteHead(key, "PropertyComplex", "Name", complex.Name(), complex);
        Key::dump_description(key, "UsageName");
        Key::Append(key, complex.UsageName());
        if (!m_longForm) {
            Key::dump_description(key, "Description");
            Key::Append(key, complex.Description());
        }
        Key::dump_description(key, "PropertyValueIdSet");
        Push(Task::kIdSet, complex.PropertyValueIdSet(), &key);
    }

    void StartSet(UTF8String& key, const PropertySet& set)
    {
        WriteHead(key, "PropertySet", "Name", set.Name(), set);
        Key::dump_description(key, "PropertyValueIdSet");
        Push(Task::kIdSet, set.PropertyValueIdSet(), &key);
    }

    void StartTable(UTF8String& key, const PropertyTable& table)
    {
        WriteHead(key, "PropertyTable", "TableName", table.TableName(), table);
        const size_t columns = table.ColumnCount();
        for (size_t column = 0; column < columns; ++column) {
            Key::dump_description(key, "NameAt");
            Key::Append(key, table.NameAt(column));
        }
        // "ValueAt", row by row: pushed from the last cell back.
        for (size_t row = table.RowCount(); row-- > 0;) {
            for (size_t column = columns; column-- > 0;) {
                Push(Task::kValue, table.ValueAt(row, column), &key);
            }
        }
    }

    void StartRelation(UTF8String& key, const PropertyRelation& relation)
    {
        WriteHead(key, "PropertyRelation", "Name", relation.Name(), relation);
        // "RelatingObjectValueId", then "RelatedObjectValueIdSet".
        Push(Task::kIdSet, relation.RelatedObjectValueIdSet(), &key);
        Push(Task::kValue, relation.RelatingObjectValueId(), &key);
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

    void StartValue(UTF8String& key, const IValue* value)
    {
        if (value == nullptr) {
            return;
        }
        if (const auto* id = dynamic_cast<const ValueId*>(value)) {
            Key::dump_description(key, "ValueId");
            const ValueIdTypeEnum type = id->IdType();
            m_tasks.push_back(Task{Task::kIdType, nullptr, &key, static_cast<uint32_t>(type), nullptr});
            if (type == kValueIdType_PropertyId) {
                PushPropertyById(id->Value(), key);
            } else if (type == kValueIdType_Reference) {
                Key::Append(key, id->Value());
            }
        } else if (const auto* property = dynamic_cast<const IProperty*>(value)) {
            Key::dump_description(key, "IProperty");
            Push(Task::kProperty, property, &key);
        } else {
            Key::dump_description(key, "IValue");
            Key::Append(key, value->ToString());
        }
    }

    void StartIdSet(UTF8String& key, const ValueIdSet* set)
    {
        if (set == nullptr || set->Size() == 0) {
            return;
        }
        Key::dump_description(key, "ValueIdSet");
        const size_t count = set->Size();
        if (count == 1) {
            // Nothing to sort: the member writes straight into the target, so
            // that a chain of one-member sets is not copied at every level.
            Push(Task::kValue, set->At(0), &key);
            return;
        }
        auto texts = std::make_unique<std::vector<UTF8String>>(count);
        std::vector<UTF8String>& members = *texts;
        m_tasks.push_back(Task{Task::kSortInto, nullptr, &key, 0, std::move(texts)});
        for (size_t i = count; i-- > 0;) {
            Push(Task::kValue, set->At(i), &members[i]);
        }
    }

    const bool m_longForm;
    const PropertyDatabase* const m_database;
    std::vector<Task> m_tasks;
    std::unordered_set<const IProperty*> m_marked;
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
    std::vector<UTF8String> texts(ids.Size());
    for (size_t i = 0; i < texts.size(); ++i) {
        writer.Write(texts[i], ids[i]);
    }
    PropertyTextWriter::AppendSorted(key, texts);
}

}  // namespace Zel
