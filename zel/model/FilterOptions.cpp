/*
 * Expands one flag list, FilterOptionFlags.def, under differing definitions of ZEL_FILTER_FLAG, so
 * that accessors and group operations stay in step with it. FilterOptionsImpl holds the values and
 * does the work, while FilterOptions and EditableFilterOptions forward to the record behind
 * m_impl. Marks in the list decide which flags belong to the invisible group and which take part
 * in combining. Each copy owns a separate record, so changing one leaves the other as it was.
 */
#include "zel/model/FilterOptions.h"

namespace Zel {

// ---- FilterOptionsImpl

FilterOptionsImpl::FilterOptionsImpl() = default;

void FilterOptionsImpl::SetWantHierarchyOnly(bool want)
{
    // Passing false also discards kHierarchyOption_Other, as the result is then the default
    // whatever was set before.
    m_hierarchyOption = want ? FilterOptions::kHierarchyOption_HierarchyOnly : FilterOptions::kHierarchyOption_Default;
}

bool FilterOptionsImpl::WantInvisible() const
{
// Each flag of the list becomes one test, and the first unset flag of the group settles the
// answer. With ten of the eleven set this gives false, while WantAnyInvisible gives true.
#define ZEL_FILTER_FLAG(name, byDefault, invisibleGroup, combined) \
    if (invisibleGroup && !m_##name) {                             \
        return false;                                              \
    }
#include "zel/model/FilterOptionFlags.def"
#undef ZEL_FILTER_FLAG
    return true;
}

bool FilterOptionsImpl::WantAnyInvisible() const
{
#define ZEL_FILTER_FLAG(name, byDefault, invisibleGroup, combined) \
    if (invisibleGroup && m_##name) {                              \
        return true;                                               \
    }
#include "zel/model/FilterOptionFlags.def"
#undef ZEL_FILTER_FLAG
    return false;
}

void FilterOptionsImpl::SetWantInvisible(bool want)
{
#define ZEL_FILTER_FLAG(name, byDefault, invisibleGroup, combined) \
    if (invisibleGroup) {                                          \
        m_##name = want;                                           \
    }
#include "zel/model/FilterOptionFlags.def"
#undef ZEL_FILTER_FLAG
}

void FilterOptionsImpl::CombineWith(const FilterOptionsImpl& other)
{
// A flag that is not marked as combined keeps its value here; the others can only go from set to
// unset.
#define ZEL_FILTER_FLAG(name, byDefault, invisibleGroup, combined) \
    if (combined) {                                                \
        m_##name = m_##name && other.m_##name;                     \
    }
#include "zel/model/FilterOptionFlags.def"
#undef ZEL_FILTER_FLAG
    const auto either = [&](FilterOptions::HierarchyOptionEnum value) {
        return m_hierarchyOption == value || other.m_hierarchyOption == value;
    };
    // The order of the tests is the precedence: HierarchyOnly with Other gives HierarchyOnly, and
    // Default with Other gives Other. The result is the same whichever side holds which value.
    if (either(FilterOptions::kHierarchyOption_HierarchyOnly)) {
        m_hierarchyOption = FilterOptions::kHierarchyOption_HierarchyOnly;
    } else if (either(FilterOptions::kHierarchyOption_Other)) {
        m_hierarchyOption = FilterOptions::kHierarchyOption_Other;
    } else {
        m_hierarchyOption = FilterOptions::kHierarchyOption_Default;
    }
}

// ---- FilterOptions

FilterOptions::FilterOptions() : m_impl(std::make_unique<FilterOptionsImpl>()) {}

FilterOptions::FilterOptions(const FilterOptions& other)
    : BaseOptions(other), m_impl(std::make_unique<FilterOptionsImpl>(*other.m_impl))
{
}

FilterOptions::FilterOptions(FilterOptions&& other) noexcept = default;

FilterOptions& FilterOptions::operator=(const FilterOptions& other)
{
    if (this != &other) {
        // The new record is complete before the old one is released, so a failed allocation leaves
        // this object unchanged. It also gives a moved-from target a record again; the source must
        // still have one.
        m_impl = std::make_unique<FilterOptionsImpl>(*other.m_impl);
    }
    return *this;
}

FilterOptions& FilterOptions::operator=(FilterOptions&& other) noexcept
{
    if (this != &other) {
        // Leaves the source with a null m_impl, which its getters would dereference.
        m_impl = std::move(other.m_impl);
    }
    return *this;
}

FilterOptions::~FilterOptions() = default;

#define ZEL_FILTER_FLAG(name, byDefault, invisibleGroup, combined) \
    bool FilterOptions::Want##name() const { return m_impl->Want##name(); }
#include "zel/model/FilterOptionFlags.def"
#undef ZEL_FILTER_FLAG

FilterOptions::HierarchyOptionEnum FilterOptions::HierarchyOption() const
{
    return m_impl->HierarchyOption();
}

bool FilterOptions::WantInvisible() const
{
    return m_impl->WantInvisible();
}

bool FilterOptions::WantAnyInvisible() const
{
    return m_impl->WantAnyInvisible();
}

// ---- EditableFilterOptions

EditableFilterOptions::EditableFilterOptions() = default;
// The declared copy operations suppress the implicit moves, so even std::move on an
// EditableFilterOptions copies and leaves the source usable.
EditableFilterOptions::EditableFilterOptions(const EditableFilterOptions& other) : FilterOptions(other) {}
EditableFilterOptions::EditableFilterOptions(const FilterOptions& other) : FilterOptions(other) {}
EditableFilterOptions::~EditableFilterOptions() = default;

#define ZEL_FILTER_FLAG(name, byDefault, invisibleGroup, combined) \
    void EditableFilterOptions::SetWant##name(bool want) { m_impl->SetWant##name(want); }
#include "zel/model/FilterOptionFlags.def"
#undef ZEL_FILTER_FLAG

void EditableFilterOptions::SetHierarchyOption(HierarchyOptionEnum option)
{
    m_impl->SetHierarchyOption(option);
}

void EditableFilterOptions::SetWantInvisible(bool want)
{
    m_impl->SetWantInvisible(want);
}

// Reads the other's private record through the friend declaration in FilterOptions, so read-only
// options can be combined in without being changed.
void EditableFilterOptions::CombineWith(const FilterOptions& other)
{
    m_impl->CombineWith(*other.m_impl);
}

}  // namespace Zel
