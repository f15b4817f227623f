/*
 * Keeps the mesh content and the notes about its source body in two separately owned records. The
 * mesh queries and building members go to m_storage, while the shell and body-kind members work
 * directly on m_source, so clearing the notes cannot disturb the mesh. Both records are made in
 * the constructors and last as long as the object, which is why no member tests them for null.
 * Objects come from Create and end through Destroy.
 */
#include "zel/geometry/PolygonMeshWithSrcBrepInfo.h"

#include <stdexcept>
#include <utility>

#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/internal/PolygonMeshForwarding.h"
#include "zel/geometry/PolygonMeshSharedInterface.h"

namespace Zel {

struct PolygonMeshWithSrcBrepInfo::SourceBody {
    ShellMap shells;
    IBrep::ProducerGeometryTypeEnum geometryType{};
    IBrep::BrepTypeEnum brepType = IBrep::kBrepType_Unspecified;
};

PolygonMeshWithSrcBrepInfo* PolygonMeshWithSrcBrepInfo::Create(const UTF8String& id, const UTF16String& label)
{
    return new PolygonMeshWithSrcBrepInfo(id, label);
}

PolygonMeshWithSrcBrepInfo* PolygonMeshWithSrcBrepInfo::Create(const IPolygonMesh* source, const UTF8String& id,
                                                               bool copyPolygonStyles)
{
    return new PolygonMeshWithSrcBrepInfo(source, id, copyPolygonStyles);
}

// Needs an object made by new, as Create does; the caller's pointer is dead afterwards.
void PolygonMeshWithSrcBrepInfo::Destroy() { delete this; }

PolygonMeshWithSrcBrepInfo::PolygonMeshWithSrcBrepInfo(const UTF8String& id, const UTF16String& label)
    : m_storage(std::make_unique<PolygonMeshSharedInterface>(id, label)), m_source(std::make_unique<SourceBody>())
{
}

PolygonMeshWithSrcBrepInfo::PolygonMeshWithSrcBrepInfo(const IPolygonMesh* source, const UTF8String& id,
                                                       bool copyPolygonStyles)
    : m_storage(std::make_unique<PolygonMeshSharedInterface>(source, id, copyPolygonStyles)),
      m_source(std::make_unique<SourceBody>())
{
}

// Left to themselves, the members would end in reverse order of declaration, m_source first; the
// explicit resets turn that round.
PolygonMeshWithSrcBrepInfo::~PolygonMeshWithSrcBrepInfo()
{
    // The mesh content first, then the shell records.
    m_storage.reset();
    m_source.reset();
}

PolygonsInfo& PolygonMeshWithSrcBrepInfo::PolygonsInfoFor(SHELL* shell)
{
    ShellMap& shells = m_source->shells;
    // Finds the first key not below shell: with keys 0x10 and 0x30, asking for 0x20 stops at 0x30,
    // which differs, so the new record goes just before it.
    const auto at = shells.lower_bound(shell);
    if (at != shells.end() && at->first == shell) {
        return at->second;
    }
    if (shells.size() == shells.max_size()) {
        throw std::length_error("map/set too long");
    }
    // The hint spares a second search, and map insertion leaves references to earlier records
    // valid.
    return shells.emplace_hint(at, shell, PolygonsInfo())->second;
}

const PolygonMeshWithSrcBrepInfo::ShellMap& PolygonMeshWithSrcBrepInfo::KirmShellToIPolygonsMap() const
{
    return m_source->shells;
}

void PolygonMeshWithSrcBrepInfo::SetSourceIBrepType(IBrep::BrepTypeEnum type) { m_source->brepType = type; }

IBrep::BrepTypeEnum PolygonMeshWithSrcBrepInfo::SourceIBrepType() { return m_source->brepType; }

void PolygonMeshWithSrcBrepInfo::SetSourceIBrepGeomType(IBrep::ProducerGeometryTypeEnum type)
{
    m_source->geometryType = type;
}

IBrep::ProducerGeometryTypeEnum PolygonMeshWithSrcBrepInfo::SourceIBrepGeomType() { return m_source->geometryType; }

void PolygonMeshWithSrcBrepInfo::ClearInfoForPolygonMeshConvertStage()
{
    m_source->geometryType = IBrep::ProducerGeometryTypeEnum{};
    m_source->brepType = IBrep::kBrepType_Unspecified;
    m_source->shells.clear();
}

ZEL_DEFINE_POLYGON_MESH_FORWARDERS(PolygonMeshWithSrcBrepInfo)

}  // namespace Zel
