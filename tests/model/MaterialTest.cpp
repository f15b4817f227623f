// Materials: the ready-made Material and its ownership of attached data, the
// layer snapshot MaterialLayerData, and the dispatch of the material-data
// kinds.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/model/DefaultCases.h"
#include "tests/support/ObjectDoubles.h"
#include "tests/support/RecordingObjectVisitor.h"
#include "tests/support/TextHelpers.h"
#include "tests/support/VisitLog.h"
#include "zel/geometry/UnitVector.h"
#include "zel/model/IMaterialData.h"
#include "zel/model/Material.h"
#include "zel/model/MaterialLayerData.h"

namespace Zel::test {
namespace {

TEST(Material, NewMaterialAnswersItsIdAndNothingElse)
{
    Material material("mat-1");
    EXPECT_EQ(material.Id(), UTF8String("mat-1"));
    EXPECT_TRUE(material.Label().IsEmpty());
    // Both text queries share this variable, and one comparison after them shows that neither
    // changed it.
    UTF16String text = kSentinel16;
    EXPECT_EQ(material.Description(text), kIsValueSpecified_No);
    EXPECT_EQ(material.Category(text), kIsValueSpecified_No);
    EXPECT_EQ(text, kSentinel16);
    // Only a recognisable non-null address, never dereferenced. With a null start value, "left
    // alone" and "set to null" would look the same, and a new material must do the former.
    const IMaterialData* data = reinterpret_cast<const IMaterialData*>(&material);
    EXPECT_EQ(material.MaterialData(data), kIsValueSpecified_No);
    EXPECT_EQ(data, reinterpret_cast<const IMaterialData*>(&material));
    EXPECT_TRUE(material.Styles().IsEmpty());

    material.SetLabel(u"Concrete");
    material.SetStyles(Ids({"s1", "s2"}));
    // A second call replaces the list instead of extending it: {"s1", "s2"} followed by {"s3"}
    // reads back as {"s3"}.
    material.SetStyles(Ids({"s3"}));
    EXPECT_EQ(material.Label(), UTF16String(u"Concrete"));
    EXPECT_EQ(material.Styles(), Ids({"s3"}));

    RecordingObjectVisitor visitor;
    material.AcceptVisitor(&visitor);
    // Must stop the test on a wrong count, because the next line indexes the first call.
    ASSERT_EQ(visitor.Calls().size(), 1u);
    EXPECT_STREQ(visitor.Calls()[0].kind, "IMaterial");
}

// Data that reports its end, and what its material answered at that moment.
class WatchedData : public MaterialPieceDataDouble {
public:
    // The callback runs from the destructor, so whatever it captures by reference has to outlive
    // this object, also after ownership has moved into a material.
    WatchedData(std::function<void()> onEnd) : m_onEnd(std::move(onEnd)) {}
    // The member is still whole while this body runs; it is destroyed only afterwards. An empty
    // function would throw here, and since destructors are noexcept by default that would end the
    // program, so a callable must be given.
    ~WatchedData() override { m_onEnd(); }

private:
    std::function<void()> m_onEnd;
};

TEST(Material, AttachReplacesAndDestroysTheOldDataAfterTheNewTookItsPlace)
{
    // Held by pointer so that the test can end the material's life itself, before the locals its
    // data reports to go out of scope.
    auto material = std::make_unique<Material>("mat-1");
    const IMaterialData* answeredAtFirstsEnd = nullptr;
    bool firstEnded = false;
    bool secondEnded = false;
    // Calls back into the material from the middle of AttachMaterialData. This works only if the
    // material already holds a consistent state when it lets the old data go.
    auto first = std::make_unique<WatchedData>([&] {
        firstEnded = true;
        material->MaterialData(answeredAtFirstsEnd);
    });
    auto second = std::make_unique<WatchedData>([&] { secondEnded = true; });
    // Taken before the move below, which leaves the unique_ptr null.
    const IMaterialData* secondAddress = second.get();

    material->AttachMaterialData(std::move(first));
    material->AttachMaterialData(std::move(second));
    EXPECT_TRUE(firstEnded);
    // The order is the point: new data in place first, old data destroyed second. Were the old
    // data destroyed first, its callback would be answered with its own dying address or with
    // null, and not with the second data's address.
    EXPECT_EQ(answeredAtFirstsEnd, secondAddress);
    const IMaterialData* data = nullptr;
    EXPECT_EQ(material->MaterialData(data), kIsValueSpecified_Yes);
    EXPECT_EQ(data, secondAddress);

    // Done explicitly because secondEnded was declared after material and would be gone before it
    // at the end of the scope, leaving the callback to write to a dead variable. The second
    // callback does not ask the material anything, which matters as reset() has already cleared
    // the pointer by then.
    material.reset();
    EXPECT_TRUE(secondEnded);
}

TEST(Material, AnEmptyAttachAnswersOneWithNull)
{
    Material material("mat-1");
    // Real data goes in first, so the null that follows has something to remove.
    material.AttachMaterialData(std::make_unique<MaterialLayerDataDouble>());
    material.AttachMaterialData(nullptr);
    // A non-null start value proves that the null read back was written by the query. Compare a
    // material that never had an attach: it answers No and leaves the caller's pointer as it was,
    // while an attached null answers Yes and overwrites it.
    const IMaterialData* data = reinterpret_cast<const IMaterialData*>(&material);
    EXPECT_EQ(material.MaterialData(data), kIsValueSpecified_Yes);
    EXPECT_EQ(data, nullptr);
}

TEST(MaterialLayerData, SnapshotOfNullIsEmpty)
{
    // A null source is a valid argument: the plain getters fall back to an empty name, 0.0 and
    // kUnitType_Null, and the optional queries below behave as if nothing had been specified.
    const MaterialLayerData layer(nullptr);
    EXPECT_TRUE(layer.Name().IsEmpty());
    EXPECT_EQ(layer.LayerThickness(), 0.0);
    EXPECT_EQ(layer.LayerThicknessLengthUnit(), kUnitType_Null);
    ExpectAll({
        Unspecified("Description", layer, &MaterialLayerData::Description, kSentinel16),
        Unspecified("Material", layer, &MaterialLayerData::Material, kSentinel8),
        {"OffsetDir",
         [&] {
             UnitVector d(0.0, 1.0, 0.0);
             return layer.OffsetDir(d) == 0 && d.Y() == 1.0;
         }},
        Unspecified("StartOffset", layer, &MaterialLayerData::StartOffset, kSentinelDouble),
        Unspecified("EndOffset", layer, &MaterialLayerData::EndOffset, kSentinelDouble),
        Unspecified("IsVentilated", layer, &MaterialLayerData::IsVentilated, true),
        Unspecified("Priority", layer, &MaterialLayerData::Priority, uint64_t{7}),
        Unspecified("Category", layer, &MaterialLayerData::Category, kSentinel16),
    });
}

// A layer that records the order of the questions it is asked and answers
// its texts in the ways a snapshot must see through: the description is
// specified but empty, the category is written while the answer is 0.
class QuestionedLayer : public MaterialLayerDataDouble {
public:
    using MaterialLayerDataDouble::MaterialLayerDataDouble;

