// Render styles and material textures: the interfaces' defaults, the AEC
// curve style reached through the mix-in, the serialized asset's buffers, and
// the presence rules of the ready-made style and texture.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ObjectDoubles.h"
#include "tests/support/RecordingObjectVisitor.h"
#include "zel/core/Blob.h"
#include "zel/core/Color.h"
#include "zel/model/CommonMaterialTexture.h"
#include "zel/model/CommonRenderStyle.h"

namespace Zel::test {
namespace {

// What a query answered: not specified with its out-parameter untouched,
// specified with the value that was set, or anything else (a fault).
enum class Answered { kNothing, kTheValue, kWrong };

// One query of IRenderStyle with the CommonRenderStyle setter of its value.
struct StyleField {
    // SpecifiedFields reports fields by this name and the tests compare those lists, so names must
    // be distinct. That is why the two Transparency overloads carry their parameter type in
    // theirs.
    std::string name;
    // The value is bound inside the closure, so the caller passes only the style and cannot set
    // something other than what ask compares with.
    std::function<void(CommonRenderStyle&)> set;
    std::function<Answered(const IRenderStyle&)> ask;
};

// Value is deduced from the query, the value and the sentinel alike, so all three must agree on
// one type. The value and the sentinel must differ, or an unwritten out-parameter could pass for
// an answer.
template <class Value>
StyleField Field(std::string name, std::function<void(CommonRenderStyle&)> set,
                 IsValueSpecifiedEnum (IRenderStyle::*query)(Value&) const, Value value, Value sentinel)
{
    // Captures by copy, because the closure goes into a static table and outlives the arguments of
    // this call.
    return {std::move(name), std::move(set), [=](const IRenderStyle& style) {
                // Starting from the sentinel exposes a query that says yes without writing: a
                // number field would still hold -7.25 where 0.5 is expected, which gives kWrong.
                Value out = sentinel;
                const IsValueSpecifiedEnum answer = (style.*query)(out);
                if (answer == kIsValueSpecified_No) {
                    // Saying no is not enough: a query that says no but has changed the
                    // out-parameter counts as wrong too.
                    return out == sentinel ? Answered::kNothing : Answered::kWrong;
                }
                // An answer that is neither of the two enumerators also ends up here as kWrong.
                return answer == kIsValueSpecified_Yes && out == value ? Answered::kTheValue : Answered::kWrong;
            }};
}

// A setter is a member pointer of CommonRenderStyle (SetCurveStyleFillArea a
// const one).
template <class Value, class Setter>
StyleField Field(std::string name, Setter setter, IsValueSpecifiedEnum (IRenderStyle::*query)(Value&) const,
                 Value value, Value sentinel)
{
    // Calling through the object expression lets the same lambda take const and non-const member
    // pointers, which is why Setter is a free template parameter.
    std::function<void(CommonRenderStyle&)> set = [=](CommonRenderStyle& style) { (style.*setter)(value); };
    // Both Field templates accept a std::function here. The first is the more specialized and
    // wins, so this call does not come back to this template.
    return Field<Value>(std::move(name), std::move(set), query, value, sentinel);
}

// The caller names Enum, and the setter's type is left open so that the const
// SetCurveStyleFillArea fits as well as the non-const setters.
template <class Enum, class Setter>
StyleField EnumField(std::string name, Setter setter, IsValueSpecifiedEnum (IRenderStyle::*query)(Enum&) const)
{
    // The numbers are cast straight to Enum: the check needs only two different values, whatever
    // the enumeration calls them.
    return Field<Enum>(std::move(name), setter, query, Enum(3), Enum(99));
}

// The parameter types are spelled out rather than deduced, because SetTransparency and
// Transparency are overloaded. Passing their addresses here picks the Color versions, and passing
// them to NumberField picks the double versions.
StyleField ColorField(std::string name, void (CommonRenderStyle::*setter)(const Color&),
                      IsValueSpecifiedEnum (IRenderStyle::*query)(Color&) const)
{
    return Field<Color>(std::move(name), setter, query, Color(200, 100, 50), Color(1, 2, 3, 4));
}

StyleField NumberField(std::string name, void (CommonRenderStyle::*setter)(const double&),
                       IsValueSpecifiedEnum (IRenderStyle::*query)(double&) const)
{
    // Both numbers are exact in binary, so comparing them with == needs no tolerance.
    return Field<double>(std::move(name), setter, query, 0.5, -7.25);
}

StyleField TextField(std::string name, void (CommonRenderStyle::*setter)(const UTF8String&),
                     IsValueSpecifiedEnum (IRenderStyle::*query)(UTF8String&) const)
{
    return Field<UTF8String>(std::move(name), setter, query, UTF8String("maps/brick.png"), UTF8String("sentinel"));
}

// The 27 queries, in slot order.
const std::vector<StyleField>& StyleFields()
{
    using S = CommonRenderStyle;
    using R = IRenderStyle;
    // Built once, on the first call, and shared by the tests after that. The closures hold no
    // style, only values and member pointers, so one test cannot affect another through the table.
    // Its order is also the order of the names SpecifiedFields returns.
    static const std::vector<StyleField> fields = {
        ColorField("DiffuseColor", &S::SetDiffuseColor, &R::DiffuseColor),
        TextField("DiffuseTexture", &S::SetDiffuseTexture, &R::DiffuseTexture),
        NumberField("DiffuseFactor", &S::SetDiffuseFactor, &R::DiffuseFactor),
        ColorField("AmbientColor", &S::SetAmbientColor, &R::AmbientColor),
        TextField("AmbientTexture", &S::SetAmbientTexture, &R::AmbientTexture),
        NumberField("AmbientFactor", &S::SetAmbientFactor, &R::AmbientFactor),
        ColorField("EmissionColor", &S::SetEmissionColor, &R::EmissionColor),
        TextField("EmissionTexture", &S::SetEmissionTexture, &R::EmissionTexture),
        NumberField("EmissionFactor", &S::SetEmissionFactor, &R::EmissionFactor),
        ColorField("SpecularColor", &S::SetSpecularColor, &R::SpecularColor),
        TextField("SpecularTexture", &S::SetSpecularTexture, &R::SpecularTexture),
        NumberField("SpecularFactor", &S::SetSpecularFactor, &R::SpecularFactor),
        NumberField("Shininess", &S::SetShininess, &R::Shininess),
        EnumField<R::ShadingModelType>("ShaderType", &S::SetShaderType, &R::ShaderType),
        NumberField("Reflection", &S::SetReflection, &R::Reflection),
        NumberField("Eccentricity", &S::SetEccentricity, &R::Eccentricity),
        NumberField("Rolloff", &S::SetRolloff, &R::Rolloff),
        ColorField("Transparency(Color)", &S::SetTransparency, &R::Transparency),
        NumberField("Transparency(double)", &S::SetTransparency, &R::Transparency),
        TextField("TransparencyTexture", &S::SetTransparencyTexture, &R::TransparencyTexture),
        TextField("BumpMap", &S::SetBumpMap, &R::BumpMap),
        TextField("CutoutTexture", &S::SetCutoutTexture, &R::CutoutTexture),
        EnumField<R::PointStyleMarkerTypeEnum>("PointStyleMarker", &S::SetPointStyleMarker, &R::PointStyleMarker),
        NumberField("PointStyleMarkerSize", &S::SetPointStyleMarkerSize, &R::PointStyleMarkerSize),
        EnumField<R::CurveStyleFontTypeEnum>("CurveStyleFont", &S::SetCurveStyleFont, &R::CurveStyleFont),
        NumberField("CurveStyleWidth", &S::SetCurveStyleWidth, &R::CurveStyleWidth),
        EnumField<R::CurveStyleFillTypeEnum>("CurveStyleFillArea", &S::SetCurveStyleFillArea,
                                             &R::CurveStyleFillArea),
    };
    return fields;
}

// Which of the 27 queries answer the value set, as names; a wrong answer
// fails the test.
std::vector<std::string> SpecifiedFields(const IRenderStyle& style)
{
    std::vector<std::string> specified;
    for (const StyleField& field : StyleFields()) {
        const Answered answer = field.ask(style);
        // EXPECT lets the loop go on to the remaining fields. ASSERT would not compile here, since
        // it returns from the function without a value.
        EXPECT_NE(answer, Answered::kWrong) << field.name;
        // A wrong answer is left out of the list as well, so the caller's comparison of names
        // usually fails along with the expectation above.
        if (answer == Answered::kTheValue) {
            specified.push_back(field.name);
        }
    }
    return specified;
}

using Names = std::vector<std::string>;

// Runs the shared table over five doubles through their common base, then asks the queries that
// the table does not cover, those of the Vexo, AEC and Tincture interfaces.
TEST(RenderStyle, EveryVariantAnswersNothingByDefault)
{
    RenderStyleDouble plain;
    VexoRenderStyleDouble vexo;
    AECRenderStyleDouble aec;
    TinctureRenderStyleDouble tincture;
    MaterialXRenderStyleDouble materialX;
    // The vector type is written out because a bare braced list of pointers to different classes
    // has no common element type to deduce.
    for (const IRenderStyle* style : std::vector<const IRenderStyle*>{&plain, &vexo, &aec, &tincture, &materialX}) {
        EXPECT_EQ(SpecifiedFields(*style), Names{});
    }

    // The blob starts with content, so a default that emptied or replaced it would fail the
    // comparison with a fresh blob of the same bytes.
    const unsigned char bytes[2] = {7, 8};
    Blob material(sizeof bytes, bytes);
    EXPECT_EQ(vexo.RenderMaterialByRenderer(IVexoProjectContext::RenderEngineEnum(1), material),
              kIsValueSpecified_No);
    EXPECT_TRUE(material == Blob(sizeof bytes, bytes));

    const Color sentinel(1, 2, 3, 4);
    // One color and one factor pass through several queries without being reset. The checks at the
    // end of this block cover them all, though a failure there does not tell which query wrote.
    Color color = sentinel;
    double factor = -7.25;
    IAECRenderStyle::ReflectanceMethodType method = IAECRenderStyle::ReflectanceMethodType(99);
    EXPECT_EQ(aec.TransmissionColor(color), kIsValueSpecified_No);
    EXPECT_EQ(aec.TransmissionFactor(factor), kIsValueSpecified_No);
    EXPECT_EQ(aec.DiffuseTransmissionColor(color), kIsValueSpecified_No);
    EXPECT_EQ(aec.DiffuseTransmissionFactor(factor), kIsValueSpecified_No);
    EXPECT_EQ(aec.ReflectionColor(color), kIsValueSpecified_No);
    EXPECT_EQ(aec.ReflectanceMethod(method), kIsValueSpecified_No);
    EXPECT_EQ(method, IAECRenderStyle::ReflectanceMethodType(99));

    UTF16String id(u"kept");
    EXPECT_EQ(tincture.TinctureLibraryId(id), kIsValueSpecified_No);
    EXPECT_EQ(tincture.AssetDefinitionId(id), kIsValueSpecified_No);
    EXPECT_EQ(tincture.AssetInstanceVersionGUID(id), kIsValueSpecified_No);
    EXPECT_EQ(tincture.BestFitDiffuseColor(color), kIsValueSpecified_No);
    EXPECT_EQ(id, UTF16String(u"kept"));
    EXPECT_TRUE(color == sentinel);
    EXPECT_EQ(factor, -7.25);

    // Each variant is visited as a render style.
    for (IRenderStyle* style : std::vector<IRenderStyle*>{&vexo, &aec, &tincture, &materialX}) {
        // A new visitor for each style keeps the count at one call per AcceptVisitor.
        RecordingObjectVisitor visitor;
        style->AcceptVisitor(&visitor);
        ASSERT_EQ(visitor.Calls().size(), 1u);
        EXPECT_STREQ(visitor.Calls()[0].kind, "IRenderStyle");
        // style already points to the IRenderStyle part, so this compares that part's address,
        // which may differ from the address of the whole double when it has several bases.
        EXPECT_EQ(visitor.Calls()[0].object, static_cast<const void*>(style));
    }
}

// Goes through three states: no mix-in, a mix-in with nothing set, and a mix-in with a style. The
// color reports absence by its answer, while the name has no such answer and reports it by being
// empty.
TEST(RenderStyle, AECCurveStyleComesFromTheMixinOnly)
{
    const Color sentinel(1, 2, 3, 4);
    Color color = sentinel;

    AECRenderStyleDouble without;
    EXPECT_EQ(without.CurveStyleColor(color), kIsValueSpecified_No);
    EXPECT_TRUE(without.CurveStyleName().IsEmpty());

    CurveStyledAECRenderStyleDouble unset;
    EXPECT_EQ(unset.CurveStyleColor(color), kIsValueSpecified_No);
    EXPECT_TRUE(unset.CurveStyleName().IsEmpty());
    EXPECT_TRUE(color == sentinel);

    CurveStyledAECRenderStyleDouble styled;
    styled.SetCurveStyle(Color(10, 20, 30), u"Dashed");
    // Asking through the interface shows that the values from the mix-in reach callers who know
    // only IAECRenderStyle.
    const IAECRenderStyle& asAEC = styled;
    EXPECT_EQ(asAEC.CurveStyleColor(color), kIsValueSpecified_Yes);
    EXPECT_TRUE(color == Color(10, 20, 30));
    EXPECT_EQ(asAEC.CurveStyleName(), UTF16String(u"Dashed"));
}

TEST(MaterialTexture, DecalIsVisitedAsATexture)
{
    DecalMaterialTextureDouble decal;
    double transparency = -7.25;
    EXPECT_EQ(decal.Transparency(transparency), kIsValueSpecified_No);
    EXPECT_EQ(transparency, -7.25);

    RecordingObjectVisitor visitor;
    decal.AcceptVisitor(&visitor);
    ASSERT_EQ(visitor.Calls().size(), 1u);
    EXPECT_STREQ(visitor.Calls()[0].kind, "IMaterialTexture");
    // The inner cast selects the IMaterialTexture part before the type is dropped. Casting &decal
    // straight to void would give the start of the whole object, which need not be the same
    // address.
    EXPECT_EQ(visitor.Calls()[0].object, static_cast<const void*>(static_cast<IMaterialTexture*>(&decal)));
}

// The capacity is only recorded: the buffer gets bytes.size() bytes, so "abc" with capacity 64 has
// 3 allocated. Nothing may write beyond Size.
TinctureSerializedAsset AssetWith(const std::string& bytes, uint64_t capacity)
{
    TinctureSerializedAsset asset;
    asset.Text = "asset";
    asset.Size = bytes.size();
    asset.Capacity = capacity;
    asset.Data = new unsigned char[bytes.size()];
    std::memcpy(asset.Data, bytes.data(), bytes.size());
    // The self-assignment case relies on this return keeping Capacity. The copy constructor sets
    // it to Size, so a copy made here would turn its 10 into 4.
    return asset;
}

// Takes the length from Size, as the buffer has no terminator. Meant for assets that have a
// buffer.
std::string BytesOf(const TinctureSerializedAsset& asset)
{
    return std::string(reinterpret_cast<const char*>(asset.Data), asset.Size);
}

TEST(TinctureSerializedAsset, CopiesOwnBuffersOfTheirOwn)
{
    const TinctureSerializedAsset empty;
    const TinctureSerializedAsset emptyCopy(empty);
    EXPECT_TRUE(emptyCopy.Text.IsEmpty());
    EXPECT_EQ(emptyCopy.Size, 0u);
    EXPECT_EQ(emptyCopy.Capacity, 0u);
    // A source without a buffer yields a null pointer, not an allocation of length zero.
    EXPECT_EQ(emptyCopy.Data, nullptr);

    const TinctureSerializedAsset source = AssetWith("abc", 64);
    TinctureSerializedAsset copy(source);
    EXPECT_EQ(copy.Text, UTF8String("asset"));
    EXPECT_EQ(copy.Size, 3u);
    // The copy is as large as the content: the source's 64 is not carried over.
    EXPECT_EQ(copy.Capacity, 3u);
    // ASSERT, because the write below proves nothing about independence if both share one buffer.
    ASSERT_NE(copy.Data, source.Data);
    EXPECT_EQ(BytesOf(copy), "abc");
    copy.Data[0] = 'X';
    EXPECT_EQ(BytesOf(source), "abc");

    // Assignment replaces the buffer; from a source without one, it goes.
    TinctureSerializedAsset target = AssetWith("longer buffer", 13);
    target = source;
    EXPECT_EQ(BytesOf(target), "abc");
    // Neither the target's former 13 nor the source's 64 survives: the new capacity is again the
    // size, 3.
    EXPECT_EQ(target.Capacity, 3u);
    EXPECT_NE(target.Data, source.Data);
    target = empty;
    EXPECT_EQ(target.Data, nullptr);
    EXPECT_EQ(target.Size, 0u);
    EXPECT_TRUE(target.Text.IsEmpty());

    // Capacity 10 over 4 bytes tells the outcomes apart: an assignment that really copied would
    // leave 4.
    TinctureSerializedAsset self = AssetWith("self", 10);
    const unsigned char* buffer = self.Data;
    // The reference keeps compilers from warning about an obvious self-assignment.
    TinctureSerializedAsset& alias = self;
    self = alias;
    // The same pointer shows that the buffer was neither released nor allocated again.
    EXPECT_EQ(self.Data, buffer);
    EXPECT_EQ(self.Capacity, 10u);
    EXPECT_EQ(BytesOf(self), "self");
}

TEST(CommonRenderStyle, EachSetterSpecifiesItsOwnQueryOnly)
{
    const CommonRenderStyle fresh;
    EXPECT_EQ(SpecifiedFields(fresh), Names{});
    EXPECT_TRUE(fresh.Id().IsEmpty());
    EXPECT_TRUE(fresh.Label().IsEmpty());

    for (const StyleField& field : StyleFields()) {
        SCOPED_TRACE(field.name);
        CommonRenderStyle style;
        field.set(style);
        // Fields of one kind share one test value, so a setter that stored into a neighbour could
        // not be told by the value. The list of names shows it: the expected name would be missing
        // or a second one present. This also keeps the two transparencies apart, as setting one
        // must not specify the other.
        EXPECT_EQ(SpecifiedFields(style), Names{field.name});
    }

    // The setter is a const member, so it works on a const style, and the queries must see what it
    // stored.
    const CommonRenderStyle constant;
    constant.SetCurveStyleFillArea(IRenderStyle::CurveStyleFillTypeEnum(3));
    EXPECT_EQ(SpecifiedFields(constant), Names{"CurveStyleFillArea"});
}

TEST(CommonRenderStyle, AssignmentCopiesPresenceAndAbsence)
{
    CommonRenderStyle full;
    for (const StyleField& field : StyleFields()) {
        field.set(full);
    }
    full.SetId("style-1");
    full.SetLabel(u"Brick");

    CommonRenderStyle copy(full);
    // Each name appears at most once, so equal sizes mean that every query answered.
    EXPECT_EQ(SpecifiedFields(copy).size(), StyleFields().size());
    EXPECT_EQ(copy.Id(), UTF8String("style-1"));
    EXPECT_EQ(copy.Label(), UTF16String(u"Brick"));

    // The source's absent values become absent in the target.
    CommonRenderStyle sparse;
    sparse.SetTransparency(0.5);
    // The target holds all 27 values beforehand, so an assignment that copied only present values
    // would leave 26 others behind.
    copy = sparse;
    EXPECT_EQ(SpecifiedFields(copy), Names{"Transparency(double)"});
    EXPECT_TRUE(copy.Id().IsEmpty());

    // The source kept its values; self-assignment keeps everything.
    CommonRenderStyle& alias = full;
    full = alias;
    EXPECT_EQ(SpecifiedFields(full).size(), StyleFields().size());
    EXPECT_EQ(full.Id(), UTF8String("style-1"));
}

// The type is the exception among the queries: it answers yes on a fresh texture and overwrites
// the 99 with 0. The others must say no.
TEST(CommonMaterialTexture, AnswersTypeAlwaysAndTheRestOnlyWhenSet)
{
    const CommonMaterialTexture texture;
    IMaterialTexture::MaterialTextureTypeEnum type = IMaterialTexture::MaterialTextureTypeEnum(99);
    EXPECT_EQ(texture.TextureType(type), kIsValueSpecified_Yes);
    EXPECT_EQ(type, IMaterialTexture::MaterialTextureTypeEnum(0));

    UTF16String text(u"kept");
    // The two values differ, so a query that wrote either of them, or swapped them, would fail the
    // checks below.
    double a = -1.0, b = -2.0;
    int32_t size = -3, width = -4;
    char buffer[4] = {'k', 'e', 'p', 't'};
    IMaterialTexture::ImageTypeEnum image = IMaterialTexture::ImageTypeEnum(99);
    IMaterialTexture::TextureProjectionTypeEnum projection = IMaterialTexture::TextureProjectionTypeEnum(99);
    IMaterialTexture::TextureWrapEnum wrap = IMaterialTexture::TextureWrapEnum(99);
    EXPECT_EQ(texture.TextureFileReference(text), kIsValueSpecified_No);
    EXPECT_EQ(texture.EmbeddedTextureImageSize(size), kIsValueSpecified_No);
    EXPECT_EQ(texture.EmbeddedTextureImage(sizeof buffer, buffer), kIsValueSpecified_No);
    EXPECT_EQ(texture.TextureImageType(image), kIsValueSpecified_No);
    EXPECT_EQ(texture.TextureImageDimensions(size, width), kIsValueSpecified_No);
    EXPECT_EQ(texture.TextureCenter(a, b), kIsValueSpecified_No);
    EXPECT_EQ(texture.TextureOffset(a, b), kIsValueSpecified_No);
    EXPECT_EQ(texture.TextureScale(a, b), kIsValueSpecified_No);
    EXPECT_EQ(texture.TextureSizeForScale(a, b), kIsValueSpecified_No);
    EXPECT_EQ(texture.RotateAngle(a), kIsValueSpecified_No);
    EXPECT_EQ(texture.ProjectionType(projection), kIsValueSpecified_No);
    EXPECT_EQ(texture.ProcedureU(wrap), kIsValueSpecified_No);
    EXPECT_EQ(texture.RepeatU(a), kIsValueSpecified_No);
    EXPECT_EQ(texture.ProcedureV(wrap), kIsValueSpecified_No);
    EXPECT_EQ(texture.RepeatV(a), kIsValueSpecified_No);
    EXPECT_EQ(texture.ProceduralName(text), kIsValueSpecified_No);
    EXPECT_EQ(text, UTF16String(u"kept"));
    EXPECT_EQ(a, -1.0);
    EXPECT_EQ(b, -2.0);
    // The length is given because the four characters have no terminator.
    EXPECT_EQ(std::string(buffer, 4), "kept");
    EXPECT_TRUE(texture.Id().IsEmpty());
}

TEST(CommonMaterialTexture, PairsComeBackFirstArgumentFirst)
{
    CommonMaterialTexture texture("tex-1", u"Brick");
    EXPECT_EQ(texture.Id(), UTF8String("tex-1"));
    EXPECT_EQ(texture.Label(), UTF16String(u"Brick"));

    // The six numbers all differ, so a swapped pair such as 2.0, 1.0, or a scale answering as the
    // offset with 3.0, 4.0, is caught.
    texture.SetTextureOffSet(1.0, 2.0);
    texture.SetTextureScale(3.0, 4.0);
    texture.SetTextureSizeForScale(5.0, 6.0);
    texture.SetRotateAngle(0.75);
    texture.SetTextureType(IMaterialTexture::MaterialTextureTypeEnum(2));

    struct Pair {
        const char* name;
        // Points to members of the interface, so the calls below are dispatched to
        // CommonMaterialTexture's own answers.
        IsValueSpecifiedEnum (IMaterialTexture::*query)(double&, double&) const;
        double first, second;
    };
    for (const Pair& pair : {Pair{"TextureOffset", &IMaterialTexture::TextureOffset, 1.0, 2.0},
                             Pair{"TextureScale", &IMaterialTexture::TextureScale, 3.0, 4.0},
                             Pair{"TextureSizeForScale", &IMaterialTexture::TextureSizeForScale, 5.0, 6.0}}) {
        SCOPED_TRACE(pair.name);
        double first = 0.0, second = 0.0;
        EXPECT_EQ((texture.*pair.query)(first, second), kIsValueSpecified_Yes);
        EXPECT_EQ(first, pair.first);
        EXPECT_EQ(second, pair.second);
    }
    double angle = 0.0;
    EXPECT_EQ(texture.RotateAngle(angle), kIsValueSpecified_Yes);
    EXPECT_EQ(angle, 0.75);

    UTF16String path(u"kept");
    texture.SetTextureFileReference(u"maps/brick.png");
    EXPECT_EQ(texture.TextureFileReference(path), kIsValueSpecified_Yes);
    EXPECT_EQ(path, UTF16String(u"maps/brick.png"));

    // A copy keeps everything and is independent.
    const CommonMaterialTexture copy(texture);
    // Setting an empty reference withdraws the value: the query then says no and leaves path
    // alone.
    texture.SetTextureFileReference(UTF16String());
    // path still holds the file name from the query above, so it is reset before the untouched
    // check.
    path = u"kept";
    EXPECT_EQ(texture.TextureFileReference(path), kIsValueSpecified_No);
    EXPECT_EQ(path, UTF16String(u"kept"));
    EXPECT_EQ(copy.TextureFileReference(path), kIsValueSpecified_Yes);
    IMaterialTexture::MaterialTextureTypeEnum type{};
    EXPECT_EQ(copy.TextureType(type), kIsValueSpecified_Yes);
    // The answer alone proves nothing, since the type is specified by default too. The value 2
    // rather than 0 shows that it was copied.
    EXPECT_EQ(type, IMaterialTexture::MaterialTextureTypeEnum(2));
    double first = 0.0, second = 0.0;
    EXPECT_EQ(copy.TextureOffset(first, second), kIsValueSpecified_Yes);
    EXPECT_EQ(second, 2.0);

    CommonMaterialTexture blank;
    // Fills the target first, so the next assignment has an offset and an angle to clear.
    blank = copy;
    blank = CommonMaterialTexture();
    EXPECT_EQ(blank.TextureOffset(first, second), kIsValueSpecified_No);
    EXPECT_EQ(blank.RotateAngle(angle), kIsValueSpecified_No);
}

}  // namespace
}  // namespace Zel::test
