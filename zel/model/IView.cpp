/*
 * Answers for a view that overrides nothing per member: whatever the index, even one past
 * MemberCount(), the member is visible, has the identity transform and names no style.
 */
#include "zel/model/IView.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IView::~IView() = default;

// Here this is an IView*, so a derived view that does not override the method also arrives at
// Visit(IView*).
void IView::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

bool IView::IsVisibleAt(uint64_t) const
{
    return true;
}

Matrix3d IView::TransformAt(uint64_t) const
{
    return Matrix3d();
}

IsValueSpecifiedEnum IView::MemberTransformUnit(UnitTypeEnum&) const
{
    return kIsValueSpecified_No;
}

IdSet IView::StyleAt(uint64_t) const
{
    return IdSet();
}

IdSet IView::Cameras() const
{
    return IdSet();
}

bool IView::IsVisible() const
{
    return true;
}

IViewWithFlatToScreen::~IViewWithFlatToScreen() = default;

}  // namespace Zel
