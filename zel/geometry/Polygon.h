// The polygons of polygon meshes: the read interfaces that consumers use
// (IPolygon, IPolygonLoop for a hole, IPolygonWithInnerLoops) and the
// editable classes that producers fill (EditablePolygon, EditablePolygonLoop,
// EditablePolygonWithInnerLoops).
//
// A polygon is a list of corners. Each corner names by index a vertex of the
// mesh, optionally a vertex normal, a style, and one texture vertex per
// texture-coordinate set. A producer gets a polygon from PolygonFactory, fills
// it and hands it to a mesh, which owns it from then on:
//
//   EditablePolygon* quad = PolygonFactory::Create(4);
//   const uint32_t corners[4] = {0, 1, 2, 3};
//   quad->SetVertexIndices(4, corners);
//   const uint32_t sets[1] = {0};
//   const uint32_t uv[4] = {0, 1, 2, 3};
//   quad->SetVertexTextures(1, 1, sets, 4, uv);
//   mesh.AddPolygon(quad);               // the mesh ends it
//
// A polygon is ended only through Destroy (the destructors are protected);
// code of the library that holds one uses internal::PolygonPtr. The corner
// count is fixed when a polygon is made; a setter given another count, or a
// null pointer, throws GeneralException and leaves the polygon as it was.
// The pointers that the read operations return point into the polygon and
// stay valid until it is changed or ended.
//
// No locks: a polygon may be read from several threads at once; every change
// needs exclusive access.
#pragma once

#include <cstdint>
#include <memory>

#include "zel/core/internal/DestroyPtr.h"
#include "zel/core/Export.h"

namespace Zel {

class VertexStyleData;
class VertexTextureData;

// One polygon of a mesh, as consumers read it. The defaults describe a
// polygon without corners.
class ZEL_API IPolygon {
 protected:
  virtual ~IPolygon();

 public:
  // A new copy, ended with Destroy by whoever takes it; null when the
  // polygon cannot be copied.
  virtual IPolygon* Clone() const;
  virtual uint32_t VertexCount() const;
  // VertexCount() mesh vertex indices.
  virtual const uint32_t* VertexIndices() const;
  // VertexCount() normal indices, or null when the polygon has no normals.
  virtual const uint32_t* VertexNormalIndices() const;
  // VertexCount() style indices, or null when the polygon has no styles.
  virtual const uint32_t* VertexStyleIndices() const;
  // The number of texture-coordinate sets, the set index of each, and per set
  // VertexCount() texture-vertex indices (set by set, in the order given to
  // SetVertexTextures); 0, null and null when the polygon has no textures.
  virtual void VertexTextures(uint32_t& setCount, const uint32_t*& setIndices,
                              const uint32_t*& textureIndices) const;
  // Ends the polygon, and with it everything it owns.
  virtual void Destroy() = 0;

  IPolygon() = default;
  IPolygon(const IPolygon&) = default;
  IPolygon& operator=(const IPolygon&) = default;
};

// One inner loop (hole) of a polygon, read like a polygon.
class ZEL_API IPolygonLoop {
 protected:
  virtual ~IPolygonLoop();

 public:
  virtual IPolygonLoop* Clone() const = 0;
  virtual uint32_t VertexCount() const;
  virtual const uint32_t* VertexIndices() const;
  virtual const uint32_t* VertexNormalIndices() const;
  virtual const uint32_t* VertexStyleIndices() const;
  virtual void VertexTextures(uint32_t& setCount, const uint32_t*& setIndices,
                              const uint32_t*& textureIndices) const;
  virtual void Destroy() = 0;

  IPolygonLoop() = default;
  IPolygonLoop(const IPolygonLoop&) = default;
  IPolygonLoop& operator=(const IPolygonLoop&) = default;
};

// A polygon with holes. The loops stay the polygon's own: they are valid
// until it is ended, and ended with it.
class ZEL_API IPolygonWithInnerLoops : public IPolygon {
 protected:
  ~IPolygonWithInnerLoops() override;

 public:
  virtual uint32_t InnerLoopCount() const = 0;
  // An index at or past InnerLoopCount() throws GeneralException.
  virtual IPolygonLoop* InnerLoopAt(uint32_t index) const = 0;

