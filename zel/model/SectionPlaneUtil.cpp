/*
 * Combines two section-plane expressions under one new node; the operands are not checked, so an
 * invalid one makes the result invalid.
 */
#include "zel/model/SectionPlaneUtil.h"

namespace Zel {

SectionPlaneOp SectionPlaneUtil::Union(const SectionPlaneOp& left, const SectionPlaneOp& right)
{
    return SectionPlaneOp(SectionPlaneOp::kSectionPlaneOp_Union, left, right);
}

SectionPlaneOp SectionPlaneUtil::Intersect(const SectionPlaneOp& left, const SectionPlaneOp& right)
{
    return SectionPlaneOp(SectionPlaneOp::kSectionPlaneOp_Intersection, left, right);
}

}  // namespace Zel
