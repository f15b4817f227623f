/*
 * Keeps the contents of a polygon mesh in one Record, which the setters fill and the read
 * operations answer from. A mesh starts empty, or CopyFrom fills its record by reading another
 * mesh through IPolygonMesh. Polygon styles are held in two parts, a table of style sets and a
 * list of positions in that table; entry i of the list belongs to polygon i, and AddIPolygon and
 * CopyFrom keep the two in step. Polygons and texture sets that are added belong to the record and
 * end with it.
 */
#include "zel/geometry/PolygonMeshSharedInterface.h"

#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "zel/core/NumericConverter.h"
#include "zel/events/GeneralException.h"
#include "zel/geometry/EdgeSegmentInfo.h"
#include "zel/geometry/FaceSegmentBoundaryInfo.h"
#include "zel/geometry/FaceSegmentInfo.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Polygon.h"
#include "zel/geometry/internal/PolygonMeshRecord.h"
#include "zel/geometry/TextureVertexSet.h"
#include "zel/model/ExtensionDataContent.h"

namespace Zel {

namespace internal {
void ThrowSubscript() { throw std::out_of_range("invalid vector subscript"); }
}  // namespace internal

namespace {

// Makes sure one more element fits, growing geometrically as push_back does.
template <class T>
void RoomForOneMore(std::vector<T>& items)
{
    // Reserving just size + 1 could reallocate on each call and make a long run of adds quadratic.
    // With 4 of 4 places used this asks for 8; an empty list asks for 1, since twice 0 would
    // reserve nothing. Afterwards one push_back cannot reallocate.
    if (items.size() == items.capacity()) {
        items.reserve(items.empty() ? 1 : 2 * items.size());
    }
}

using Record = PolygonMeshSharedInterface::Record;

// A copy of one texture-vertex set of the source, or null when it has no
// vertices. Every position is kept, so the polygons' texture indices stay
// valid: a vertex the source does not specify is the default one.
template <class Set, class Vertex>
std::unique_ptr<ITextureVertexSet> CopyTextureVertices(const ITextureVertexSet& source)
{
    auto copy = std::make_unique<Set>();
    for (uint32_t i = 0; i < source.VertexCount(); ++i) {
        // Made anew in each pass, so a position that the source leaves unspecified does not
        // inherit the vertex before it. The answer of VertexAt is ignored for the same reason: the
        // default vertex is then added.
        Vertex vertex;
        source.VertexAt(i, vertex);
        copy->AddVertex(vertex, false);
    }
    if (copy->VertexCount() == 0) {
        return nullptr;
    }
    return copy;
}

// Expects a fresh record, since it appends to the lists without clearing them. The id is already
// set by the constructor. Materials, animation channels, single-sidedness, boundary infos and
// serialized extension data are not read from the source and stay as the new record has them.
void CopyFrom(const IPolygonMesh& source, bool copyPolygonStyles, Record& d)
{
    d.label = source.Label();
    // Each writes the unit only when the source has one.
    source.DisplayLengthUnit(d.displayLengthUnit);
    source.LengthUnit(d.lengthUnit);
    d.visible = source.IsVisible();
    // An identity is not stored, so a null transform stands both for none and for identity;
    // SetTransform keeps the same rule.
    if (const Matrix3d* transform = source.Transform(); transform != nullptr && !transform->IsIdentity()) {
        d.transform = std::make_unique<Matrix3d>(*transform);
    }
    for (uint32_t i = 0; i < source.VertexCount(); ++i) {
        d.vertices.push_back(source.VertexAt(i));
    }
    d.netVisible = source.IsNetVisible();
    d.styles = source.Styles();
    d.netStyles = source.NetStyles();
    for (uint32_t i = 0; i < source.VertexNormalCount(); ++i) {
        d.normals.push_back(source.VertexNormalAt(i));
    }
    for (uint32_t i = 0; i < source.VertexTextureSetCount(); ++i) {
        const ITextureVertexSet* set = source.VertexTextureSetAt(i);
        if (set == nullptr) {
            continue;
        }
        // Every dimension other than 2 takes the 3D branch. Both branches return a pointer to the
        // interface, which gives the conditional a single type.
        auto copy = set->VertexDimension() == 2
                        ? CopyTextureVertices<TextureVertexSet2D, MeshTextureVertex2D>(*set)
                        : CopyTextureVertices<TextureVertexSet3D, MeshTextureVertex3D>(*set);
        if (copy) {
            d.textureSets.push_back(std::move(copy));
        }
    }
    // The source positions of the polygons copied, to read their styles.
    std::vector<uint32_t> copied;
    for (uint32_t i = 0; i < source.PolygonCount(); ++i) {
        IPolygon* polygon = nullptr;
        // An unspecified position is passed over, whereas a position that is specified but null or
        // cannot be cloned ends the whole copy with an exception below.
        if (source.PolygonAt(i, polygon) != kIsValueSpecified_Yes) {
            continue;
        }
        internal::PolygonPtr clone(polygon != nullptr ? polygon->Clone() : nullptr);
        if (!clone) {
            throw GeneralException("Cannot copy a polygon of the source mesh.");
        }
        d.polygons.push_back(std::move(clone));
        if (copyPolygonStyles) {
            // If the source has polygons at 0 and 2 but none at 1, the clones sit at 0 and 1 while
            // this list holds {0, 2}. The styles must be asked for by these source positions.
            copied.push_back(i);
        }
    }
    d.meshType = source.MeshType();
    d.meshOrientation = source.MeshOrientation();
    // The source may have written to the string and still answered no. It is emptied then, because
    // LodId reads an empty id as not specified.
    if (source.LodId(d.lodId) != kIsValueSpecified_Yes) {
        d.lodId = UTF8String();
    }
    if (const uint32_t faceSegments = source.FaceSegmentCount(); faceSegments != 0) {
        d.faceSegments.reserve(faceSegments);
        for (uint32_t i = 0; i < faceSegments; ++i) {
            FaceSegmentInfo segment;
            // Unspecified segments are dropped, so the list can end up shorter than the count
            // reserved for it.
            if (source.FaceSegmentAt(i, segment) == kIsValueSpecified_Yes) {
                d.faceSegments.push_back(std::move(segment));
            }
        }
    }
    for (uint32_t i = 0; i < source.EdgeSegmentCount(); ++i) {
        EdgeSegmentInfo segment;
        if (source.EdgeSegmentAt(i, segment) == kIsValueSpecified_Yes) {
            d.edgeSegments.push_back(segment);
        }
    }
    // Without vertex styles the pointer stays null, which VertexStyles answers as not specified.
    if (IdSetSet vertexStyles; source.VertexStyles(vertexStyles) == kIsValueSpecified_Yes) {
        d.vertexStyles = std::make_unique<IdSetSet>(std::move(vertexStyles));
    }
    // Leaving here keeps the style table null and the index list empty although there are
    // polygons. AddIPolygon fills that gap when a polygon is added later.
    if (!copyPolygonStyles) {
        return;
    }
    IdSetSet table;
    if (source.PolygonStyles(table) != kIsValueSpecified_Yes) {
        return;
    }
    // The table is taken over whole and in its order, so the style indices read below can be
    // stored unchanged.
    d.polygonStyles = std::make_unique<IdSetSet>(std::move(table));
    d.polygonStyleIndices.reserve(copied.size());
    for (const uint32_t i : copied) {
        uint32_t style = 0;
        const bool specified = source.PolygonStyleAt(i, style) == kIsValueSpecified_Yes;
        // A polygon without a style still gets an entry, or the styles of all later polygons would
        // move up by one. For copied {0, 2}, with style 1 at 0 and none at 2, the list becomes {1,
        // kNoPolygonStyle}.
        d.polygonStyleIndices.push_back(specified ? style : internal::kNoPolygonStyle);
    }
}

}  // namespace

PolygonMeshSharedInterface::PolygonMeshSharedInterface(const UTF8String& id, const UTF16String& label)
    : m_d(std::make_unique<Record>(id, label))
{
}

// m_d is complete before the copy starts, so an exception from CopyFrom destroys the record
// together with the polygons cloned so far. A null source leaves the record with the given id and
// an empty label.
PolygonMeshSharedInterface::PolygonMeshSharedInterface(const IPolygonMesh* source, const UTF8String& id,
                                                       bool copyPolygonStyles)
    : m_d(std::make_unique<Record>(id, UTF16String()))
{
    if (source != nullptr) {
        CopyFrom(*source, copyPolygonStyles, *m_d);
    }
}

// Defined where Record is complete, as unique_ptr needs in order to delete it.
PolygonMeshSharedInterface::~PolygonMeshSharedInterface() = default;

void PolygonMeshSharedInterface::AddVertex(const PolygonVertex& vertex) { m_d->vertices.push_back(vertex); }

void PolygonMeshSharedInterface::AddNormal(const Normal& normal) { m_d->normals.push_back(normal); }

void PolygonMeshSharedInterface::AddTextureVertexSet(ITextureVertexSet* set)
{
    // Owned before the list grows, so a failing push_back deletes the set instead of leaking it. A
    // null set is not refused: it takes a position, and VertexTextureSetAt returns null there.
    std::unique_ptr<ITextureVertexSet> owned(set);
    m_d->textureSets.push_back(std::move(owned));
}

// Stores each distinct style set once and gives the polygon its position in the table. Adding
// three polygons with the sets {5}, {7} and {5} leaves the table {5}, {7} and the index list 0, 1,
// 0.
void PolygonMeshSharedInterface::AddIPolygon(const IPolygon* polygon, const IdSet& styles)
{
    // Refused before anything is owned or changed, so the mesh stays as it was.
    if (polygon == nullptr) {
        throw GeneralException("Invalid input for AddIPolygon.");
    }
    // Handed over: from here on the mesh ends it, also when adding fails.
    internal::PolygonPtr owned(const_cast<IPolygon*>(polygon));
    Record& d = *m_d;
    // Room first, so that the two appends below cannot fail half-way.
    RoomForOneMore(d.polygons);
    // A copy made without styles holds fewer style entries than polygons;
    // those polygons read as having no style, so the new one keeps its own.
    d.polygonStyleIndices.resize(d.polygons.size(), internal::kNoPolygonStyle);
    // Both lists are equally long by now, so the new entry lands at the polygon's own position. In
    // a copy of three polygons made without styles, the list was first padded from 0 to 3 entries,
    // and the fourth polygon's style goes to entry 3.
    RoomForOneMore(d.polygonStyleIndices);
    // The table is missing in a mesh copied without polygon styles, and may be in others, so it is
    // made on demand.
    if (!d.polygonStyles) {
        d.polygonStyles = std::make_unique<IdSetSet>();
    }
    size_t position = 0;
    if (!d.polygonStyles->Query(styles, position)) {
        // Just looked up and absent: no second scan.
        d.polygonStyles->AddWithoutUniquenessCheck(styles);
        // The set was added at the end, so its position is the new size less one: 0 for the first
        // set.
        position = d.polygonStyles->Size() - 1;
    }
    // Converted before the appends, so that an exception here leaves polygons and indices equally
    // long. At worst the table then holds a set that no polygon uses.
    const uint32_t style = NumericConverter::SizeToULong(position);
    d.polygons.push_back(std::move(owned));
    d.polygonStyleIndices.push_back(style);
}

void PolygonMeshSharedInterface::AddFaceSegment(const FaceSegmentInfo& segment)
{
    m_d->faceSegments.push_back(segment);
}

void PolygonMeshSharedInterface::AddEdgeSegment(const EdgeSegmentInfo& segment)
{
    m_d->edgeSegments.push_back(segment);
}

void PolygonMeshSharedInterface::AddFaceSegmentBoundaryInfo(const FaceSegmentBoundaryInfo& info)
{
    m_d->faceSegmentBoundaryInfos.push_back(info);
}

void PolygonMeshSharedInterface::ReserveVertexVector(size_t n) { m_d->vertices.reserve(n); }
void PolygonMeshSharedInterface::ReserveNormalVector(size_t n) { m_d->normals.reserve(n); }

// Reserves both lists, since each polygon added takes one entry in each.
void PolygonMeshSharedInterface::ReservePolygonVector(size_t n)
{
    m_d->polygons.reserve(n);
    m_d->polygonStyleIndices.reserve(n);
}

void PolygonMeshSharedInterface::ReserveTextureVertexSetVector(size_t n) { m_d->textureSets.reserve(n); }

void PolygonMeshSharedInterface::SetId(const UTF8String& id) { m_d->id = id; }
void PolygonMeshSharedInterface::SetVisible(bool visible) { m_d->visible = visible; }
void PolygonMeshSharedInterface::SetNetVisible(bool netVisible) { m_d->netVisible = netVisible; }
void PolygonMeshSharedInterface::SetStyles(const IdSet& styles) { m_d->styles = styles; }
void PolygonMeshSharedInterface::SetStyles(IdSet&& styles) { m_d->styles = std::move(styles); }
void PolygonMeshSharedInterface::SetNetStyles(const IdSet& styles) { m_d->netStyles = styles; }
void PolygonMeshSharedInterface::SetNetStyles(IdSet&& styles) { m_d->netStyles = std::move(styles); }
void PolygonMeshSharedInterface::SetMaterials(const IdSet& materials) { m_d->materials = materials; }
void PolygonMeshSharedInterface::SetMaterials(IdSet&& materials) { m_d->materials = std::move(materials); }

// Giving an empty set takes the channels away again: the reader then answers not specified.
void PolygonMeshSharedInterface::SetKeyframeAnimationChannels(IdSet&& channels)
{
    m_d->keyframeAnimationChannels = std::move(channels);
}

void PolygonMeshSharedInterface::SetLengthUnit(UnitTypeEnum unit) { m_d->lengthUnit = unit; }
void PolygonMeshSharedInterface::SetDisplayLengthUnit(UnitTypeEnum unit) { m_d->displayLengthUnit = unit; }

void PolygonMeshSharedInterface::SetMeshType(IPolygonMesh::PolygonMeshTypeEnum type) { m_d->meshType = type; }

void PolygonMeshSharedInterface::SetMeshOrientation(IPolygonMesh::PolygonMeshOrientationEnum orientation)
{
    m_d->meshOrientation = orientation;
}

// The flag separates a mesh explicitly set to false from one never told; no setter here clears it
// again.
void PolygonMeshSharedInterface::SetIsSingleSided(bool singleSided)
{
    m_d->singleSided = singleSided;
    m_d->singleSidedSpecified = true;
}

void PolygonMeshSharedInterface::SetTransform(const Matrix3d& transform)
{
    m_d->transform.reset();
    // Because an identity is kept as null, setting one has the effect of removing the transform.
    if (!transform.IsIdentity()) {
        m_d->transform = std::make_unique<Matrix3d>(transform);
    }
}

void PolygonMeshSharedInterface::SetTransform(Matrix3d&& transform)
{
    m_d->transform.reset();
    if (!transform.IsIdentity()) {
        m_d->transform = std::make_unique<Matrix3d>(std::move(transform));
    }
}

void PolygonMeshSharedInterface::SetSerializedFaceSegmentExtensionData(const UTF8String& data)
{
    m_d->serializedFaceSegmentExtensionData = data;
}

UTF8String PolygonMeshSharedInterface::Id() const { return m_d->id; }
UTF16String PolygonMeshSharedInterface::Label() const { return m_d->label; }
IdSet PolygonMeshSharedInterface::Styles() const { return m_d->styles; }
IdSet PolygonMeshSharedInterface::NetStyles() const { return m_d->netStyles; }
IdSet PolygonMeshSharedInterface::Materials() const { return m_d->materials; }
bool PolygonMeshSharedInterface::IsVisible() const { return m_d->visible; }
bool PolygonMeshSharedInterface::IsNetVisible() const { return m_d->netVisible; }
// The matrix stays the mesh's own. The pointer is valid until SetTransform is called or the mesh
// ends, and callers must treat null as identity.
const Matrix3d* PolygonMeshSharedInterface::Transform() const { return m_d->transform.get(); }

// Answers yes even when no unit was ever set; the caller then gets the record's initial unit.
// DisplayLengthUnit does the same.
IsValueSpecifiedEnum PolygonMeshSharedInterface::LengthUnit(UnitTypeEnum& unit) const
{
    unit = m_d->lengthUnit;
    return kIsValueSpecified_Yes;
}

IsValueSpecifiedEnum PolygonMeshSharedInterface::DisplayLengthUnit(UnitTypeEnum& unit) const
{
    unit = m_d->displayLengthUnit;
    return kIsValueSpecified_Yes;
}

// The three tolerances are fixed at -1.0 and do not depend on the mesh's contents; a copy does not
// take over those of its source.
double PolygonMeshSharedInterface::AngularTolerance() const { return -1.0; }
double PolygonMeshSharedInterface::LinearTolerance() const { return -1.0; }
double PolygonMeshSharedInterface::ParamTolerance() const { return -1.0; }

// The output is overwritten in either case, so on a no the caller's set comes back empty. LodId,
// by contrast, leaves the caller's string alone on a no.
IsValueSpecifiedEnum PolygonMeshSharedInterface::KeyframeAnimationChannels(IdSet& channels) const
{
    channels = m_d->keyframeAnimationChannels;
    return channels.IsEmpty() ? kIsValueSpecified_No : kIsValueSpecified_Yes;
}

IsValueSpecifiedEnum PolygonMeshSharedInterface::LodId(UTF8String& id) const
{
    if (m_d->lodId.IsEmpty()) {
        return kIsValueSpecified_No;
    }
    id = m_d->lodId;
    return kIsValueSpecified_Yes;
}

// The type id selects nothing: whenever serialized data is present it is returned for the id asked
// for, and that id is written into the content.
IsValueSpecifiedEnum PolygonMeshSharedInterface::ExtensionDataByTypeId(const UTF8String& typeId,
                                                                       ExtensionDataContent& content) const
{
    if (m_d->serializedFaceSegmentExtensionData.IsEmpty()) {
        return kIsValueSpecified_No;
    }
    content.SetData(m_d->serializedFaceSegmentExtensionData);
    content.SetTypeId(typeId);
    return kIsValueSpecified_Yes;
}

uint32_t PolygonMeshSharedInterface::VertexCount() const { return m_d->VertexCount(); }

PolygonVertex PolygonMeshSharedInterface::VertexAt(uint32_t index) const { return m_d->VertexAt(index); }

uint32_t PolygonMeshSharedInterface::VertexNormalCount() const { return m_d->VertexNormalCount(); }

Normal PolygonMeshSharedInterface::VertexNormalAt(uint32_t index) const { return m_d->VertexNormalAt(index); }

uint32_t PolygonMeshSharedInterface::VertexTextureSetCount() const
{
    return static_cast<uint32_t>(m_d->textureSets.size());
}

// The mesh keeps the set. Adding further sets does not invalidate the pointer, because a growing
// list moves only the owning pointers and not the sets.
ITextureVertexSet* PolygonMeshSharedInterface::VertexTextureSetAt(uint32_t index) const
{
    return internal::Checked(m_d->textureSets, index).get();
}

uint32_t PolygonMeshSharedInterface::PolygonCount() const { return m_d->PolygonCount(); }

IsValueSpecifiedEnum PolygonMeshSharedInterface::PolygonAt(uint32_t index, IPolygon*& polygon) const
{
    return m_d->PolygonAt(index, polygon);
}

IsValueSpecifiedEnum PolygonMeshSharedInterface::PolygonStyleAt(uint32_t index, uint32_t& style) const
{
    return m_d->PolygonStyleAt(index, style);
}

IsValueSpecifiedEnum PolygonMeshSharedInterface::PolygonStyles(IdSetSet& styles) const
{
    const IdSetSet* table = m_d->polygonStyles.get();
    // Adding polygons with empty style sets alone leaves a table with one empty set, which says no
    // more than having no table. Polygons added with {} and {5} give a table of size 2, which is
    // returned, empty set included.
    if (table == nullptr || table->IsEmpty() || (table->Size() == 1 && (*table)[0].IsEmpty())) {
        return kIsValueSpecified_No;
    }
    styles = *table;
    return kIsValueSpecified_Yes;
}

// The table comes from the copied mesh; no setter here writes it.
IsValueSpecifiedEnum PolygonMeshSharedInterface::VertexStyles(IdSetSet& styles) const
{
    const IdSetSet* set = m_d->vertexStyles.get();
    if (set == nullptr || set->IsEmpty()) {
        return kIsValueSpecified_No;
    }
    styles = *set;
    return kIsValueSpecified_Yes;
}

IPolygonMesh::PolygonMeshTypeEnum PolygonMeshSharedInterface::MeshType() const { return m_d->meshType; }

IPolygonMesh::PolygonMeshOrientationEnum PolygonMeshSharedInterface::MeshOrientation() const
{
    return m_d->meshOrientation;
}

uint32_t PolygonMeshSharedInterface::FaceSegmentCount() const
{
    return NumericConverter::SizeToULong(m_d->faceSegments.size());
}

IsValueSpecifiedEnum PolygonMeshSharedInterface::FaceSegmentAt(uint32_t index, FaceSegmentInfo& segment) const
{
    // An index past the end is answered with no, leaves segment untouched and does not throw. The
    // edge segments and boundary infos below follow the same rule.
    if (index >= m_d->faceSegments.size()) {
        return kIsValueSpecified_No;
    }
    segment = m_d->faceSegments[index];
    return kIsValueSpecified_Yes;
}

uint32_t PolygonMeshSharedInterface::EdgeSegmentCount() const
{
    return NumericConverter::SizeToULong(m_d->edgeSegments.size());
}

IsValueSpecifiedEnum PolygonMeshSharedInterface::EdgeSegmentAt(uint32_t index, EdgeSegmentInfo& segment) const
{
    if (index >= EdgeSegmentCount()) {
        return kIsValueSpecified_No;
    }
    segment = m_d->edgeSegments[index];
    return kIsValueSpecified_Yes;
}

// The boundary infos are a list of their own: nothing here ties its length to the number of face
// segments, so an index valid for one may be past the end of the other.
IsValueSpecifiedEnum PolygonMeshSharedInterface::FaceSegmentBoundaryInfoAt(uint32_t index,
                                                                           FaceSegmentBoundaryInfo& info) const
{
    if (index >= m_d->faceSegmentBoundaryInfos.size()) {
        return kIsValueSpecified_No;
    }
    info = m_d->faceSegmentBoundaryInfos[index];
    return kIsValueSpecified_Yes;
}

IsValueSpecifiedEnum PolygonMeshSharedInterface::IsSingleSided(bool& singleSided) const
{
    // The caller's variable is left as it was, so the answer must be checked before the value is
    // used.
    if (!m_d->singleSidedSpecified) {
        return kIsValueSpecified_No;
    }
    singleSided = m_d->singleSided;
    return kIsValueSpecified_Yes;
}

}  // namespace Zel