  IPolygonWithInnerLoops() = default;
  IPolygonWithInnerLoops(const IPolygonWithInnerLoops&) = default;
  IPolygonWithInnerLoops& operator=(const IPolygonWithInnerLoops&) = default;
};

namespace internal {

using PolygonPtr = DestroyPtr<IPolygon>;
using PolygonLoopPtr = DestroyPtr<IPolygonLoop>;

// The style and texture records of an editable polygon, each null until its
// setter first succeeds. Copies clone the records; an assignment replaces
// both, so a record that the source lacks is gone from the target too.
struct PolygonRecords {
  PolygonRecords();
  PolygonRecords(const PolygonRecords& other);
  PolygonRecords& operator=(const PolygonRecords& other);
  ~PolygonRecords();

  std::unique_ptr<VertexStyleData> style;
  std::unique_ptr<VertexTextureData> texture;
};

struct ZEL_API PolygonRecordAccess;

}  // namespace internal

// The setters that producers call; the defaults do nothing.
class ZEL_API EditablePolygon : public IPolygon {
 protected:
  ~EditablePolygon() override;

 public:
  EditablePolygon();
  EditablePolygon(const EditablePolygon& other);
  EditablePolygon& operator=(const EditablePolygon& other);

  // count must be VertexCount() and indices non-null.
  virtual void SetVertexIndices(uint32_t count, const uint32_t* indices);
  // As SetVertexIndices; normal indices whose first entry is 0xFFFFFFFF mark
  // the polygon as one without normals.
  virtual void SetVertexNormalIndices(uint32_t count, const uint32_t* indices);
  virtual void SetVertexStyleIndices(uint32_t count, const uint32_t* indices);
  // setIndexCount must be setCount and textureIndexCount VertexCount() times
  // setCount; a set count of 0 changes nothing. The first call fixes the set
  // count: a later call with another throws.
  virtual void SetVertexTextures(uint32_t setCount, uint32_t setIndexCount, const uint32_t* setIndices,
                                 uint32_t textureIndexCount, const uint32_t* textureIndices);

 protected:
  internal::PolygonRecords m_records;

 private:
  friend struct internal::PolygonRecordAccess;
};

// The setters of an inner loop; every loop class implements them.
class ZEL_API EditablePolygonLoop : public IPolygonLoop {
 protected:
  ~EditablePolygonLoop() override;

 public:
  EditablePolygonLoop();
  EditablePolygonLoop(const EditablePolygonLoop& other);
  EditablePolygonLoop& operator=(const EditablePolygonLoop& other);

  IPolygonLoop* Clone() const override;

  virtual void SetVertexIndices(uint32_t count, const uint32_t* indices) = 0;
  virtual void SetVertexNormalIndices(uint32_t count, const uint32_t* indices) = 0;
  virtual void SetVertexStyleIndices(uint32_t count, const uint32_t* indices) = 0;
  virtual void SetVertexTextures(uint32_t setCount, uint32_t setIndexCount, const uint32_t* setIndices,
                                 uint32_t textureIndexCount, const uint32_t* textureIndices) = 0;

 protected:
  internal::PolygonRecords m_records;

 private:
  friend struct internal::PolygonRecordAccess;
};

// The setters of a polygon with holes; the defaults do nothing.
class ZEL_API EditablePolygonWithInnerLoops : public IPolygonWithInnerLoops {
 protected:
  ~EditablePolygonWithInnerLoops() override;

 public:
  EditablePolygonWithInnerLoops();
  EditablePolygonWithInnerLoops(const EditablePolygonWithInnerLoops& other);
  EditablePolygonWithInnerLoops& operator=(const EditablePolygonWithInnerLoops& other);

  virtual void SetVertexIndices(uint32_t count, const uint32_t* indices);
  virtual void SetVertexNormalIndices(uint32_t count, const uint32_t* indices);
  virtual void SetVertexStyleIndices(uint32_t count, const uint32_t* indices);
  virtual void SetVertexTextures(uint32_t setCount, uint32_t setIndexCount, const uint32_t* setIndices,
                                 uint32_t textureIndexCount, const uint32_t* textureIndices);
  // Takes the loop: the polygon owns it from then on and ends it with itself.
  virtual void AddInnerLoop(IPolygonLoop* loop);

 protected:
  internal::PolygonRecords m_records;

 private:
  friend struct internal::PolygonRecordAccess;
};

}  // namespace Zel
