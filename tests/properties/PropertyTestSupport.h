// Builders and doubles shared by the property tests: id sets and rows from
// lists, a visitor that names the overload it was called through, and
// values and properties that count their destruction.
#pragma once

#include <initializer_list>
#include <string>

#include "tests/support/TextHelpers.h"
#include "zel/properties/Measure.h"
#include "zel/properties/PropertySingle.h"
#include "zel/properties/ScalarValues.h"
#include "zel/properties/ValueBounded.h"
#include "zel/properties/ValueJSON.h"
#include "zel/properties/ValueSets.h"
#include "zel/properties/ValueVisitor.h"

namespace Zel::test {

// Builds id sets and table rows from plain lists and supplies doubles that make visitor dispatch
// and destruction visible. ValueIds and IntRow return new containers filled with new elements in
// list order, which the caller must hand to an owner. VisitedBy sends a NamingVisitor through
// AcceptVisitor and returns the class name it recorded. CountedString and CountedProperty add one
// to a counter of the test when they are destroyed, so that counter must outlive them.
inline ValueIdSet* ValueIds(std::initializer_list<const char*> ids, ValueIdTypeEnum type = kValueIdType_None)
{
    auto* set = new ValueIdSet();
    for (const char* id : ids) {
        set->AddValue(new ValueId(UTF8String(id), type));
    }
    return set;
}

// The order of the list is the order of the columns; an empty list gives an empty row, not null.
inline ValueSet* IntRow(std::initializer_list<int> values)
{
    auto* row = new ValueSet();
    for (int value : values) {
        row->AddValue(new ValueInt(value));
    }
    return row;
}

// Names the Visit overload that was called.
class NamingVisitor : public ValueVisitor {
public:
    // Stays empty if no overload is called; a second visit overwrites the first.
    std::string visited;

// #Class turns the argument into text, so ZEL_TEST_NAME_VISIT(Measure) records "Measure". Because
// of override, a line for a class that ValueVisitor has no overload for does not compile.
#define ZEL_TEST_NAME_VISIT(Class) \
    void Visit(const Class*) override { visited = #Class; }
    ZEL_TEST_NAME_VISIT(MeasureWithUnit)
    ZEL_TEST_NAME_VISIT(Measure)
    ZEL_TEST_NAME_VISIT(PropertyComplex)
    ZEL_TEST_NAME_VISIT(PropertySet)
    ZEL_TEST_NAME_VISIT(PropertyRelation)
    ZEL_TEST_NAME_VISIT(PropertySchema)
    ZEL_TEST_NAME_VISIT(PropertyTable)
    ZEL_TEST_NAME_VISIT(PropertySingle)
    ZEL_TEST_NAME_VISIT(IProperty)
    ZEL_TEST_NAME_VISIT(ValueBoundedWithString)
    ZEL_TEST_NAME_VISIT(ValueBoundedWithMeasure)
    ZEL_TEST_NAME_VISIT(ValueBounded)
    ZEL_TEST_NAME_VISIT(ValueSet)
    ZEL_TEST_NAME_VISIT(ValueIdSet)
    ZEL_TEST_NAME_VISIT(ValueLogical)
    ZEL_TEST_NAME_VISIT(ValueEnum)
    ZEL_TEST_NAME_VISIT(ValueJSON)
    ZEL_TEST_NAME_VISIT(ValueNull)
    ZEL_TEST_NAME_VISIT(ValueTime)
    ZEL_TEST_NAME_VISIT(ValuePoint3D)
    ZEL_TEST_NAME_VISIT(ValuePoint2D)
    ZEL_TEST_NAME_VISIT(ValueBinary)
    ZEL_TEST_NAME_VISIT(ValueId)
    ZEL_TEST_NAME_VISIT(ValueWString)
    ZEL_TEST_NAME_VISIT(ValueAString)
    ZEL_TEST_NAME_VISIT(ValueBoolean)
    ZEL_TEST_NAME_VISIT(ValueDouble)
    ZEL_TEST_NAME_VISIT(ValueLong)
    ZEL_TEST_NAME_VISIT(ValueUInt)
    ZEL_TEST_NAME_VISIT(ValueInt)
#undef ZEL_TEST_NAME_VISIT
};

inline std::string VisitedBy(const IValue& value)
{
    NamingVisitor visitor;
    value.AcceptVisitor(&visitor);
    return visitor.visited;
}

// A text value that counts its destruction.
class CountedString : public ValueAString {
public:
    CountedString(const char* text, int& destroyed) : ValueAString(UTF8String(text)), m_destroyed(destroyed) {}
    ~CountedString() override { ++m_destroyed; }

private:
    // A reference, so that the count can still be read after this object is gone.
    int& m_destroyed;
};

// A property that counts its destruction.
class CountedProperty : public PropertySingle {
public:
    CountedProperty(const char* id, int& destroyed)
        : PropertySingle(UTF8String(id), UTF16String(u"counted"), nullptr), m_destroyed(destroyed)
    {
    }
    ~CountedProperty() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

}  // namespace Zel::test
