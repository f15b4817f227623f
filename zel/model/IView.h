// Views: named selections of occurrences with their own visibility,
// transforms and styles per member, and the cameras to show them with.
// IViewWithFlatToScreen is visited as IView.
//
// Members are indexed 0 to MemberCount() - 1; IsVisibleAt and the other
// per-member queries take the same index.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/UnitTypeEnum.h"
#include "zel/model/IObject.h"
#include "zel/model/IVisible.h"

namespace Zel {

class ZEL_API IView : public IObject, public IVisible {
public:
    IView() = default;
    IView(const IView&) = delete;
    IView& operator=(const IView&) = delete;
    ~IView() override;

    // Calls visitor->Visit(IView*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual bool IsActive() const = 0;
    virtual uint64_t MemberCount() const = 0;
    // The occurrence path of the member.
    virtual IdSet MemberAt(uint64_t index) const = 0;
    virtual bool IsVisibleAt(uint64_t index) const;
    // The identity by default.
    virtual Matrix3d TransformAt(uint64_t index) const;
    // The unit of the members' transforms.
    virtual IsValueSpecifiedEnum MemberTransformUnit(UnitTypeEnum& unit) const;
    virtual IdSet StyleAt(uint64_t index) const;
    // Ids of the view's cameras.
    virtual IdSet Cameras() const;

    bool IsVisible() const override;
};

class ZEL_API IViewWithFlatToScreen : public IView {
public:
    IViewWithFlatToScreen() = default;
    ~IViewWithFlatToScreen() override;

    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
};

}  // namespace Zel
