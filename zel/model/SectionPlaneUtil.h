// Builds section-plane expressions from their operands:
//
//   SectionPlaneOp both = SectionPlaneUtil::Union(SectionPlaneOp(3), SectionPlaneOp(4));
//   both.String();                                              // "+(3,4)"
//   SectionPlaneUtil::Intersect(both, SectionPlaneOp(5)).String();   // "*(+(3,4),5)"
#pragma once

#include "zel/core/Export.h"
#include "zel/model/SectionPlaneOp.h"

namespace Zel {

class ZEL_API SectionPlaneUtil {
public:
    SectionPlaneUtil() = delete;

    // The union and the intersection of deep copies of both operands.
    static SectionPlaneOp Union(const SectionPlaneOp& left, const SectionPlaneOp& right);
    static SectionPlaneOp Intersect(const SectionPlaneOp& left, const SectionPlaneOp& right);
};

}  // namespace Zel
