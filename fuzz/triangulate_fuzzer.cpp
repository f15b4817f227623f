// Fuzzes the planar triangulation with arbitrary vertex, loop-index and
// loop-size lists: it never crashes or hangs, and whatever it appends is
// whole triangles of indices that name vertices. Seeds with several holes
// (four_holes_*, touching_holes) take the ear clipper's path, where VTK's
// triangles do not cover the polygon.
//
// Input layout: byte 0 the vertex count (mod 40), byte 1 the index count
// (mod 64), byte 2 the loop count (mod 6); then per vertex three coordinates,
// each one byte (small integers, so that collinear, repeated and touching
// points are common) or, when the byte is 0xFF, eight bytes of a raw double
// (NaN, infinities, huge values); then the indices and sizes, a byte each,
// as small numbers or, from 0xF0 on, as values near the 32-bit limits.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/FuzzCheck.h"
#include "zel/events/NumericConverterException.h"
#include "zel/geometry/MeshUtil.h"

namespace {

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    double Coordinate()
    {
        const uint8_t b = Byte();
        if (b != 0xFF) return static_cast<double>(b % 16) - 4.0 + (b / 16) * 0.25;
        double raw = 0.0;
        uint8_t bytes[sizeof raw] = {};
        for (uint8_t& x : bytes) x = Byte();
        std::memcpy(&raw, bytes, sizeof raw);
        return raw;
    }
    uint32_t Count()
    {
        const uint8_t b = Byte();
        if (b < 0xF0) return b % 48;
        return UINT32_MAX - (b - 0xF0) * 0x08000000u;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in(data, size);
    const uint32_t vertexCount = in.Byte() % 40;
    const uint32_t indexCount = in.Byte() % 64;
    const uint32_t loopCount = in.Byte() % 6;
    Zel::VertexSet vertices;
    for (uint32_t i = 0; i < vertexCount; ++i) {
        const double x = in.Coordinate(), y = in.Coordinate(), z = in.Coordinate();
        vertices.Append(Zel::PolygonVertex(x, y, z));
    }
    Zel::VertexIndexSet indices, sizes, triangles;
    for (uint32_t i = 0; i < indexCount; ++i) indices.Append(in.Count());
    for (uint32_t i = 0; i < loopCount; ++i) sizes.Append(in.Count());
    triangles.Append(7);

    bool ok = false;
    try {
        ok = Zel::MeshUtil::TriangulatePolygon(
            vertices, indices, sizes,
            static_cast<Zel::IPolygonMesh::PolygonMeshOrientationEnum>(in.Byte() % 2), triangles);
    } catch (const Zel::NumericConverterException&) {
        // A loop size beyond a signed 32-bit integer.
    }
    const uint32_t count = triangles.Size();
    fuzz::Check(triangles[0] == 7 && (count - 1) % 3 == 0 && (ok || count == 1));
    for (uint32_t i = 1; i < count; ++i) fuzz::Check(triangles[i] < vertexCount);

    bool ccw = false;
    Zel::MeshUtil::IsPolygonCcw(vertices, ccw);
    return 0;
}
