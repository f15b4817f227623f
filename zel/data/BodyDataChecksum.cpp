#include "zel/data/BodyDataChecksum.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "zel/core/internal/StringAccess.h"
#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/GeometryChecksumUtil.h"
#include "zel/data/internal/KeyText.h"
#include "zel/data/TopologyData.h"

namespace Zel {

namespace {

// The ids of the edges (or the vertices) already written. Producers number
// their edges and vertices densely from 0 or 1, so ids below kDenseIds are
// kept as bits (at most 2 MB, one load per lookup); larger ids go to a hash
// set. Every edge and vertex of a body is looked up here at least once, so
// this is the walk's hot path.
class WrittenIds {
public:
    // Records id; answers false when it was recorded before.
    bool Insert(uint32_t id)
    {
        if (id >= kDenseIds) {
            return m_sparse.insert(id).second;
        }
        const size_t word = id >> 6;
        if (word >= m_dense.size()) {
            m_dense.resize(std::max(word + 1, 2 * m_dense.size()));
        }
        const uint64_t bit = uint64_t{1} << (id & 63);
        if ((m_dense[word] & bit) != 0) {
            return false;
        }
        m_dense[word] |= bit;
        return true;
    }

    void Clear()
    {
        m_dense.clear();
        m_sparse.clear();
    }

private:
    static constexpr uint32_t kDenseIds = uint32_t{1} << 24;

    std::vector<uint64_t> m_dense;
    std::unordered_set<uint32_t> m_sparse;
};

}  // namespace

struct BodyDataChecksum::Record {
    UTF8String text;
    IBodyData* body = nullptr;
    WrittenIds edges;
    WrittenIds vertices;
};

namespace {

// One composition of a body's text. The topology has a fixed number of
// levels, so the walk is loops within loops, never a recursion whose depth
// follows the size of the body.
class Composer {
public:
    Composer(UTF8String& text, WrittenIds& edges, WrittenIds& vertices, SnapshotVersionEnum version)
        : m_text(text), m_edges(edges), m_vertices(vertices), m_version(version)
    {
    }

    // Room for the text of a body of this many faces, made before the walk
    // so that the text is written into one block instead of being moved at
    // every doubling. A face brings its surface's key, about two edges with
    // their curves' keys and one vertex: some 260 bytes for flat faces with
    // straight edges, so the estimate leaves room above that, or the last
    // few faces would move the whole text to a block twice its size. A count
    // that a producer overstates reserves address space, not memory, and is
    // bounded all the same.
    static size_t ExpectedBytes(const IBodyData& body)
    {
        constexpr size_t kBytesPerFace = 320;
        constexpr size_t kMostFaces = size_t{1} << 20;
        size_t faces = 0;
        Each(body, &IBodyData::NumLumps, &IBodyData::Lump, [&faces](const ILumpData& lump) {
            Each(lump, &ILumpData::NumShells, &ILumpData::Shell, [&faces](const IShellData& shell) {
                int32_t count = 0;
                if (shell.NumFaces(count) == kDataReturnCode_Ok && count > 0) {
                    faces += static_cast<size_t>(count);
                }
            });
        });
        return (faces < kMostFaces ? faces : kMostFaces) * kBytesPerFace;
    }

    void Body(const IBodyData& body)
    {
        Each(body, &IBodyData::NumLumps, &IBodyData::Lump, [this](const ILumpData& lump) { Lump(lump); });
    }

private:
    // Each part that owner's getter hands out, in order; none when the count
    // fails.
    template <class Owner, class Part, class Visit>
    static void Each(const Owner& owner, DataReturnCodeEnum (Owner::*count)(int32_t&) const,
                     DataReturnCodeEnum (Owner::*at)(int32_t, Part*&) const, Visit visit)
    {
        int32_t parts = 0;
        if ((owner.*count)(parts) != kDataReturnCode_Ok) {
            return;
        }
        for (int32_t i = 0; i < parts; ++i) {
            Part* part = nullptr;
            if ((owner.*at)(i, part) == kDataReturnCode_Ok && part != nullptr) {
                visit(*part);
            }
        }
    }

