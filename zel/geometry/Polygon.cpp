// The defaults of the polygon interfaces and the record handling shared by
// the editable polygon classes.
#include "zel/geometry/Polygon.h"

#include <typeinfo>

#include "zel/core/RunTimeClassName.h"
#include "zel/geometry/internal/PolygonRecordAccess.h"
#include "zel/geometry/internal/VertexStyleData.h"
#include "zel/geometry/internal/VertexTextureData.h"

namespace Zel {

namespace {

// Supplies the neutral answers of the polygon interfaces: counts of zero, null index arrays, null
// clones, and setters that ignore their arguments. A derived class therefore overrides just the
// data it carries. PolygonRecords holds a style and a texture record, either of which may be null,
// and copies them by cloning, while PolygonRecordAccess reports a record's run-time class name.
void NoTextures(uint32_t& setCount, const uint32_t*& setIndices, const uint32_t*& textureIndices) {
  setCount = 0;
  setIndices = nullptr;
  textureIndices = nullptr;
}

}  // namespace

IPolygon::~IPolygon() = default;
// A class that does not override this cannot be duplicated through the interface, so callers have
// to be ready for null.
IPolygon* IPolygon::Clone() const { return nullptr; }
uint32_t IPolygon::VertexCount() const { return 0; }
// The null array goes with the count of 0 above, so a loop bounded by VertexCount() reads nothing.
// An override of one needs a matching override of the other.
const uint32_t* IPolygon::VertexIndices() const { return nullptr; }
const uint32_t* IPolygon::VertexNormalIndices() const { return nullptr; }
const uint32_t* IPolygon::VertexStyleIndices() const { return nullptr; }
void IPolygon::VertexTextures(uint32_t& setCount, const uint32_t*& setIndices,
                              const uint32_t*& textureIndices) const {
  // Writes all three outputs, so the caller may pass uninitialised variables and still read a
  // count of 0 and two null pointers.
  NoTextures(setCount, setIndices, textureIndices);
}

IPolygonLoop::~IPolygonLoop() = default;
uint32_t IPolygonLoop::VertexCount() const { return 0; }
const uint32_t* IPolygonLoop::VertexIndices() const { return nullptr; }
const uint32_t* IPolygonLoop::VertexNormalIndices() const { return nullptr; }
const uint32_t* IPolygonLoop::VertexStyleIndices() const { return nullptr; }
void IPolygonLoop::VertexTextures(uint32_t& setCount, const uint32_t*& setIndices,
                                  const uint32_t*& textureIndices) const {
  NoTextures(setCount, setIndices, textureIndices);
}

IPolygonWithInnerLoops::~IPolygonWithInnerLoops() = default;

namespace internal {

PolygonRecords::PolygonRecords() = default;

// Each record is cloned through its own Clone(), so the two objects do not share records. A null
// record stays null in the copy.
PolygonRecords::PolygonRecords(const PolygonRecords& other)
    : style(other.style ? other.style->Clone() : nullptr),
      texture(other.texture ? other.texture->Clone() : nullptr) {}

PolygonRecords& PolygonRecords::operator=(const PolygonRecords& other) {
  if (this == &other) return *this;
  // Both clones first, so that a failed allocation leaves the target whole.
  PolygonRecords copy(other);
  // The moves also carry null over: assigning from a source without a style drops the style the
  // target had.
  style = std::move(copy.style);
  texture = std::move(copy.texture);
  return *this;
}

// Defined here, where the headers of both data classes are included, so that the records are
// destroyed as complete types.
PolygonRecords::~PolygonRecords() = default;

// The null test has to come before typeid, which throws std::bad_typeid for a dereferenced null
// pointer to a polymorphic class. A missing record gives an empty name.
UTF8String PolygonRecordAccess::ClassName(const VertexStyleData* record) {
  return record ? RunTimeClassName(typeid(*record)) : UTF8String();
}

UTF8String PolygonRecordAccess::ClassName(const VertexTextureData* record) {
  return record ? RunTimeClassName(typeid(*record)) : UTF8String();
}

}  // namespace internal

EditablePolygon::EditablePolygon() = default;
EditablePolygon::EditablePolygon(const EditablePolygon& other) = default;
EditablePolygon& EditablePolygon::operator=(const EditablePolygon& other) = default;
EditablePolygon::~EditablePolygon() = default;
// This default stores nothing and reports no error, so indices passed to a class without its own
// override are silently dropped. The same holds for the other setters below.
void EditablePolygon::SetVertexIndices(uint32_t, const uint32_t*) {}
void EditablePolygon::SetVertexNormalIndices(uint32_t, const uint32_t*) {}
void EditablePolygon::SetVertexStyleIndices(uint32_t, const uint32_t*) {}
void EditablePolygon::SetVertexTextures(uint32_t, uint32_t, const uint32_t*, uint32_t, const uint32_t*) {}

EditablePolygonLoop::EditablePolygonLoop() = default;
EditablePolygonLoop::EditablePolygonLoop(const EditablePolygonLoop& other) = default;
EditablePolygonLoop& EditablePolygonLoop::operator=(const EditablePolygonLoop& other) = default;
EditablePolygonLoop::~EditablePolygonLoop() = default;
// Still null at this level: a concrete loop class has to override it before its loops can be
// cloned.
IPolygonLoop* EditablePolygonLoop::Clone() const { return nullptr; }

EditablePolygonWithInnerLoops::EditablePolygonWithInnerLoops() = default;
EditablePolygonWithInnerLoops::EditablePolygonWithInnerLoops(const EditablePolygonWithInnerLoops& other) =
    default;
EditablePolygonWithInnerLoops& EditablePolygonWithInnerLoops::operator=(
    const EditablePolygonWithInnerLoops& other) = default;
EditablePolygonWithInnerLoops::~EditablePolygonWithInnerLoops() = default;
void EditablePolygonWithInnerLoops::SetVertexIndices(uint32_t, const uint32_t*) {}
void EditablePolygonWithInnerLoops::SetVertexNormalIndices(uint32_t, const uint32_t*) {}
void EditablePolygonWithInnerLoops::SetVertexStyleIndices(uint32_t, const uint32_t*) {}
void EditablePolygonWithInnerLoops::SetVertexTextures(uint32_t, uint32_t, const uint32_t*, uint32_t,
                                                      const uint32_t*) {}
// The pointer is neither kept, copied nor deleted here, so with this default the loop remains the
// caller's to release.
void EditablePolygonWithInnerLoops::AddInnerLoop(IPolygonLoop*) {}

}  // namespace Zel