    // The base answer is computed first, as an argument, and the question is logged after it; the
    // value itself passes through unchanged.
    UTF16String Name() const override { return Ask("Name", MaterialLayerDataDouble::Name()); }
    IsValueSpecifiedEnum Description(UTF16String& text) const override
    {
        // An answer of Yes with no text behind it. The snapshot has to look at the text as well as
        // at the answer to treat this as absent.
        text = UTF16String();
        return Ask("Description", kIsValueSpecified_Yes);
    }
    IsValueSpecifiedEnum Material(UTF8String& id) const override
    {
        return Ask("Material", MaterialLayerDataDouble::Material(id));
    }
    double LayerThickness() const override { return Ask("LayerThickness", 0.25); }
    UnitTypeEnum LayerThicknessLengthUnit() const override
    {
        return Ask("LayerThicknessLengthUnit", kUnitType_Millimeter);
    }
    IsValueSpecifiedEnum OffsetDir(UnitVector& direction) const override
    {
        direction = UnitVector(0.0, 0.0, 1.0);
        return Ask("OffsetDir", kIsValueSpecified_Yes);
    }
    IsValueSpecifiedEnum StartOffset(double& offset) const override
    {
        offset = 1.5;
        return Ask("StartOffset", kIsValueSpecified_Yes);
    }
    // Writes but answers 0: not kept.
    IsValueSpecifiedEnum EndOffset(double& offset) const override
    {
        offset = 9.0;
        return Ask("EndOffset", kIsValueSpecified_No);
    }
    IsValueSpecifiedEnum IsVentilated(bool& ventilated) const override
    {
        // False is a real value here and comes with Yes, so a snapshot must store "specified"
        // apart from the flag and not take false for absent.
        ventilated = false;
        return Ask("IsVentilated", kIsValueSpecified_Yes);
    }
    IsValueSpecifiedEnum Priority(uint64_t& priority) const override
    {
        priority = 3;
        return Ask("Priority", kIsValueSpecified_Yes);
    }
    IsValueSpecifiedEnum Category(UTF16String& category) const override
    {
        // The opposite of Description: text is delivered although the answer is No. For texts the
        // content decides, so this one has to be kept.
        category = u"Insulation";
        return Ask("Category", kIsValueSpecified_No);
    }