    // Lumps write nothing of their own.
    void Lump(const ILumpData& lump)
    {
        Each(lump, &ILumpData::NumShells, &ILumpData::Shell, [this](const IShellData& shell) { Shell(shell); });
    }

    void Shell(const IShellData& shell)
    {
        ShellDataChecksum(&shell).ToString(m_text, m_version);

        Each(shell, &IShellData::NumFaces, &IShellData::Face, [this](const IFaceData& face) { Face(face); });
        Each(shell, &IShellData::NumWires, &IShellData::Wire, [this](const IWireData& wire) { CoEdges(wire); });
    }

    void Face(const IFaceData& face)
    {
        FaceDataChecksum(&face).ToString(m_text, m_version);

        ISurfaceData* surface = nullptr;
        if (face.Surface(surface) == kDataReturnCode_Ok && surface != nullptr) {
            ChangeKeyUtil::dump_description(m_text, "Surface");
            GeometryChecksumUtil::AppendSurfaceChecksum(m_text, surface, m_version);
        }

        // Loops write nothing of their own.
        Each(face, &IFaceData::NumLoops, &IFaceData::Loop, [this](const ILoopData& loop) { CoEdges(loop); });
    }

    // The coedges of a loop or a wire.
    template <class Chain>
    void CoEdges(const Chain& chain)
    {
        Each(chain, &Chain::NumCoEdges, &Chain::CoEdge, [this](const ICoEdgeData& coedge) { CoEdge(coedge); });
    }

    void CoEdge(const ICoEdgeData& coedge)
    {
        CoedgeDataChecksum(&coedge).ToString(m_text, m_version);
        IEdgeData* edge = nullptr;
        if (coedge.Edge(edge) == kDataReturnCode_Ok && edge != nullptr) {
            Edge(*edge);
        }
    }

    void Edge(const IEdgeData& edge)
    {
        if (!m_edges.Insert(edge.Id())) {
            return;
        }
        EdgeDataChecksum(&edge).ToString(m_text, m_version);

        ICurveData* curve = nullptr;
        if (edge.Curve(curve) == kDataReturnCode_Ok && curve != nullptr) {
            ChangeKeyUtil::dump_description(m_text, "Curve");
            GeometryChecksumUtil::AppendCurveChecksum(m_text, curve, m_version);
        }

        IVertexData* start = nullptr;
        IVertexData* end = nullptr;
        if (edge.StartVertex(start) != kDataReturnCode_Ok || start == nullptr ||
            edge.EndVertex(end) != kDataReturnCode_Ok || end == nullptr) {
            return;
        }
        Vertex(*start);
        Vertex(*end);
    }

    void Vertex(const IVertexData& vertex)
    {
        if (m_vertices.Insert(vertex.Id())) {
            VertexDataChecksum(&vertex).ToString(m_text, m_version);
        }
    }

