#include "zel/model/IView.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IView::~IView() = default;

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

IViewWithFlatToScreen::~IViewWithFlatToScreen() = default;

}  // namespace Zel
