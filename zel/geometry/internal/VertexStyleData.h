// The per-corner style indices of an editable polygon, kept in a record of
// their own so that a polygon without styles carries only a null pointer.
//
// A polygon makes its record on the first successful SetVertexStyleIndices,
// with one class per shape (three corners, four, or more):
//
//   std::unique_ptr<VertexStyleData> styles = VertexStyleData::Create(4);
//   const uint32_t given[4] = {1, 1, 2, 2};
//   styles->SetStyleIndices(given);      // copies four indices
//   styles->StyleIndices()[2];           // 2
//
// The record trusts its caller for the length of the indices it copies; the
// polygon's setter checks the count first. Internal to the library: hosts and
// plug-ins reach the indices through IPolygon::VertexStyleIndices.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Zel {

class VertexStyleData {
 public:
  virtual ~VertexStyleData();
  virtual std::unique_ptr<VertexStyleData> Clone() const = 0;
  // One index per corner.
  virtual const uint32_t* StyleIndices() const = 0;
  // Copies one index per corner from indices; null changes nothing.
  virtual void SetStyleIndices(const uint32_t* indices) = 0;

  // Null below three corners; otherwise a record of zeros.
  static std::unique_ptr<VertexStyleData> Create(uint32_t corners);

 protected:
  VertexStyleData() = default;
  VertexStyleData(const VertexStyleData&) = default;
  VertexStyleData& operator=(const VertexStyleData&) = default;
};

namespace internal {

// The two records with a fixed corner count differ only in that count.
template <class Self, uint32_t Corners>
class FixedVertexStyleData : public VertexStyleData {
 public:
  std::unique_ptr<VertexStyleData> Clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
  const uint32_t* StyleIndices() const override { return m_styles.data(); }
  void SetStyleIndices(const uint32_t* indices) override {
    if (indices == nullptr) return;
    std::copy_n(indices, Corners, m_styles.begin());
  }

 private:
  std::array<uint32_t, Corners> m_styles{};
};

}  // namespace internal

class VertexStyleDataPerTriangle final
    : public internal::FixedVertexStyleData<VertexStyleDataPerTriangle, 3> {
 public:
  ~VertexStyleDataPerTriangle() override;
};

class VertexStyleDataPerQuad final : public internal::FixedVertexStyleData<VertexStyleDataPerQuad, 4> {
 public:
  ~VertexStyleDataPerQuad() override;
};

class VertexStyleDataPerPolygon final : public VertexStyleData {
 public:
  explicit VertexStyleDataPerPolygon(uint32_t corners);
  ~VertexStyleDataPerPolygon() override;

  std::unique_ptr<VertexStyleData> Clone() const override;
  const uint32_t* StyleIndices() const override;
  void SetStyleIndices(const uint32_t* indices) override;

 private:
  std::vector<uint32_t> m_styles;
};

}  // namespace Zel
