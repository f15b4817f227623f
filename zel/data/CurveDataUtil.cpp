/*
 * Walks a tree of nested composite curves depth first and appends its non-composite curves to the
 * caller's vector. Run takes one segment at a time from the top level of the path and hands it to
 * Meet, which lists it, drops it or pushes it as a new level. m_path and m_onPath hold the same
 * composites and must change together, one giving the order and the other a quick lookup.
 */
#include "zel/data/CurveDataUtil.h"

#include <cstdint>
#include <unordered_set>

#include "zel/core/UTFString.h"
#include "zel/data/CurveData.h"
#include "zel/events/EventManager.h"
#include "zel/events/GeneralWarningEvent.h"

namespace Zel {

namespace {

constexpr const char* kInputMissing =
    "KirmGradientCurveUtil::FlattenCompositeCurve(): input curve data not available!";
constexpr const char* kSizeError =
    "KirmGradientCurveUtil::FlattenCompositeCurve(): Composite curve segment size error!";
constexpr const char* kRetrievalError =
    "KirmGradientCurveUtil::FlattenCompositeCurve(): Composite curve segment retrieval error!";

void Warn(const EventManager* events, ComponentRoleEnum role, const char* text)
{
    if (events == nullptr) {
        return;
    }
    const GeneralWarningEvent warning(role, UTF16String(UTF8String(text)));
    events->FireEvent(static_cast<const ObjectProcessEvent*>(&warning));
}

// The walk keeps the composites on its current path as an explicit stack,
// so that neither a cycle nor a deep nesting can exhaust the call stack.
class Flattening {
public:
    Flattening(const EventManager* events, ComponentRoleEnum role, std::vector<ICurveData*>& leaves)
        : m_events(events), m_role(role), m_leaves(leaves)
    {
    }

    void Run(ICurveData* curve)
    {
        Meet(curve);
        while (!m_path.empty()) {
            Level& level = m_path.back();
            if (level.next >= level.count) {
                // Must come before the pop, which ends the life of the object level refers to.
                m_onPath.erase(level.composite);
                m_path.pop_back();
                continue;
            }
            // Advancing before the descent lets the parent resume after a nested level is popped:
            // in composite(a, composite(b, c), d), next is already 2 while b and c are listed, so
            // d follows.
            const int32_t index = level.next++;
            ICurveData* segment = nullptr;
            if (level.composite->Segment(index, segment) != kDataReturnCode_Ok) {
                Warn(m_events, m_role, kRetrievalError);
            }
            Meet(segment);  // may push: `level` is not used after this
        }
    }

private:
    struct Level {
        const ICompositeCurveData* composite;
        int32_t count;
        int32_t next;
    };

    // A leaf is listed; a composite not on the path yet becomes the path's
    // next level when it has segments.
    void Meet(ICurveData* curve)
    {
        if (curve == nullptr) {
            Warn(m_events, m_role, kInputMissing);
            return;
        }
        const auto* composite = dynamic_cast<const ICompositeCurveData*>(curve);
        if (composite == nullptr) {
            m_leaves.push_back(curve);
            return;
        }
        // Only composites still being walked are refused. One used twice side by side is expanded
        // twice: composite(p, p) with p = composite(a, b) gives a, b, a, b.
        if (m_onPath.count(composite) != 0) {
            return;
        }
        int32_t count = 0;
        if (composite->NumSegments(count) != kDataReturnCode_Ok || count == 0) {
            Warn(m_events, m_role, kSizeError);
        }
        // A zero or negative count adds no level, so Run asks only for indices from 0 to count -
        // 1.
        if (count >= 1) {
            m_path.push_back({composite, count, 0});
            m_onPath.insert(composite);
        }
    }

    const EventManager* m_events;
    ComponentRoleEnum m_role;
    std::vector<ICurveData*>& m_leaves;
    std::vector<Level> m_path;
    std::unordered_set<const ICompositeCurveData*> m_onPath;
};

}  // namespace

void CurveDataUtil::FlattenCompositeCurve(ICurveData* curve, const EventManager* events, ComponentRoleEnum role,
                                          std::vector<ICurveData*>& leaves)
{
    Flattening(events, role, leaves).Run(curve);
}

}  // namespace Zel