    UTF8String& m_text;
    WrittenIds& m_edges;
    WrittenIds& m_vertices;
    const SnapshotVersionEnum m_version;
};

}  // namespace

BodyDataChecksum::BodyDataChecksum(IBodyData* body)
{
    m_d->body = body;
}

BodyDataChecksum::BodyDataChecksum(const BodyDataChecksum&) = default;
BodyDataChecksum& BodyDataChecksum::operator=(const BodyDataChecksum&) = default;
BodyDataChecksum::~BodyDataChecksum() = default;

void BodyDataChecksum::ToString(UTF8String& key, SnapshotVersionEnum version)
{
    Record& record = *m_d;
    if (record.text.IsEmpty() && record.body != nullptr) {
        // A composition that gave no text recorded no edge or vertex either;
        // starting clean keeps it so whatever the body answered before.
        record.edges.Clear();
        record.vertices.Clear();
        internal::StringAccess::Reserve(record.text, Composer::ExpectedBytes(*record.body));
        Composer(record.text, record.edges, record.vertices, version).Body(*record.body);
    }
    ChangeKeyUtil::dump_description(key, "Body");
    ChangeKeyUtil::Append(key, record.text);
}

SubEntityChecksum::~SubEntityChecksum() = default;
ShellDataChecksum::~ShellDataChecksum() = default;
FaceDataChecksum::~FaceDataChecksum() = default;
CoedgeDataChecksum::~CoedgeDataChecksum() = default;
EdgeDataChecksum::~EdgeDataChecksum() = default;
VertexDataChecksum::~VertexDataChecksum() = default;

void ShellDataChecksum::ToString(UTF8String& text, SnapshotVersionEnum)
{
    if (m_shell == nullptr) {
        return;
    }
    ChangeKeyUtil::dump_description(text, "Shell");
    int32_t faces = 0;
    if (m_shell->NumFaces(faces) != kDataReturnCode_Ok) {
        return;
    }
    internal::KeyText values(text);
    for (int32_t i = 0; i < faces; ++i) {
        bool reversed = false;
        m_shell->IsFaceReversed(i, reversed);
        ChangeKeyUtil::dump_description(text, "IsFaceReversed");
        values.Bool(reversed);
    }
    values.Flush();
}

void FaceDataChecksum::ToString(UTF8String& text, SnapshotVersionEnum)
{
    if (m_face == nullptr) {
        return;
    }
    // The values are gathered and appended in one piece; the queries run in
    // the order of the values.
    internal::KeyText values(text);
    ChangeKeyUtil::dump_description(text, "Face");
    ChangeKeyUtil::dump_description(text, "Reversed");
    values.Bool(m_face->Reversed());
    ChangeKeyUtil::dump_description(text, "IsCurveBoundedSurface");
    values.Bool(false);

    bool firstIsOuter = false;
    m_face->IsFirstLoopIsOuter(firstIsOuter);
    ChangeKeyUtil::dump_description(text, "IsFirstLoopIsOuter");
    values.Bool(firstIsOuter);

    bool isParBox = false;
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    m_face->ParBoxLoop(isParBox, a, b, c, d);
    ChangeKeyUtil::dump_description(text, "ParBoxLoop");
    values.Bool(isParBox);
    if (isParBox) {
        values.Double(a).Double(b).Double(c).Double(d);
    }

    int32_t loops = 0;
    m_face->NumLoops(loops);
    for (int32_t i = 0; i < loops; ++i) {
        bool reversed = false;
        m_face->IsLoopReversed(i, reversed);
        ChangeKeyUtil::dump_description(text, "IsLoopReversed");
        values.Bool(reversed);
    }

    bool natural = false;
    m_face->IsOuterLoopNaturalBoundary(natural);
    ChangeKeyUtil::dump_description(text, "IsOuterLoopNaturalBoundary");
    values.Bool(natural);
    values.Flush();
}

void CoedgeDataChecksum::ToString(UTF8String& text, SnapshotVersionEnum)
{
    if (m_coedge == nullptr) {
        return;
    }
    ChangeKeyUtil::dump_description(text, "CoEdge");
    ChangeKeyUtil::dump_description(text, "Reversed");
    ChangeKeyUtil::Append(text, m_coedge->Reversed());
}

void EdgeDataChecksum::ToString(UTF8String& text, SnapshotVersionEnum)
{
    if (m_edge == nullptr) {
        return;
    }
    ChangeKeyUtil::dump_description(text, "Edge");
    ChangeKeyUtil::dump_description(text, "Reversed");
    ChangeKeyUtil::Append(text, m_edge->Reversed());
}

void VertexDataChecksum::ToString(UTF8String& text, SnapshotVersionEnum)
{
    if (m_vertex == nullptr) {
        return;
    }
    ChangeKeyUtil::dump_description(text, "Vertex");
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    if (m_vertex->Position(x, y, z) == kDataReturnCode_Ok) {
        ChangeKeyUtil::Append(text, x, y, z);
    }
}

}  // namespace Zel
