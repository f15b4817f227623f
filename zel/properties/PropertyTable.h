// A property that holds a table of values with described columns.
//
//   PropertyTable table("t1", u"T", "S");
//   table.AddColumnName(u"first");       // the names give the column count
//   table.AddColumnName(u"second");
//   table.AddColumn(u"A", "x");          // the column records: label, type id
//   table.AddColumn(u"B", "");
//   auto* row = new ValueSet();
//   row->AddValue(new ValueInt(1));
//   row->AddValue(new ValueInt(2));
//   table.AddRow(row);                   // true: the table owns the row now
//
// The column names and the column records are two lists read by the same
// index; the names count the columns, the records describe them. A row
// must have one value per column name.
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/properties/IProperty.h"

namespace Zel {

class ValueSet;

class ZEL_API PropertyTable : public IProperty {
public:
    PropertyTable(UTF8String id, UTF16String tableName);
    PropertyTable(UTF8String id, UTF16String tableName, UTF8String sourceType);
    PropertyTable(UTF8String id, UTF16String tableName, UTF8String sourceType, bool visible);
    ~PropertyTable() override;

    // id "," table name "," [label ","] [type id ","] [description ","]
    // source type ","; then each column's label and, when it has one, ","
    // and its type id, the columns separated by ","; then each row on a
    // line of its own (a "\n" before it), its values separated by ",".
    // Throws std::out_of_range("invalid vector subscript") when the table
    // has column records, but fewer than column names, and when a row is
    // shorter than the column names (names added after the row).
    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;

    UTF8String Id() const override;
    UTF8String SourceType() const override;
    IsValueSpecifiedEnum IsVisible(bool& visible) const override;
    const UTF16String& Label() const& override;
    const UTF8String& TypeId() const& override;
    const UTF16String& Description() const& override;

    UTF16String TableName() const;

    void SetLabel(UTF16String label);
    void SetDescription(UTF16String description);
    void SetTypeId(UTF8String typeId);

    void AddColumnName(const UTF16String& name);
    void AddColumn(UTF16String label, UTF8String typeId);
    // The number of column names.
    size_t ColumnCount() const;
    // Throws std::out_of_range("invalid vector subscript") past the end.
    UTF16String NameAt(size_t column) const;
    // The column record's label and type id; the empty text while there are
    // no column records or when column is not below ColumnCount(). A column
    // below ColumnCount() without a record throws std::out_of_range("invalid
    // vector subscript").
    const UTF16String& LabelAt(size_t column) const;
    const UTF8String& TypeIdAt(size_t column) const;

    // Appends row and takes it over when its size is ColumnCount(); answers
    // false and leaves a null row or one of another size with the caller.
    bool AddRow(const ValueSet* row);
    size_t RowCount() const;
    // Throws std::out_of_range("invalid vector subscript") past the rows or
    // the row's values.
    const IValue* ValueAt(size_t row, size_t column) const;

    // Makes room for `rows` rows and `columns` column names and records;
    // changes no count and no content. More than a list can hold throws
    // std::length_error("vector too long").
    void SetTableSize(size_t rows, size_t columns);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
