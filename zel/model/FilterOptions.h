// Filter options: which objects a translation wants. One switch per kind of
// object, one per kind for its invisible objects, and a hierarchy option.
//
//   EditableFilterOptions wanted;            // everything but coordinate
//   wanted.SetWantCamera(false);             // systems, animations and PMI
//   wanted.CombineWith(producerOptions);     // only what both want
//   FilterOptions frozen = wanted;           // a read-only copy
//
// FilterOptions is the read-only value, EditableFilterOptions its twin with
// the setters; both hold one FilterOptionsImpl, copied deeply. A moved-from
// object may only be destroyed or assigned to. The invisible group is the
// eleven flags from InvisibleSolid to InvisibleLight; InvisibleSubdivMesh is
// not in it and CombineWith leaves it alone.
#pragma once

#include <cstdint>
#include <memory>

#include "zel/core/Export.h"
// Filter options are options: their base class lives with the settings.
#include "zel/settings/BaseOptions.h"

namespace Zel {

class FilterOptionsImpl;

class ZEL_API FilterOptions : public BaseOptions {
public:
    // 1 asks for the hierarchy only; producers give 2 a meaning of their own.
    enum HierarchyOptionEnum : int32_t {
        kHierarchyOption_Default = 0,
        kHierarchyOption_HierarchyOnly = 1,
        kHierarchyOption_Other = 2,
    };

    FilterOptions();
    FilterOptions(const FilterOptions& other);
    FilterOptions(FilterOptions&& other) noexcept;
    FilterOptions& operator=(const FilterOptions& other);
    FilterOptions& operator=(FilterOptions&& other) noexcept;
    ~FilterOptions() override;

#define ZEL_FILTER_FLAG(name, byDefault, invisibleGroup, combined) bool Want##name() const;
#include "zel/model/FilterOptionFlags.def"
#undef ZEL_FILTER_FLAG

    HierarchyOptionEnum HierarchyOption() const;
    // All eleven flags of the invisible group are set.
    bool WantInvisible() const;
    // At least one flag of the invisible group is set.
    bool WantAnyInvisible() const;

private:
    friend class EditableFilterOptions;
    std::unique_ptr<FilterOptionsImpl> m_impl;
};

class ZEL_API EditableFilterOptions : public FilterOptions {
public:
    EditableFilterOptions();
    EditableFilterOptions(const EditableFilterOptions& other);
    EditableFilterOptions(const FilterOptions& other);   // NOLINT: an editable copy of any options
    EditableFilterOptions& operator=(const EditableFilterOptions& other) = default;
    ~EditableFilterOptions() override;

#define ZEL_FILTER_FLAG(name, byDefault, invisibleGroup, combined) void SetWant##name(bool want);
#include "zel/model/FilterOptionFlags.def"
#undef ZEL_FILTER_FLAG

    void SetHierarchyOption(HierarchyOptionEnum option);
    // Sets the eleven flags of the invisible group.
    void SetWantInvisible(bool want);
    // Wants only what both want: each flag stays set only when it is set in
    // both (InvisibleSubdivMesh keeps this object's value); the hierarchy
    // option becomes 1 when either holds 1, else 2 when either holds 2.
    void CombineWith(const FilterOptions& other);
};

// The record both classes hold; reachable for code that keeps the options'
// values elsewhere.
class ZEL_API FilterOptionsImpl {
public:
    FilterOptionsImpl();
    FilterOptionsImpl(const FilterOptionsImpl&) = default;
    FilterOptionsImpl& operator=(const FilterOptionsImpl&) = default;
    FilterOptionsImpl& operator=(FilterOptionsImpl&&) = default;

#define ZEL_FILTER_FLAG(name, byDefault, invisibleGroup, combined) \
    bool Want##name() const { return m_##name; }                   \
    void SetWant##name(bool want) { m_##name = want; }
#include "zel/model/FilterOptionFlags.def"
#undef ZEL_FILTER_FLAG

    FilterOptions::HierarchyOptionEnum HierarchyOption() const { return m_hierarchyOption; }
    void SetHierarchyOption(FilterOptions::HierarchyOptionEnum option) { m_hierarchyOption = option; }
    bool WantHierarchyOnly() const { return m_hierarchyOption == FilterOptions::kHierarchyOption_HierarchyOnly; }
    void SetWantHierarchyOnly(bool want);
    bool WantInvisible() const;
    bool WantAnyInvisible() const;
    void SetWantInvisible(bool want);
    void CombineWith(const FilterOptionsImpl& other);

private:
#define ZEL_FILTER_FLAG(name, byDefault, invisibleGroup, combined) bool m_##name = byDefault;
#include "zel/model/FilterOptionFlags.def"
#undef ZEL_FILTER_FLAG
    FilterOptions::HierarchyOptionEnum m_hierarchyOption = FilterOptions::kHierarchyOption_Default;
};

}  // namespace Zel
