/*
 * Gives the visitor its do-nothing defaults; no body touches its argument, so the forward
 * declarations in the header are enough and no value or property class has to be included.
 */
#include "zel/properties/ValueVisitor.h"

namespace Zel {

// As the first virtual function not defined in the class, this is the key function under the
// Itanium C++ ABI, which places the vtable with this definition.
ValueVisitor::~ValueVisitor() = default;

void ValueVisitor::Visit(const MeasureWithUnit*) {}
void ValueVisitor::Visit(const Measure*) {}
void ValueVisitor::Visit(const PropertyComplex*) {}
void ValueVisitor::Visit(const PropertySet*) {}
void ValueVisitor::Visit(const PropertyRelation*) {}
void ValueVisitor::Visit(const PropertySchema*) {}
void ValueVisitor::Visit(const PropertyTable*) {}
void ValueVisitor::Visit(const PropertySingle*) {}
// No overload forwards to a wider one: a visitor that overrides only this one gets nothing from a
// call to Visit(const PropertySet*).
void ValueVisitor::Visit(const IProperty*) {}
void ValueVisitor::Visit(const ValueBoundedWithString*) {}
void ValueVisitor::Visit(const ValueBoundedWithMeasure*) {}
void ValueVisitor::Visit(const ValueBounded*) {}
void ValueVisitor::Visit(const ValueSet*) {}
void ValueVisitor::Visit(const ValueIdSet*) {}
void ValueVisitor::Visit(const ValueLogical*) {}
void ValueVisitor::Visit(const ValueEnum*) {}
void ValueVisitor::Visit(const ValueJSON*) {}
void ValueVisitor::Visit(const ValueNull*) {}
void ValueVisitor::Visit(const ValueTime*) {}
void ValueVisitor::Visit(const ValuePoint3D*) {}
void ValueVisitor::Visit(const ValuePoint2D*) {}
void ValueVisitor::Visit(const ValueBinary*) {}
void ValueVisitor::Visit(const ValueId*) {}
void ValueVisitor::Visit(const ValueWString*) {}
void ValueVisitor::Visit(const ValueAString*) {}
void ValueVisitor::Visit(const ValueBoolean*) {}
void ValueVisitor::Visit(const ValueDouble*) {}
void ValueVisitor::Visit(const ValueLong*) {}
void ValueVisitor::Visit(const ValueUInt*) {}
void ValueVisitor::Visit(const ValueInt*) {}

}  // namespace Zel
