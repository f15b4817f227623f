#include "zel/core/TypesafeId.h"

#include <utility>

// What a typed id is as a value. What it accepts depends on the object kinds,
// which live above this folder: the checks, and the constructors from an
// object, are in zel/model/TypedIdChecks.cpp.

namespace Zel {

namespace {

const UTF8String& EmptyId()
{
    static const UTF8String empty;
    return empty;
}

}  // namespace

// TypesafeId and ChildId.

TypesafeId::TypesafeId(const UTF8String& id)
{
    *m_id = id;
}

TypesafeId::TypesafeId(const TypesafeId& other) = default;
TypesafeId::TypesafeId(TypesafeId&& other) noexcept = default;
TypesafeId& TypesafeId::operator=(const TypesafeId& other) = default;
TypesafeId& TypesafeId::operator=(TypesafeId&& other) noexcept = default;
TypesafeId::~TypesafeId() = default;

const UTF8String& TypesafeId::Id() const
{
    return m_id ? *m_id : EmptyId();
}

bool TypesafeId::operator==(const UTF8String& id) const
{
    return Id() == id;
}

ChildId::ChildId(const UTF8String& id) : TypesafeId(id) {}
ChildId::ChildId(const ChildId& other) = default;
ChildId::ChildId(ChildId&& other) noexcept = default;
ChildId& ChildId::operator=(const ChildId& other) = default;
ChildId& ChildId::operator=(ChildId&& other) noexcept = default;
ChildId::~ChildId() = default;

// Copies, moves and the destructor of a typed id.
#define ZEL_DEFINE_ID_VALUE(Class)                              \
    Class::Class(const Class& other) = default;                \
    Class::Class(Class&& other) noexcept = default;            \
    Class& Class::operator=(const Class& other) = default;     \
    Class& Class::operator=(Class&& other) noexcept = default; \
    Class::~Class() = default;

// The default constructor: the empty id text.
#define ZEL_DEFAULT_ID(Class, Base) \
    Class::Class() : Base(UTF8String()) {}

ZEL_DEFINE_ID_VALUE(AssemblyChildId)
ZEL_DEFAULT_ID(AssemblyChildId, ChildId)

ZEL_DEFINE_ID_VALUE(AssemblyFeatureOverrideChildId)
ZEL_DEFAULT_ID(AssemblyFeatureOverrideChildId, ChildId)

ZEL_DEFINE_ID_VALUE(ExtensionGeometryChildId)
ZEL_DEFAULT_ID(ExtensionGeometryChildId, ChildId)

ZEL_DEFINE_ID_VALUE(FileChildId)
ZEL_DEFAULT_ID(FileChildId, ChildId)

ZEL_DEFINE_ID_VALUE(GeometricSetChildId)
ZEL_DEFAULT_ID(GeometricSetChildId, ChildId)

ZEL_DEFINE_ID_VALUE(AnnotationCalloutElementChildId)
ZEL_DEFAULT_ID(AnnotationCalloutElementChildId, ChildId)

ZEL_DEFINE_ID_VALUE(InstanceChildId)
ZEL_DEFAULT_ID(InstanceChildId, ChildId)

ZEL_DEFINE_ID_VALUE(PartChildId)
ZEL_DEFAULT_ID(PartChildId, ChildId)

ZEL_DEFINE_ID_VALUE(AnnotationCalloutChildId)
ZEL_DEFAULT_ID(AnnotationCalloutChildId, ChildId)

ZEL_DEFINE_ID_VALUE(RootId)
ZEL_DEFAULT_ID(RootId, TypesafeId)

ZEL_DEFINE_ID_VALUE(MaterialId)

ZEL_DEFINE_ID_VALUE(BooleanOperandId)

ZEL_DEFINE_ID_VALUE(AECTypeObjectId)
ZEL_DEFAULT_ID(AECTypeObjectId, TypesafeId)

ZEL_DEFINE_ID_VALUE(SharedGeometryComponentId)
ZEL_DEFAULT_ID(SharedGeometryComponentId, TypesafeId)

#undef ZEL_DEFAULT_ID
#undef ZEL_DEFINE_ID_VALUE

}  // namespace Zel
