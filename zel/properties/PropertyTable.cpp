/*
 * Keeps a table as three separately growing lists, the column names, the column records and the
 * owned rows, and prints them as one text. The number of column names governs the rest: AddRow
 * measures a row against it, ToString loops up to it, and label and type id lookups treat an index
 * at or past it as having no record. Names therefore belong before rows, and by the time the table
 * is printed it needs either no column records or at least one per name.
 */
#include "zel/properties/PropertyTable.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "zel/core/internal/ListOps.h"
#include "zel/core/SharedObjects.h"
#include "zel/properties/internal/PropertyFields.h"
#include "zel/properties/ValueSets.h"
#include "zel/properties/internal/ValueSupport.h"

namespace Zel {
namespace {

struct ColumnRecord {
    UTF16String label;
    UTF8String typeId;
};

template <class Element>
void CheckRoom(const std::vector<Element>& list, size_t places)
{
    // reserve would throw std::length_error for such a count too, but with a wording that depends
    // on the standard library.
    if (places > list.max_size()) {
        throw std::length_error("vector too long");
    }
}

}  // namespace

struct PropertyTable::Record {
    internal::PropertyFields fields;
    std::vector<UTF16String> columnNames;
    std::vector<ColumnRecord> columns;
    internal::OwnedList<const ValueSet> rows;

    // The column record of a column below the column count, or null when
    // the table has no record for it to be read from.
    const ColumnRecord* ColumnAt(size_t column) const
    {
        // With two names and one record, column 1 passes this test and throws in CheckedAt, while
        // column 2 answers null. With two names and three records, the third record stays out of
        // reach until another name is added.
        if (columns.empty() || column >= columnNames.size()) {
            return nullptr;
        }
        return &internal::CheckedAt(columns, column);
    }
};

PropertyTable::PropertyTable(UTF8String id, UTF16String tableName)
{
    m_d->fields.id = std::move(id);
    m_d->fields.name = std::move(tableName);
}

PropertyTable::PropertyTable(UTF8String id, UTF16String tableName, UTF8String sourceType)
    : PropertyTable(std::move(id), std::move(tableName))
{
    m_d->fields.sourceType = std::move(sourceType);
}

PropertyTable::PropertyTable(UTF8String id, UTF16String tableName, UTF8String sourceType, bool visible)
    : PropertyTable(std::move(id), std::move(tableName), std::move(sourceType))
{
    m_d->fields.SetVisible(visible);
}

PropertyTable::~PropertyTable() = default;

UTF8String PropertyTable::ToString() const
{
    UTF8String text = internal::PropertyHead(*this, m_d->fields.name, true);
    // Written even when there are no columns, so the head ends in a comma either way.
    text += ",";
    const size_t columnCount = ColumnCount();
    for (size_t c = 0; c < columnCount; ++c) {
        if (c > 0) {
            text += ",";
        }
        const UTF16String& label = LabelAt(c);
        // Columns (A, x) and (B, no type id) print as "A,x,B". A column with neither text leaves
        // just its separator, and one with only a type id y prints ",y".
        if (!label.IsEmpty()) {
            text += UTF8String(label);
        }
        const UTF8String& typeId = TypeIdAt(c);
        if (!typeId.IsEmpty()) {
            text += ",";
            text += typeId;
        }
    }
    // Each row on a line of its own, so that a reader can tell where the
    // columns end and each row begins.
    for (size_t r = 0; r < RowCount(); ++r) {
        text += "\n";
        for (size_t c = 0; c < columnCount; ++c) {
            if (c > 0) {
                text += ",";
            }
            // A null value prints nothing but keeps its separators, so 1, null, 3 becomes "1,,3"
            // and later values stay in their columns.
            if (const IValue* value = ValueAt(r, c)) {
                text += value->ToString();
            }
        }
    }
    return text;
}

void PropertyTable::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }

ZEL_DEFINE_PROPERTY_FIELD_ACCESS(PropertyTable)

UTF16String PropertyTable::TableName() const { return m_d->fields.name; }
void PropertyTable::SetTypeId(UTF8String typeId) { m_d->fields.typeId = std::move(typeId); }

// Raises ColumnCount() at once, while rows already held keep their size and are not measured
// again.
void PropertyTable::AddColumnName(const UTF16String& name) { m_d->columnNames.push_back(name); }

void PropertyTable::AddColumn(UTF16String label, UTF8String typeId)
{
    m_d->columns.push_back(ColumnRecord{std::move(label), std::move(typeId)});
}

size_t PropertyTable::ColumnCount() const { return m_d->columnNames.size(); }
UTF16String PropertyTable::NameAt(size_t column) const { return internal::CheckedAt(m_d->columnNames, column); }

// The reference may point into the list of column records, so a later AddColumn can invalidate it
// by reallocating that list.
const UTF16String& PropertyTable::LabelAt(size_t column) const
{
    const ColumnRecord* record = m_d->ColumnAt(column);
    return record != nullptr ? record->label : internal::EmptyPropertyLabel();
}

const UTF8String& PropertyTable::TypeIdAt(size_t column) const
{
    const ColumnRecord* record = m_d->ColumnAt(column);
    return record != nullptr ? record->typeId : internal::EmptyPropertyTypeId();
}

bool PropertyTable::AddRow(const ValueSet* row)
{
    // Null is tested first because Size() is called on the row. While there are no column names,
    // only an empty row is accepted.
    if (row == nullptr || row->Size() != ColumnCount()) {
        return false;
    }
    internal::AppendOwned(m_d->rows, row);
    return true;
}

size_t PropertyTable::RowCount() const { return m_d->rows.size(); }

const IValue* PropertyTable::ValueAt(size_t row, size_t column) const
{
    return internal::OwnedAt(m_d->rows, row)->At(column);
}

void PropertyTable::SetTableSize(size_t rows, size_t columns)
{
    // Every count is checked before anything is reserved.
    CheckRoom(m_d->columnNames, columns);
    CheckRoom(m_d->columns, columns);
    CheckRoom(m_d->rows, rows);
    // reserve never shrinks a list, so a count below the present capacity has no effect.
    m_d->columnNames.reserve(columns);
    m_d->columns.reserve(columns);
    m_d->rows.reserve(rows);
}

}  // namespace Zel
