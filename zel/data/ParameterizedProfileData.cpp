/*
 * Generates the constructors, keys and visitor dispatch of the parameterized profiles from tables
 * and macros. Each KeyLayout names a kind's parent and its own getters; the generated CheckSum
 * passes both to internal::DimensionsKey, so a key grows from IParameterizedProfileData down to
 * the concrete kind. ICircleHollowProfileData has no layout and inherits its CheckSum, while
 * IShapeProfileData has a layout but no AcceptVisitor. A new kind with dimensions of its own needs
 * a layout, a ZEL_DEFINE_LAID_OUT_KIND line and an accept line.
 */
#include "zel/data/ParameterizedProfileData.h"

#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/internal/DataClassDefinitions.h"

namespace Zel {

namespace {

using internal::Dimension;

// The key layout of each kind: the parent whose key comes first, then the
// kind's own dimensions in key order.
template <class Kind>
struct KeyLayout;

// The entries of a layout are separated by commas, so they arrive as several macro arguments and
// __VA_ARGS__ puts them back together as the initializer of kOwn. The array takes its length from
// them, and no count has to be kept in step. The alias Kind must stay in the struct, because the
// entries name it when they are expanded there.
#define ZEL_KEY_LAYOUT(KindClass, ParentClass, ...)              \
    template <>                                                  \
    struct KeyLayout<KindClass> {                                \
        using Kind = KindClass;                                  \
        using Parent = ParentClass;                              \
        static constexpr Dimension<Kind> kOwn[] = {__VA_ARGS__}; \
    };
// D(Width) in the rectangle's layout becomes Dimension<IRectangleProfileData>{"Width",
// &IRectangleProfileData::Width}. A misspelt getter does not compile, and a call through the
// pointer still reaches the producer's override, because the getters are virtual.
#define ZEL_DIMENSION(Name) Dimension<Kind>{#Name, &Kind::Name}
// A short name for the table only; it is undefined right after it.
#define D ZEL_DIMENSION

// List only the getters a kind adds: inherited ones come with the parent's key and would otherwise
// appear twice. A hollow rectangle lists three, and its key holds 1 type, 16 transform values,
// Width and Height from the rectangle, then its three: 22 values. Nothing separates the values, so
// moving an entry changes the keys of its kind and of the kinds derived from it.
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

}  // namespace

// The constructor names the layout's parent as its direct base, so a layout
// whose parent is not the kind's own does not compile.
#define ZEL_DEFINE_LAID_OUT_KIND(Class)                                                        \
    ZEL_DEFINE_DERIVED_DATA_CLASS(Class, KeyLayout<Class>::Parent)                             \
    DataReturnCodeEnum Class::CheckSum(SnapshotVersionEnum version, UTF8String& key) const    \
    {                                                                                          \
        return internal::DimensionsKey<KeyLayout<Class>::Parent>(*this, version, key,          \
                                                                 KeyLayout<Class>::kOwn);      \
    }

// The order of these lines is free, as the layouts all stand above; a kind without one does not
// compile, since the primary KeyLayout has no definition. The parent is passed as a type because a
// virtual CheckSum call on the object would land in the same override again.
ZEL_DEFINE_LAID_OUT_KIND(IRectangleProfileData)
ZEL_DEFINE_LAID_OUT_KIND(IRectangleHollowProfileData)
ZEL_DEFINE_LAID_OUT_KIND(IRoundedRectangleProfileData)
ZEL_DEFINE_LAID_OUT_KIND(ICircleProfileData)
ZEL_DEFINE_LAID_OUT_KIND(IEllipseProfileData)
ZEL_DEFINE_LAID_OUT_KIND(ITrapeziumProfileData)
ZEL_DEFINE_LAID_OUT_KIND(IAsymmetricIShapeProfileData)
ZEL_DEFINE_LAID_OUT_KIND(ICShapeProfileData)
ZEL_DEFINE_LAID_OUT_KIND(IIShapeProfileData)
ZEL_DEFINE_LAID_OUT_KIND(ILShapeProfileData)
ZEL_DEFINE_LAID_OUT_KIND(ITShapeProfileData)
ZEL_DEFINE_LAID_OUT_KIND(IUShapeProfileData)
ZEL_DEFINE_LAID_OUT_KIND(IZShapeProfileData)
ZEL_DEFINE_LAID_OUT_KIND(IShapeProfileData)

#undef ZEL_DEFINE_LAID_OUT_KIND

// The hollow circle keeps the circle's key.
ZEL_DEFINE_DERIVED_DATA_CLASS(ICircleHollowProfileData, ICircleProfileData)

// Every kind but the shape root visits its own overload.
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IRectangleProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IRectangleHollowProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IRoundedRectangleProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(ICircleProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IEllipseProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(ITrapeziumProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IAsymmetricIShapeProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(ICShapeProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IIShapeProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(ILShapeProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(ITShapeProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IUShapeProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IZShapeProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(ICircleHollowProfileData, ProfileDataVisitor)

}  // namespace Zel
