/*
 * Checks the workdata events for producers, consumers, processors and object counts: the name and
 * value pairs each writes for analytics, how its fields are stored and copied, and how objects are
 * counted by kind. The analytics tests fill an event and flatten its output into an ordered list,
 * so a missing, extra or misplaced pair fails the comparison. The order checked is base pairs,
 * component name, the event's own fields, options, counts, then custom data. The counting tests
 * pass in object doubles, whose kind is decided by the visitor overload they call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ObjectDoubles.h"
#include "zel/core/NameValuePairSet.h"
#include "zel/core/Version.h"
#include "zel/events/WorkdataEvent.h"
#include "zel/model/IBrep.h"
#include "zel/model/ILight.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {
namespace {

using test::BrepDouble;
using test::LightDouble;
using Pairs = std::vector<std::pair<UTF16String, UTF16String>>;

// Copies the set into a vector of pairs, which compares by order and keeps repeated names. The
// check inside is an EXPECT because the ASSERT macros only work in functions returning void.
Pairs AnalyticsOf(const WorkdataEvent& event)
{
    NameValuePairSetW set;
    EXPECT_EQ(event.WorkdataForAnalytics(set), kIsValueSpecified_Yes);
    Pairs pairs;
    for (size_t i = 0; i < set.Size(); ++i) {
        UTF16String name, value;
        set.At(i, name, value);
        pairs.emplace_back(name, value);
    }
    return pairs;
}

// Taken from the library when the test program starts, so the expected pairs hold for whatever
// build is under test. It goes through UTF8String to reach the UTF-16 form that the pairs use.
const UTF16String kBuildId = UTF16String(UTF8String(Version::BuildId()));

// An object of any kind: it visits as the kind `visit` names.
class KindDouble : public IObject {
public:
    // Takes the callback by value and moves it into place, so a caller may pass a temporary or
    // keep its own copy for reuse.
    explicit KindDouble(std::function<void(ObjectVisitor*)> visit) : m_visit(std::move(visit)) {}
    // Passes the visitor on to the callback, which alone decides the overload and thus the kind
    // that the counter sees.
    void AcceptVisitor(ObjectVisitor* visitor) override { m_visit(visitor); }
    UTF8String Id() const override { return "any"; }
    UTF16String Label() const override { return u""; }

private:
    std::function<void(ObjectVisitor*)> m_visit;
};

// ---- Analytics pairs

TEST(WorkdataEventTest, ADefaultProducerGivesExactlyTheBasePairsAndItsFlags)
{
    // Unset fields differ in how they are written: an empty producer name leaves out the component
    // name pair, while an empty extension and the false flags still get theirs.
    const ProducerWorkdata producer;
    EXPECT_EQ(AnalyticsOf(producer), (Pairs{
                                         {u"Zel.Version", kBuildId},
                                         {u"Zel.Event", u"Zel::ProducerWorkdata"},
                                         {u"Zel.FileExtension", u""},
                                         {u"Zel.IsAssembly", u"false"},
                                         {u"Zel.Has2DDrawings", u"false"},
                                         {u"Zel.HasPMI", u"false"},
                                     }));
}

TEST(WorkdataEventTest, AFilledProducerAddsItsNameOptionsAndCustomDataInOrder)
{
    ProducerWorkdata producer;
    producer.SetProducerName("StepReader");
    producer.SetFileExtension("stp");
    producer.SetIsAssembly(true);
    producer.SetHasPMI(true);
    // Custom data is added before the options on purpose: it still comes out last, so the output
    // order does not depend on the order of these calls.
    producer.AddCustomData(u"Session", u"7");
    producer.AddOption(u"Healing", u"on");
    // A repeated option name does not overwrite the first. Both values are kept and written in the
    // order they were added.
    producer.AddOption(u"Healing", u"off");
    EXPECT_EQ(AnalyticsOf(producer), (Pairs{
                                         {u"Zel.Version", kBuildId},
                                         {u"Zel.Event", u"Zel::ProducerWorkdata"},
                                         {u"Zel.ComponentName", u"StepReader"},
                                         {u"Zel.FileExtension", u".stp"},
                                         {u"Zel.IsAssembly", u"true"},
                                         {u"Zel.Has2DDrawings", u"false"},
                                         {u"Zel.HasPMI", u"true"},
                                         {u"Zel.Options.Healing", u"on"},
                                         {u"Zel.Options.Healing", u"off"},
                                         {u"Zel.CustomData.Session", u"7"},
                                     }));
    EXPECT_EQ(producer.Message(nullptr), u"StepReader");
}

TEST(WorkdataEventTest, ObjectCountsComeAfterTheOptionsAndBeforeTheCustomData)
{
    ObjectCountsWorkdata counts;
    // The analytics pair carries this name as given, although ComponentName() returns it with the
    // prefix, as a later test shows.
    counts.SetComponentName("StepReader");
    counts.AddCustomData(u"Session", u"7");
    counts.AddOption(u"Mode", u"fast");
    BrepDouble brep;
    // Counted through the object, while the next line sets a count by type name. Both end up as
    // the same sort of pair, the prefix followed by the interface name.
    counts.IncreaseCount(&brep);
    counts.SetCountingResult("IPart", 12);
    EXPECT_EQ(AnalyticsOf(counts), (Pairs{
                                       {u"Zel.Version", kBuildId},
                                       {u"Zel.Event", u"Zel::ObjectCountsWorkdata"},
                                       {u"Zel.ComponentName", u"StepReader"},
                                       {u"Zel.Options.Mode", u"fast"},
                                       {u"Zel.IBrep", u"1"},
                                       {u"Zel.IPart", u"12"},
                                       {u"Zel.CustomData.Session", u"7"},
                                   }));
}

TEST(WorkdataEventTest, ConsumerAndProcessorPairs)
{
    // A consumer writes a name and an extension but none of the producer's three flags.
    ConsumerWorkdata consumer;
    consumer.SetConsumerName("Writer");
    consumer.SetFileExtension(".glb");
    EXPECT_EQ(AnalyticsOf(consumer), (Pairs{
                                         {u"Zel.Version", kBuildId},
                                         {u"Zel.Event", u"Zel::ConsumerWorkdata"},
                                         {u"Zel.ComponentName", u"Writer"},
                                         {u"Zel.FileExtension", u".glb"},
                                     }));
    // A processor adds neither a name nor an extension pair, so its options follow the base pairs
    // directly.
    ProcessorWorkdata processor;
    processor.AddOption(u"Level", u"2");
    EXPECT_EQ(AnalyticsOf(processor), (Pairs{
                                          {u"Zel.Version", kBuildId},
                                          {u"Zel.Event", u"Zel::ProcessorWorkdata"},
                                          {u"Zel.Options.Level", u"2"},
                                      }));
}

// ---- Fields

TEST(WorkdataEventTest, AFileExtensionGetsADotOnlyWhenItHasNone)
{
    // A dot anywhere in the text counts, not just a leading one, so "tar.gz" is stored without one
    // in front. Setting an empty extension stores ".", which is not the same as leaving it unset:
    // that stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"stp", ".stp"}, {".stp", ".stp"}, {"tar.gz", "tar.gz"}, {"x.", "x."}, {"", "."},
    };
    for (const auto& [given, stored] : cases) {
        ProducerWorkdata producer;
        ConsumerWorkdata consumer;
        producer.SetFileExtension(given);
        consumer.SetFileExtension(given);
        EXPECT_EQ(producer.FileExtension(), stored) << given;
        EXPECT_EQ(consumer.FileExtension(), stored) << given;
    }
}

TEST(WorkdataEventTest, ComponentNameGetsThePrefixUnlessItHasOne)
{
    // Both "Zel." and "Zel:" count as a prefix and the test is case-sensitive, so "zel.Reader"
    // becomes "Zel.zel.Reader". A bare "Zel" has no separator and gets the prefix too, while an
    // empty name stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Reader", "Zel.Reader"}, {"Zel.Reader", "Zel.Reader"}, {"Zel:Reader", "Zel:Reader"},
        {"", ""},                 {"Zel", "Zel.Zel"},           {"zel.Reader", "Zel.zel.Reader"},
    };
    for (const auto& [given, expected] : cases) {
        ObjectCountsWorkdata counts;
        counts.SetComponentName(given);
        EXPECT_EQ(counts.ComponentName(), expected) << given;
        // Message gives the prefixed name here, unlike the producer's, which gives the name as it
        // was set.
        EXPECT_EQ(counts.Message(nullptr), UTF16String(UTF8String(expected))) << given;
    }
}

TEST(WorkdataEventTest, OptionsAndCustomDataAreReadByIndex)
{
    ConsumerWorkdata consumer;
    consumer.AddOption(u"a", u"1");
    consumer.AddCustomData(u"b", u"2");
    // Filled with a marker so that the failed read below can be seen to leave the name alone.
    UTF16String name(u"untouched"), value(u"untouched");
    EXPECT_EQ(consumer.OptionCount(), 1u);
    // With one option the only valid index is 0. An index equal to the count is reported by the
    // return value and does not throw.
    EXPECT_EQ(consumer.OptionAt(1, name, value), kIsValueSpecified_No);
    EXPECT_EQ(name, u"untouched");
    EXPECT_EQ(consumer.OptionAt(0, name, value), kIsValueSpecified_Yes);
    EXPECT_EQ(name, u"a");
    EXPECT_EQ(value, u"1");
    EXPECT_EQ(consumer.CustomDataCount(), 1u);
    EXPECT_EQ(consumer.CustomDataAt(0, name, value), kIsValueSpecified_Yes);
    EXPECT_EQ(name, u"b");
    EXPECT_EQ(consumer.CustomDataAt(5, name, value), kIsValueSpecified_No);
}

TEST(WorkdataEventTest, SeverityIsStoredAndCopiedExceptForProcessors)
{
    ProducerWorkdata producer;
    EXPECT_EQ(producer.EventSeverity(), Event::kEventSeverity_Information);
    producer.SetEventSeverity(Event::kEventSeverity_Error);
    producer.SetProducerName("P");
    producer.AddOption(u"o", u"v");
    // The copy must carry the severity kept for the event as well as the producer's own name and
    // options.
    const ProducerWorkdata copy(producer);
    EXPECT_EQ(copy.EventSeverity(), Event::kEventSeverity_Error);
    EXPECT_EQ(copy.ProducerName(), "P");
    EXPECT_EQ(copy.OptionCount(), 1u);
    std::unique_ptr<Event> clone(producer.Clone());
    // The clone is held as an Event, so the cast checks that it is still a producer and was not
    // cut down to a base.
    ASSERT_NE(dynamic_cast<ProducerWorkdata*>(clone.get()), nullptr);
    EXPECT_EQ(clone->EventSeverity(), Event::kEventSeverity_Error);

    ProducerWorkdata assigned;
    assigned = copy;
    producer.AddOption(u"later", u"v");   // copies are independent
    // The source has two options by now and the assigned event still one, so the option lists are
    // not shared.
    EXPECT_EQ(assigned.OptionCount(), 1u);
    ProducerWorkdata moved(std::move(assigned));
    EXPECT_EQ(moved.ProducerName(), "P");

    ProcessorWorkdata processor;
    // Setting a severity on a processor has no visible effect: it goes on reporting Information,
    // and so does a copy of it.
    processor.SetEventSeverity(Event::kEventSeverity_Exception);
    EXPECT_EQ(processor.EventSeverity(), Event::kEventSeverity_Information);
    EXPECT_EQ(ProcessorWorkdata(processor).EventSeverity(), Event::kEventSeverity_Information);
}

// ---- Counting

TEST(ObjectCountsWorkdataTest, CountsByKindAndSetsOverwrite)
{
    ObjectCountsWorkdata counts;
    BrepDouble brep;
    LightDouble light;
    // The two calls bring IBrep to 2. The light, the null object and the empty name add no entry,
    // nor do the two sets that follow for an empty name and a light. The last set replaces 2 with
    // 7, leaving one entry.
    counts.IncreaseCount(&brep);
    counts.IncreaseCount(&brep);
    counts.IncreaseCount(&light);   // lights have no counted kind
    // IncreaseCount also takes a type name, so the cast states that the object overload is meant.
    counts.IncreaseCount(static_cast<const IObject*>(nullptr));
    counts.IncreaseCount("");
    counts.SetCountingResult("", 3);
    counts.SetCountingResult(&light, 3);
    counts.SetCountingResult("IBrep", 7);
    ASSERT_EQ(counts.CountingTypeCount(), 1u);
    UTF8String typeName;
    uint64_t count = 0;
    EXPECT_EQ(counts.CountingResultAt(0, typeName, count), kIsValueSpecified_Yes);
    EXPECT_EQ(typeName, "IBrep");
    EXPECT_EQ(count, 7u);
    EXPECT_EQ(counts.CountingResultAt(1, typeName, count), kIsValueSpecified_No);

    // Setting through an object reaches the same entry as setting by name, so the count at index 0
    // drops from 7 to 2 and no second entry appears.
    counts.SetCountingResult(&brep, 2);
    // Increasing a name not yet counted creates its entry at 1, here at index 1.
    counts.IncreaseCount("IPart");
    EXPECT_EQ(counts.CountingResultAt(0, typeName, count), kIsValueSpecified_Yes);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(counts.CountingResultAt(1, typeName, count), kIsValueSpecified_Yes);
    EXPECT_EQ(typeName, "IPart");
    EXPECT_EQ(count, 1u);
}

// Makes a callback that visits as the given kind without needing a double for each interface.
template <class Kind>
std::function<void(ObjectVisitor*)> VisitAs()
{
    // The cast gives the null pointer a static type, and that type picks the Visit overload. A
    // counting visitor must therefore go by the overload alone and not touch the object it is
    // handed.
    return [](ObjectVisitor* visitor) { visitor->Visit(static_cast<Kind*>(nullptr)); };
}

TEST(ObjectCountsWorkdataTest, EveryKindButLightsAndAnimationsIsCountedUnderItsInterfaceName)
{
    // Pairs each kind with the name it should be counted under. An empty name marks a kind that
    // must leave no entry, as for lights and animations.
    const std::vector<std::pair<std::function<void(ObjectVisitor*)>, const char*>> kinds = {
        {VisitAs<ILight>(), ""},
        {VisitAs<IMaterial>(), "IMaterial"},
        {VisitAs<IGenericObject>(), "IGenericObject"},
        {VisitAs<IConfig>(), "IConfig"},
        {VisitAs<IView>(), "IView"},
        {VisitAs<ICamera>(), "ICamera"},
        {VisitAs<IAnimation>(), ""},
        {VisitAs<IAssemblyFeatureOverride>(), "IAssemblyFeatureOverride"},
        {VisitAs<IAnnotationCalloutElement>(), "IAnnotationCalloutElement"},
        {VisitAs<IAnnotationCallout>(), "IAnnotationCallout"},
        {VisitAs<IMaterialTexture>(), "IMaterialTexture"},
        {VisitAs<IExtensionGeometry>(), "IExtensionGeometry"},
        {VisitAs<IPointCloud>(), "IPointCloud"},
        {VisitAs<ILod>(), "ILod"},
        {VisitAs<IPolygonMesh>(), "IPolygonMesh"},
        {VisitAs<ICoordSys>(), "ICoordSys"},
        {VisitAs<IWorkPlane>(), "IWorkPlane"},
        {VisitAs<IWorkAxis>(), "IWorkAxis"},
        {VisitAs<IWorkPoint>(), "IWorkPoint"},
        {VisitAs<ISketch>(), "ISketch"},
        {VisitAs<ICurve>(), "ICurve"},
        {VisitAs<IPoint>(), "IPoint"},
        {VisitAs<IRenderStyle>(), "IRenderStyle"},
        {VisitAs<IGroup>(), "IGroup"},
        {VisitAs<IInstance>(), "IInstance"},
        {VisitAs<IAssembly>(), "IAssembly"},
        {VisitAs<IFile>(), "IFile"},
        {VisitAs<IPart>(), "IPart"},
        {VisitAs<IGeometricSet>(), "IGeometricSet"},
        {VisitAs<ILayer>(), "ILayer"},
        {VisitAs<IBrep>(), "IBrep"},
    };
    // Guards the table itself: a row dropped by mistake would otherwise just go untested. Change
    // the number along with the table.
    ASSERT_EQ(kinds.size(), 31u);
    for (const auto& [visit, name] : kinds) {
        // Fresh counts for each row, so the entry at index 0 can only come from this row's object.
        ObjectCountsWorkdata counts;
        KindDouble object(visit);
        counts.IncreaseCount(&object);
        UTF8String typeName;
        uint64_t count = 0;
        if (*name == '\0') {
            EXPECT_EQ(counts.CountingTypeCount(), 0u);
            continue;
        }
        // Stops here on failure, since the name and count compared next would not have been filled
        // in. The kind's name is added to the message because the loop hides which row failed.
        ASSERT_EQ(counts.CountingResultAt(0, typeName, count), kIsValueSpecified_Yes) << name;
        EXPECT_EQ(typeName, name);
        EXPECT_EQ(count, 1u);
    }
}

TEST(ObjectCountsWorkdataTest, ACountBeyondTheSignedRangeIsNotWrittenNegative)
{
    ObjectCountsWorkdata counts;
    // The largest unsigned 64-bit value: turned into text by way of a signed 64-bit integer, it
    // would come out as -1.
    counts.SetCountingResult("IBrep", UINT64_MAX);
    const Pairs pairs = AnalyticsOf(counts);
    // Calling back() on an empty vector is undefined, so the test must stop here if there are no
    // pairs.
    ASSERT_FALSE(pairs.empty());
    // The count is the last pair because this event has no custom data, which would otherwise
    // follow it.
    EXPECT_EQ(pairs.back(), (std::pair<UTF16String, UTF16String>(u"Zel.IBrep", u"18446744073709551615")));
}

}  // namespace
}  // namespace Zel
