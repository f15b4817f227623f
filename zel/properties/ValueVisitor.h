// The visitor of values, measures, bounded values and properties.
//
// Every Visit does nothing, so a visitor overrides only what it needs:
//
//   class DoubleSum : public ValueVisitor {
//   public:
//       void Visit(const ValueDouble* value) override { sum += value->Value(); }
//       double sum = 0;
//   };
//
// Each class calls the overload of its own class only: a PropertyComplex
// reaches Visit(const PropertyComplex*), never Visit(const PropertySet*).
#pragma once

#include "zel/core/Export.h"

namespace Zel {

class IProperty;
class Measure;
class MeasureWithUnit;
class PropertyComplex;
class PropertyRelation;
class PropertySchema;
class PropertySet;
class PropertySingle;
class PropertyTable;
class ValueAString;
class ValueBinary;
class ValueBoolean;
class ValueBounded;
class ValueBoundedWithMeasure;
class ValueBoundedWithString;
class ValueDouble;
class ValueEnum;
class ValueId;
class ValueIdSet;
class ValueInt;
class ValueJSON;
class ValueLogical;
class ValueLong;
class ValueNull;
class ValuePoint2D;
class ValuePoint3D;
class ValueSet;
class ValueTime;
class ValueUInt;
class ValueWString;

class ZEL_API ValueVisitor {
public:
    ValueVisitor() = default;
    ValueVisitor(const ValueVisitor&) = default;
    ValueVisitor& operator=(const ValueVisitor&) = default;
    virtual ~ValueVisitor();

    virtual void Visit(const MeasureWithUnit* value);
    virtual void Visit(const Measure* value);
    virtual void Visit(const PropertyComplex* property);
    virtual void Visit(const PropertySet* property);
    virtual void Visit(const PropertyRelation* property);
    virtual void Visit(const PropertySchema* property);
    virtual void Visit(const PropertyTable* property);
    virtual void Visit(const PropertySingle* property);
    virtual void Visit(const IProperty* property);
    virtual void Visit(const ValueBoundedWithString* value);
    virtual void Visit(const ValueBoundedWithMeasure* value);
    virtual void Visit(const ValueBounded* value);
    virtual void Visit(const ValueSet* value);
    virtual void Visit(const ValueIdSet* value);
    virtual void Visit(const ValueLogical* value);
    virtual void Visit(const ValueEnum* value);
    virtual void Visit(const ValueJSON* value);
    virtual void Visit(const ValueNull* value);
    virtual void Visit(const ValueTime* value);
    virtual void Visit(const ValuePoint3D* value);
    virtual void Visit(const ValuePoint2D* value);
    virtual void Visit(const ValueBinary* value);
    virtual void Visit(const ValueId* value);
    virtual void Visit(const ValueWString* value);
    virtual void Visit(const ValueAString* value);
    virtual void Visit(const ValueBoolean* value);
    virtual void Visit(const ValueDouble* value);
    virtual void Visit(const ValueLong* value);
    virtual void Visit(const ValueUInt* value);
    virtual void Visit(const ValueInt* value);
};

}  // namespace Zel