    // Mutable because the questions arrive through const queries.
    mutable std::vector<std::string> questions;

private:
    // Logs the question and hands the answer back, which lets each override log and return in one
    // statement.
    template <class Value>
    Value Ask(const char* question, Value answer) const
    {
        questions.push_back(question);
        return answer;
    }
};

TEST(MaterialLayerData, SnapshotAsksInOrderAndKeepsWhatTheSourceSaid)
{
    // Owned by pointer so that it can be destroyed before the snapshot is questioned.
    auto source = std::make_unique<QuestionedLayer>(u"Layer 1");
    source->SetMaterial("mat-insulation");
    const MaterialLayerData layer(source.get());
    // Compared directly after construction, so it shows that the constructor asks everything, each
    // question once and in this order. A question put off until later would be missing here and
    // would reach for a source that is gone after the reset.
    EXPECT_EQ(source->questions,
              (std::vector<std::string>{"Name", "Description", "Material", "LayerThickness",
                                        "LayerThicknessLengthUnit", "OffsetDir", "StartOffset", "EndOffset",
                                        "IsVentilated", "Priority", "Category"}));
    source.reset();  // the snapshot does not keep its source

    EXPECT_EQ(layer.Name(), UTF16String(u"Layer 1"));
    // Shared by two queries whose order counts: Description must leave the sentinel in place
    // before Category overwrites it with "Insulation".
    UTF16String text = kSentinel16;
    EXPECT_EQ(layer.Description(text), kIsValueSpecified_No) << "specified but empty counts as absent";
    EXPECT_EQ(text, kSentinel16);
    EXPECT_EQ(layer.Category(text), kIsValueSpecified_Yes) << "written text counts whatever the answer";
    EXPECT_EQ(text, UTF16String(u"Insulation"));
    UTF8String id;
    EXPECT_EQ(layer.Material(id), kIsValueSpecified_Yes);
    EXPECT_EQ(id, UTF8String("mat-insulation"));
    EXPECT_EQ(layer.LayerThickness(), 0.25);
    EXPECT_EQ(layer.LayerThicknessLengthUnit(), kUnitType_Millimeter);
    UnitVector direction;
    EXPECT_EQ(layer.OffsetDir(direction), kIsValueSpecified_Yes);
    EXPECT_EQ(direction.Z(), 1.0);
    double offset = 0.0;
    EXPECT_EQ(layer.StartOffset(offset), kIsValueSpecified_Yes);
    EXPECT_EQ(offset, 1.5);
    // Set back because StartOffset left 1.5 here. EndOffset wrote 9.0 but answered No, and for
    // numbers the answer decides, so neither 9.0 nor a default may reach the caller. Texts follow
    // the other rule, as Category shows.
    offset = kSentinelDouble;
    EXPECT_EQ(layer.EndOffset(offset), kIsValueSpecified_No);
    EXPECT_EQ(offset, kSentinelDouble);
    // Starts as true, so the stored false is seen to arrive.
    bool ventilated = true;
    EXPECT_EQ(layer.IsVentilated(ventilated), kIsValueSpecified_Yes);
    EXPECT_FALSE(ventilated);
    uint64_t priority = 0;
    EXPECT_EQ(layer.Priority(priority), kIsValueSpecified_Yes);
    EXPECT_EQ(priority, 3u);
}

// The root overload is logged too, under "data", so a kind that lacks a dispatch of its own shows
// up by that name instead of passing unnoticed.
class RecordingDataVisitor : public MaterialDataVisitor, public VisitLog {
public:
    void Visit(IMaterialProfileSetData* data) override { Record("profile set", data); }
    void Visit(IMaterialLayerSetData* data) override { Record("layer set", data); }
    void Visit(IMaterialPieceSetData* data) override { Record("piece set", data); }
    void Visit(IMaterialProfileData* data) override { Record("profile", data); }
    void Visit(IMaterialLayerData* data) override { Record("layer", data); }
    void Visit(IMaterialPieceData* data) override { Record("piece", data); }
    void Visit(IMaterialData* data) override { Record("data", data); }
};

TEST(MaterialData, EachKindReachesOnlyItsOwnOverload)
{
    MaterialPieceDataDouble piece;
    MaterialLayerDataDouble layer;
    MaterialProfileDataDouble profile;
    MaterialPieceSetDataDouble pieces;
    MaterialLayerSetDataDouble layers;
    MaterialProfileSetDataDouble profiles;
    // A snapshot counts as a layer like the source it was taken from: both rows expect the "layer"
    // overload, so a visitor needs no separate case for snapshots.
    MaterialLayerData snapshot(&layer);
    struct Kind {
        IMaterialData* data;
        // Compared with the pointer the visitor received, hence cast to the kind's interface
        // first: the IMaterialData part may sit at a different address within the object.
        const void* asKind;
        const char* overload;
    };
    const std::vector<Kind> kinds = {
        {&piece, static_cast<IMaterialPieceData*>(&piece), "piece"},
        {&layer, static_cast<IMaterialLayerData*>(&layer), "layer"},
        {&profile, static_cast<IMaterialProfileData*>(&profile), "profile"},
        {&pieces, static_cast<IMaterialPieceSetData*>(&pieces), "piece set"},
        {&layers, static_cast<IMaterialLayerSetData*>(&layers), "layer set"},
        {&profiles, static_cast<IMaterialProfileSetData*>(&profiles), "profile set"},
        {&snapshot, static_cast<IMaterialLayerData*>(&snapshot), "layer"},
    };
    for (const Kind& kind : kinds) {
        RecordingDataVisitor visitor;
        kind.data->AcceptVisitor(&visitor);
        // An exact match of the whole log: a second call, for instance to a more general overload,
        // fails just as a wrong one does. It also guards the front() below.
        ASSERT_EQ(visitor.calls, std::vector<std::string>{kind.overload});
        EXPECT_EQ(visitor.received.front(), kind.asKind) << kind.overload;
        kind.data->AcceptVisitor(nullptr);
        // The visitor base can be used as it is, so a visitor need override only the kinds it
        // cares about.
        MaterialDataVisitor base;
        kind.data->AcceptVisitor(&base);
    }
}

TEST(MaterialData, Defaults)
{
    const MaterialPieceDataDouble piece;
    const MaterialLayerDataDouble layer;
    const MaterialProfileDataDouble profile;
    const MaterialLayerSetDataDouble layers;
    const MaterialProfileSetDataDouble profiles;
    // Wraps one optional text query: it must answer No and leave the sentinel as it was. Either
    // condition alone would miss a default that writes without saying so, or one that says Yes
    // without writing.
    const auto leavesText = [](auto&& query) {
        UTF16String t = kSentinel16;
        return query(t) == kIsValueSpecified_No && t == kSentinel16;
    };
    const auto leavesDouble = [](auto&& query) {
        double v = kSentinelDouble;
        return query(v) == kIsValueSpecified_No && v == kSentinelDouble;
    };
    // Starts at 7 and not at 0, so that a default which cleared the priority would be caught.
    const auto leavesPriority = [](auto&& query) {
        uint64_t v = 7;
        return query(v) == kIsValueSpecified_No && v == 7;
    };
    ExpectAll({
        {"IMaterialData::Description", [&] { return leavesText([&](UTF16String& t) { return piece.Description(t); }); }},
        Unspecified("IMaterialPieceData::Material", piece, &IMaterialPieceData::Material, kSentinel8),
        {"IMaterialPieceData::Fraction", [&] { return leavesDouble([&](double& v) { return piece.Fraction(v); }); }},
        {"IMaterialPieceData::Category", [&] { return leavesText([&](UTF16String& t) { return piece.Category(t); }); }},
        {"IMaterialLayerData::Priority", [&] { return leavesPriority([&](uint64_t& v) { return layer.Priority(v); }); }},
        {"IMaterialProfileData::ProfileLengthUnit", [&] { return profile.ProfileLengthUnit() == kUnitType_Null; }},
        {"IMaterialProfileData::Priority",
         [&] { return leavesPriority([&](uint64_t& v) { return profile.Priority(v); }); }},
        {"IMaterialProfileData::Category",
         [&] { return leavesText([&](UTF16String& t) { return profile.Category(t); }); }},
        {"IMaterialProfileData::StartOffset",
         [&] { return leavesDouble([&](double& v) { return profile.StartOffset(v); }); }},
        {"IMaterialProfileData::EndOffset", [&] { return leavesDouble([&](double& v) { return profile.EndOffset(v); }); }},
        {"IMaterialLayerSetData::MaterialAt", [&] { return layers.IMaterialLayerSetData::MaterialAt(0) == nullptr; }},
        {"IMaterialLayerSetData::LayerTotalThicknessLengthUnit",
         [&] { return layers.LayerTotalThicknessLengthUnit() == kUnitType_Null; }},
        {"IMaterialProfileSetData::ProfileLengthUnit", [&] { return profiles.ProfileLengthUnit() == kUnitType_Null; }},
    });
}

}  // namespace
}  // namespace Zel::test
