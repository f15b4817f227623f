#include "zel/data/ParameterizedProfileData.h"

#include <span>

#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/DataClassDefinitions.h"

namespace Zel {

namespace {

template <class Kind>
struct Dimension {
    const char* name;
    DataReturnCodeEnum (Kind::*getter)(double&) const;
};

// The key layout of each kind: the parent whose key comes first, then the
// kind's own dimensions in key order.
template <class Kind>
struct KeyLayout;

#define ZEL_KEY_LAYOUT(KindClass, ParentClass, ...)              \
    template <>                                                  \
    struct KeyLayout<KindClass> {                                \
        using Kind = KindClass;                                  \
        using Parent = ParentClass;                              \
        static constexpr Dimension<Kind> kOwn[] = {__VA_ARGS__}; \
    };
#define ZEL_DIMENSION(Name) Dimension<Kind>{#Name, &Kind::Name}
#define D ZEL_DIMENSION

ZEL_KEY_LAYOUT(IRectangleProfileData, IParameterizedProfileData, D(Width), D(Height))
ZEL_KEY_LAYOUT(IRectangleHollowProfileData, IRectangleProfileData, D(WallThickness), D(InnerFilletRadius),
               D(OuterFilletRadius))
ZEL_KEY_LAYOUT(IRoundedRectangleProfileData, IRectangleProfileData, D(RoundingRadius))
ZEL_KEY_LAYOUT(ICircleProfileData, IParameterizedProfileData, D(Radius))
ZEL_KEY_LAYOUT(IEllipseProfileData, IParameterizedProfileData, D(SemiXAxis), D(SemiYAxis))
ZEL_KEY_LAYOUT(ITrapeziumProfileData, IParameterizedProfileData, D(BottomWidth), D(TopWidth), D(TopXOffset),
               D(Height))
ZEL_KEY_LAYOUT(IShapeProfileData, IParameterizedProfileData, D(Width), D(Depth))
ZEL_KEY_LAYOUT(IAsymmetricIShapeProfileData, IShapeProfileData, D(WebThickness), D(BottomFlangeThickness),
               D(BottomFlangeFilletRadius), D(TopFlangeWidth), D(TopFlangeThickness), D(TopFlangeFilletRadius),
               D(BottomFlangeEdgeRadius), D(BottomFlangeSlope), D(TopFlangeEdgeRadius), D(TopFlangeSlope))
ZEL_KEY_LAYOUT(ICShapeProfileData, IShapeProfileData, D(WallThickness), D(Girth), D(InternalFilletRadius))
ZEL_KEY_LAYOUT(IIShapeProfileData, IShapeProfileData, D(WebThickness), D(FlangeThickness), D(FilletRadius),
               D(FlangeEdgeRadius), D(FlangeSlope))
ZEL_KEY_LAYOUT(ILShapeProfileData, IShapeProfileData, D(Thickness), D(FilletRadius), D(EdgeRadius), D(LegSlope))
ZEL_KEY_LAYOUT(ITShapeProfileData, IShapeProfileData, D(WebThickness), D(FlangeThickness), D(FilletRadius),
               D(FlangeEdgeRadius), D(WebEdgeRadius), D(WebSlope), D(FlangeSlope))
ZEL_KEY_LAYOUT(IUShapeProfileData, IShapeProfileData, D(WebThickness), D(FlangeThickness), D(FilletRadius),
               D(EdgeRadius), D(FlangeSlope))
ZEL_KEY_LAYOUT(IZShapeProfileData, IShapeProfileData, D(WebThickness), D(FlangeThickness), D(FilletRadius),
               D(EdgeRadius))

#undef D
#undef ZEL_DIMENSION
#undef ZEL_KEY_LAYOUT

// The parent's key, then each own dimension: its double text, or "#" where
// the getter fails.
template <class Kind>
DataReturnCodeEnum DimensionsKey(const Kind& profile, SnapshotVersionEnum version, UTF8String& key)
{
    using Layout = KeyLayout<Kind>;
    const internal::KindKeyStart<typename Layout::Parent> parent(profile, version, key,
                                                                 internal::KeyNesting::kFlat);
    if (!parent.Ready()) {
        return parent.Code();
    }
    internal::GetterKey values(key, version);
    for (const Dimension<Kind>& dimension : std::span(Layout::kOwn)) {
        values.Value(dimension.name, profile, dimension.getter);
    }
    return kDataReturnCode_Ok;
}

}  // namespace

// The constructor names the layout's parent as its direct base, so a layout
// whose parent is not the kind's own does not compile.
#define ZEL_DEFINE_PARAMETERIZED_KIND(Class)                                                \
    ZEL_DEFINE_DERIVED_DATA_CLASS(Class, KeyLayout<Class>::Parent)                          \
    ZEL_DEFINE_CONST_ACCEPT_VISITOR(Class, ProfileDataVisitor)                              \
    DataReturnCodeEnum Class::CheckSum(SnapshotVersionEnum version, UTF8String& key) const \
    {                                                                                       \
        return DimensionsKey(*this, version, key);                                          \
    }

ZEL_DEFINE_PARAMETERIZED_KIND(IRectangleProfileData)
ZEL_DEFINE_PARAMETERIZED_KIND(IRectangleHollowProfileData)
ZEL_DEFINE_PARAMETERIZED_KIND(IRoundedRectangleProfileData)
ZEL_DEFINE_PARAMETERIZED_KIND(ICircleProfileData)
ZEL_DEFINE_PARAMETERIZED_KIND(IEllipseProfileData)
ZEL_DEFINE_PARAMETERIZED_KIND(ITrapeziumProfileData)
ZEL_DEFINE_PARAMETERIZED_KIND(IAsymmetricIShapeProfileData)
ZEL_DEFINE_PARAMETERIZED_KIND(ICShapeProfileData)
ZEL_DEFINE_PARAMETERIZED_KIND(IIShapeProfileData)
ZEL_DEFINE_PARAMETERIZED_KIND(ILShapeProfileData)
ZEL_DEFINE_PARAMETERIZED_KIND(ITShapeProfileData)
ZEL_DEFINE_PARAMETERIZED_KIND(IUShapeProfileData)
ZEL_DEFINE_PARAMETERIZED_KIND(IZShapeProfileData)

#undef ZEL_DEFINE_PARAMETERIZED_KIND

// The hollow circle keeps the circle's key; the shape root dispatches to no
// Visit of its own.
ZEL_DEFINE_DERIVED_DATA_CLASS(ICircleHollowProfileData, ICircleProfileData)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(ICircleHollowProfileData, ProfileDataVisitor)
ZEL_DEFINE_DERIVED_DATA_CLASS(IShapeProfileData, KeyLayout<IShapeProfileData>::Parent)

DataReturnCodeEnum IShapeProfileData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    return DimensionsKey(*this, version, key);
}

}  // namespace Zel
