// The polygon factory and the members of the polygon with inner loops.
#include "zel/geometry/PolygonFactory.h"

#include "zel/geometry/internal/PolygonClasses.h"

namespace Zel {

namespace internal {

// Has external linkage, unlike CreateOver below, so code outside this source file can throw
// through it too.
void ThrowInvalidInput(const char* text) { throw GeneralException(text); }

namespace {

// E is the editable base that the chosen class is built over, so polygons and loops share one
// rule: 3 gives TriangleT, 4 gives QuadT, and 7 gives GeneralPolygonT, the only one that is told
// its count.
template <class E>
E* CreateOver(uint32_t n) {
  // Tested first, because 0, 1 and 2 would otherwise fall through to GeneralPolygonT.
  if (n < 3) return nullptr;
  if (n == 3) return new TriangleT<E>();
  if (n == 4) return new QuadT<E>();
  return new GeneralPolygonT<E>(n);
}

}  // namespace
}  // namespace internal

EditablePolygon* PolygonFactory::Create(uint32_t n) { return internal::CreateOver<EditablePolygon>(n); }

EditablePolygonLoop* PolygonFactory::CreatePolygonLoop(uint32_t n) {
  return internal::CreateOver<EditablePolygonLoop>(n);
}

EditablePolygonWithInnerLoops* PolygonFactory::CreatePolygonWithInnerLoops(uint32_t n) {
  // Never null, unlike the other two: there is no lower limit on n here.
  return new GeneralPolygonWithInnerLoops(n);
}

GeneralPolygonWithInnerLoops::GeneralPolygonWithInnerLoops(uint32_t n) : PolygonBody(n) {}

// Used by Clone. Only the body is copied from source; the loops arrive already cloned and are
// moved in, so no loop has two owners.
GeneralPolygonWithInnerLoops::GeneralPolygonWithInnerLoops(const GeneralPolygonWithInnerLoops& source,
                                                           std::vector<internal::PolygonLoopPtr> loops)
    : PolygonBody(source), m_loops(std::move(loops)) {}

// The loops are reset by hand because the standard does not say in which order a vector destroys
// its elements.
GeneralPolygonWithInnerLoops::~GeneralPolygonWithInnerLoops() {
  // In order, first to last.
  for (auto& loop : m_loops) loop.reset();
}

// The loops are cloned before the polygon, so a failure leaves no half-built copy.
GeneralPolygonWithInnerLoops* GeneralPolygonWithInnerLoops::Clone() const {
  std::vector<internal::PolygonLoopPtr> loops;
  loops.reserve(m_loops.size());
  for (const auto& loop : m_loops) {
    internal::PolygonLoopPtr copy(loop->Clone());
    // One loop that cannot be copied makes the whole result null; the clones made so far are ended
    // with the local list.
    if (!copy) return nullptr;
    loops.push_back(std::move(copy));
  }
  return new GeneralPolygonWithInnerLoops(*this, std::move(loops));
}

void GeneralPolygonWithInnerLoops::Destroy() { delete this; }

uint32_t GeneralPolygonWithInnerLoops::InnerLoopCount() const {
  return NumericConverter::SizeToULong(m_loops.size());
}

IPolygonLoop* GeneralPolygonWithInnerLoops::InnerLoopAt(uint32_t index) const {
  if (index >= m_loops.size()) throw GeneralException("Invalid index for accessing inner loops.");
  return m_loops[index].get();
}

void GeneralPolygonWithInnerLoops::AddInnerLoop(IPolygonLoop* loop) {
  // Taking a loop twice would end it twice.
  const auto held = [loop](const internal::PolygonLoopPtr& p) { return p.get() == loop; };
  // Both tests run before ownership is taken, so a rejected loop still belongs to the caller, or
  // to this polygon if it is already held.
  if (loop == nullptr || std::any_of(m_loops.begin(), m_loops.end(), held)) {
    throw GeneralException("Invalid input for AddInnerLoop.");
  }
  internal::PolygonLoopPtr owned(loop);
  // Should the list fail to grow, the loop is ended here: it was handed over.
  m_loops.push_back(std::move(owned));
}

}  // namespace Zel
