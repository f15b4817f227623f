// The change-key text of a whole B-rep body: its topology, face surfaces and
// edge curves in one canonical text, composed once and then handed out.
//
//   BodyDataChecksum checksum(brep->BodyData());
//   UTF8String key;
//   checksum.ToString(key, kSnapshotVersion_5);   // composes, caches, appends
//   checksum.ToString(key, kSnapshotVersion_1);   // appends the cached text again
//   ChangeKeyUtil::ToSHA1(key);
//
// The walk goes from the lumps down: each shell writes its text and then all
// its faces before all its wires; a face writes its text and its surface's
// key, then the coedges of its loops; a coedge writes its text and then its
// edge. An edge is written once per body, at the first coedge that reaches
// it, with its curve's key and its two vertices (only when both vertices can
// be read); a vertex is written once per body. Edges and vertices are told
// apart by their Id. A failing query or a null entity leaves its branch out.
//
// The version only reaches the surface and curve keys, and only at the
// composition: a body composed once keeps its text whatever version a later
// call passes. The body must stay alive and unchanged while the text may
// still be composed (until the first ToString that composes a non-empty
// text). One object is for one thread at a time.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ICoEdgeData;
class IBodyData;
class IEdgeData;
class IFaceData;
class IShellData;
class IVertexData;

class ZEL_API BodyDataChecksum {
public:
    // body is not owned and may be null (the text is then empty).
    explicit BodyDataChecksum(IBodyData* body);
    // A copy has the same body and its own copies of the cached text and of
    // the record of edges and vertices written.
    BodyDataChecksum(const BodyDataChecksum& other);
    BodyDataChecksum& operator=(const BodyDataChecksum& other);
    virtual ~BodyDataChecksum();

    // Composes the text with version when none is cached (again after a
    // composition that gave an empty text), then appends it to key.
    virtual void ToString(UTF8String& key, SnapshotVersionEnum version);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// The text of one entity of a body, as the body checksum writes it. A
// builder holds its entity without owning it and appends nothing when the
// entity is null.
class ZEL_API SubEntityChecksum {
public:
    SubEntityChecksum() = default;
    virtual ~SubEntityChecksum();

    virtual void ToString(UTF8String& text, SnapshotVersionEnum version) = 0;

protected:
    SubEntityChecksum(const SubEntityChecksum&) = default;
    SubEntityChecksum& operator=(const SubEntityChecksum&) = default;
};

// Whether each face is used reversed in the shell; nothing for a shell
// whose face count fails or is below 1.
class ZEL_API ShellDataChecksum : public SubEntityChecksum {
public:
    explicit ShellDataChecksum(const IShellData* shell) : m_shell(shell) {}
    ~ShellDataChecksum() override;
    void ToString(UTF8String& text, SnapshotVersionEnum version) override;

private:
    const IShellData* m_shell;
};

// Reversed, "0" (the face is never written as curve-bounded), whether loop 0
// is outer, the parameter-box flag (and its four values when set), whether
// each loop is reversed, and whether the outer loop is the natural boundary.
class ZEL_API FaceDataChecksum : public SubEntityChecksum {
public:
    explicit FaceDataChecksum(const IFaceData* face) : m_face(face) {}
    ~FaceDataChecksum() override;
    void ToString(UTF8String& text, SnapshotVersionEnum version) override;

private:
    const IFaceData* m_face;
};

// Reversed.
class ZEL_API CoedgeDataChecksum : public SubEntityChecksum {
public:
    explicit CoedgeDataChecksum(const ICoEdgeData* coedge) : m_coedge(coedge) {}
    ~CoedgeDataChecksum() override;
    void ToString(UTF8String& text, SnapshotVersionEnum version) override;

private:
    const ICoEdgeData* m_coedge;
};

// Reversed.
class ZEL_API EdgeDataChecksum : public SubEntityChecksum {
public:
    explicit EdgeDataChecksum(const IEdgeData* edge) : m_edge(edge) {}
    ~EdgeDataChecksum() override;
    void ToString(UTF8String& text, SnapshotVersionEnum version) override;

private:
    const IEdgeData* m_edge;
};

// The position, or nothing when it cannot be read.
class ZEL_API VertexDataChecksum : public SubEntityChecksum {
public:
    explicit VertexDataChecksum(const IVertexData* vertex) : m_vertex(vertex) {}
    ~VertexDataChecksum() override;
    void ToString(UTF8String& text, SnapshotVersionEnum version) override;

private:
    const IVertexData* m_vertex;
};

}  // namespace Zel
