// The default answers of the plug-in interfaces: a consumer, producer, update
// producer, universe, file query or file properties that overrides nothing
// answers 1 to Consume, 0 (not specified), null, 0 or the empty text
// elsewhere, and leaves every out-parameter as the caller passed it. One
// table per interface; each case reports whether the answer and the
// untouched sentinel both hold.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "examples/MemoryTranslation.h"
#include "tests/model/DefaultCases.h"
#include "tests/support/ObjectDoubles.h"
#include "tests/support/UntouchedStorage.h"
#include "zel/core/IdSet.h"
#include "zel/core/SnapshotStream.h"
#include "zel/core/Time.h"
#include "zel/core/Variant.h"
#include "zel/model/FileProperties.h"
#include "zel/model/FileQueryResult.h"
#include "zel/model/IConsumer.h"
#include "zel/model/IFileReferenceConsumer.h"
#include "zel/model/IProducer.h"
#include "zel/model/ITokenHelper.h"
#include "zel/model/IUniverse.h"
#include "zel/model/IUpdateProducer.h"

namespace Zel {
// These types serve here only as arguments of UntouchedStorage, whose Ref() supplies the reference
// to pass, so declarations are enough for this file.
class Color;
class CustomProperty;
class DeleteContext;
class EntityAttributes;
class OccurrencePathCollection;
class ViewingData;
}  // namespace Zel

namespace Zel::test {
namespace {


// Overrides just the reserved functions, so each Consume overload and each query called below is
// the one inherited from the interface.
class BareConsumer : public IConsumer {
public:
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
};

// Kept apart from BareConsumer because IFileReferenceConsumer is an interface of its own, with its
// own Consume overloads to check.
class BareFileReferenceConsumer : public IFileReferenceConsumer {
public:
    void Reserved1() override {}
    void Reserved2() override {}
};

// With nothing but the reserved functions filled in, the object has no file, universe or parameter
// utility to offer, and the inherited loaders must say so with null.
class BareProducer : public IProducer {
public:
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
};

// Adds no update data of its own, so the counts and the indexed queries in its test show the
// inherited answers.
class BareUpdateProducer : public IUpdateProducer {
public:
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
};

// Adds nothing at all; the derived class is there so that the test can create an object and call
// it through the interface.
class BareUniverse : public IUniverse {};

class BareFileQuery : public FileQueryResult {};

// UserId is left alone on purpose, as it is the default under test.
class BareTokenHelper : public ITokenHelper {
public:
    void Reserved1() override {}
};

// Sends one object of each kind through the visitor, which turns it into a Consume call on the
// interface. This covers the overloads by object kind; the table in the next test covers the
// remaining calls.
TEST(PluginInterfaceDefaults, ConsumerAnswersOneToEveryKindThroughTheInterface)
{
    BareConsumer bare;
    IConsumer* consumer = &bare;
    const std::vector<KindDouble> doubles = MakeOneDoublePerKind();
    // Stops the test if the list has another length. With a shorter list the loop would still pass
    // while some kinds went unchecked. A newly added kind needs this number raised.
    ASSERT_EQ(doubles.size(), 31u);
    for (const KindDouble& kind : doubles) {
        // A new visitor for each kind, so that the delivery count starts afresh and the expected
        // value is 1 every time.
        ZelExample::ConsumeVisitor deliver(*consumer);
        kind.object->AcceptVisitor(&deliver);
        // Checked along with the answer, so that a kind whose AcceptVisitor delivers nothing, or
        // delivers twice, is reported by name.
        EXPECT_EQ(deliver.Delivered(), 1u) << kind.kind;
        EXPECT_EQ(deliver.Answer(), 1) << kind.kind;
    }
}

// The rows capture the local objects by reference and are run by ExpectAll at the end, so the
// consumer must be declared before the table.
TEST(PluginInterfaceDefaults, Consumer)
{
    BareConsumer bare;
    IConsumer* c = &bare;
    const FileDouble file("file");
    const std::vector<Case> cases = {
        {"TranslationEventListener", [&] { return c->TranslationEventListener() == nullptr; }},
        {"WorkdataForAnalytics", [&] { return c->WorkdataForAnalytics() == nullptr; }},
        {"SupportedExtensions",
         [&] {
             // The set under test and the expected set come from two separate calls, so a change
             // to the first cannot carry over into the second.
             IdSet ids = SentinelIds();
             return c->SupportedExtensions(ids) == 0 && ids == SentinelIds();
         }},
        {"WorkflowId, EndContainerObjectConsume: ignored",
         [&] {
             // These calls leave nothing to observe, so the row passes once both have returned.
             c->WorkflowId("workflow");
             c->EndContainerObjectConsume("file");
             return true;
         }},
        {"Consume(id, attributes): ignored",
         [&] {
             UntouchedStorage<EntityAttributes> attributes;
             // The only evidence in this row is the storage: the default must not write to the
             // attributes it is given.
             c->Consume(UTF8String("id"), attributes.Ref());
             return attributes.Untouched();
         }},
        {"Consume(snapshot)", [&] { return c->Consume(SnapshotStream(kSentinel8)) == 1; }},
        {"PreviousSnapshot",
         [&] {
             // Seeded with a known blob, so a default that replaced or emptied the snapshot would
             // show in Blob().
             SnapshotStream snapshot(kSentinel8);
             return c->PreviousSnapshot(snapshot) == 0 && snapshot.Blob() == kSentinel8;
         }},
        {"Delete: ignored",
         [&] {
             UntouchedStorage<DeleteContext> context;
             // The context goes in by reference and must come back unwritten, even though the call
             // asks for a deletion.
             c->Delete("id", context.Ref());
             return context.Untouched();
         }},
        {"ExcludedOccurrencePathCollection",
         [&] {
             // Both halves matter: 0 tells the caller that no paths were excluded, and the
             // collection must not have been written to.
             UntouchedStorage<OccurrencePathCollection> paths;
             return c->ExcludedOccurrencePathCollection(paths.Ref()) == 0 && paths.Untouched();
         }},
        {"SerializedJournalString", [&] { return c->SerializedJournalString().Length() == 0; }},
        {"ParseSerializedJournalString", [&] { return c->ParseSerializedJournalString("{}") == 0; }},
        {"Consume(IPart*) with null", [&] { return c->Consume(static_cast<IPart*>(nullptr)) == 1; }},
    };
    ExpectAll(cases);
}

// Here Consume is called directly with a file, an assembly and an instance, without the visitor
// used for the full consumer.
TEST(PluginInterfaceDefaults, FileReferenceConsumer)
{
    BareFileReferenceConsumer bare;
    IFileReferenceConsumer* c = &bare;
    // The doubles are declared ahead of the table because the rows take their addresses only when
    // they run.
    FileDouble file("file");
    AssemblyDouble assembly("assembly");
    InstanceDouble instance("instance");
    const std::vector<Case> cases = {
        {"TranslationEventListener", [&] { return c->TranslationEventListener() == nullptr; }},
        {"SupportedExtensions",
         [&] {
             IdSet ids = SentinelIds();
             return c->SupportedExtensions(ids) == 0 && ids == SentinelIds();
         }},
        {"Consume(IFile*)", [&] { return c->Consume(&file) == 1; }},
        {"Consume(IAssembly*)", [&] { return c->Consume(&assembly) == 1; }},
        {"Consume(IInstance*)", [&] { return c->Consume(&instance) == 1; }},
    };
    ExpectAll(cases);
}

// A producer that overrides nothing yields null from its load functions, so code that uses one has
// to be ready for a null universe and a null parameter utility.
TEST(PluginInterfaceDefaults, Producer)
{
    BareProducer bare;
    IProducer* p = &bare;
    const std::vector<Case> cases = {
        {"QueryFile", [&] { return p->QueryFile() == nullptr; }},
        {"LoadUniverse", [&] { return p->LoadUniverse() == nullptr; }},
        {"LoadParameterUtility", [&] { return p->LoadParameterUtility() == nullptr; }},
        {"WorkdataForAnalytics", [&] { return p->WorkdataForAnalytics() == nullptr; }},
        {"Unload, Dispose, WorkflowId: ignored",
         [&] {
             // Nothing was loaded under this id, so the calls must cope with an unknown id. The
             // row passes once all three have returned.
             p->Unload("id");
             p->Dispose("id");
             p->WorkflowId("workflow");
             return true;
         }},
        {"SerializedJournalString", [&] { return p->SerializedJournalString().Length() == 0; }},
        {"ParseSerializedJournalString", [&] { return p->ParseSerializedJournalString("{}") == 0; }},
    };
    ExpectAll(cases);
}

// The counts are 0, yet the indexed queries are still called with index 0. That index is already
// past the end, and the defaults must answer it without touching the outputs.
TEST(PluginInterfaceDefaults, UpdateProducer)
{
    BareUpdateProducer bare;
    IUpdateProducer* p = &bare;
    const std::vector<Case> cases = {
        {"LoadUniverse", [&] { return p->LoadUniverse() == nullptr; }},
        {"WorkdataForAnalytics", [&] { return p->WorkdataForAnalytics() == nullptr; }},
        {"Unload, Dispose, WorkflowId: ignored",
         [&] {
             p->Unload("id");
             p->Dispose("id");
             p->WorkflowId("workflow");
             return true;
         }},
        {"DeletedObjectsCount", [&] { return p->DeletedObjectsCount() == 0; }},
        {"DeletedObjectAt",
         [&] {
             // DeletedObjectAt is judged by its outputs alone, so both the id and the context need
             // a known state before the call.
             UTF8String id = kSentinel8;
             UntouchedStorage<DeleteContext> context;
             p->DeletedObjectAt(0, id, context.Ref());
             return id == kSentinel8 && context.Untouched();
         }},
        {"UpdatedObjectsCount", [&] { return p->UpdatedObjectsCount() == 0; }},
        {"UpdatedObjectAt", [&] { return p->UpdatedObjectAt(0).Length() == 0; }},
        {"EntityAttributesCount", [&] { return p->EntityAttributesCount() == 0; }},
        {"EntityAttributesAt",
         [&] {
             // The same check as for the deleted objects: an index beyond the count of 0 leaves
             // both the id and the attributes alone.
             UTF8String id = kSentinel8;
             UntouchedStorage<EntityAttributes> attributes;
             p->EntityAttributesAt(0, id, attributes.Ref());
             return id == kSentinel8 && attributes.Untouched();
         }},
        {"QuerySnapshotStream", [&] { return p->QuerySnapshotStream() == nullptr; }},
        {"SerializedJournalString", [&] { return p->SerializedJournalString().Length() == 0; }},
        {"ParseSerializedJournalString", [&] { return p->ParseSerializedJournalString("{}") == 0; }},
    };
    ExpectAll(cases);
}

TEST(PluginInterfaceDefaults, Universe)
{
    // Object and pointer are const, so this test also fails to compile if one of the queries stops
    // being a const member.
    const BareUniverse bare;
    const IUniverse* u = &bare;
    const std::vector<Case> cases = {
        {"DefaultCurveColor",
         [&] {
             // The colour must come back unwritten, so a caller that wants a fallback colour has
             // to supply it itself when the answer is 0.
             UntouchedStorage<Color> color;
             return u->DefaultCurveColor(color.Ref()) == 0 && color.Untouched();
         }},
        {"DefaultSurfaceColor",
         [&] {
             UntouchedStorage<Color> color;
             return u->DefaultSurfaceColor(color.Ref()) == 0 && color.Untouched();
         }},
        {"ViewData",
         [&] {
             UntouchedStorage<ViewingData> data;
             return u->ViewData(data.Ref()) == 0 && data.Untouched();
         }},
        {"CustomDataCount", [&] { return u->CustomDataCount() == 0; }},
        {"CustomDataAt",
         [&] {
             UTF8String key = kSentinel8;
             Variant value;
             value.SetAStringValue(kSentinel8);
             // Copied after the string is set and before the call, so the comparison covers the
             // variant's content as the caller passed it.
             Variant expected(value);
             // Index 0 is out of range here, since CustomDataCount answers 0.
             return u->CustomDataAt(0, key, value) == 0 && key == kSentinel8 && value == expected;
         }},
        {"PropertyDB", [&] { return u->PropertyDB() == nullptr; }},
        {"TextureUVOriginType",
         [&] {
             // A value other than 0, so a default that reset the type to zero would be noticed.
             auto type = static_cast<IUniverse::TextureUVOriginTypeEnum>(7);
             return u->TextureUVOriginType(type) == 0 && type == 7;
         }},
        {"DomainProjectContext", [&] { return u->DomainProjectContext() == nullptr; }},
    };
    ExpectAll(cases);
}

TEST(PluginInterfaceDefaults, FileQueryResult)
{
    const BareFileQuery bare;
    const FileQueryResult* q = &bare;
    const std::vector<Case> cases = {
        {"IsValidFile",
         [&] {
             // Starts as true because a default that wrote false would otherwise go unnoticed. It
             // also shows the rule for callers: the flag means nothing unless the answer is Yes,
             // as here it stays true with the answer 0.
             bool valid = true;
             return q->IsValidFile(valid) == 0 && valid;
         }},
        {"IsAssembly",
         [&] {
             // Starts as true for the same reason as in the row above.
             bool assembly = true;
             return q->IsAssembly(assembly) == 0 && assembly;
         }},
        {"FileVersion",
         [&] {
             UTF16String version = kSentinel16;
             return q->FileVersion(version) == 0 && version == kSentinel16;
         }},
        {"FutureFileVersion",
         [&] {
             bool future = true;
             UTF16String version = kSentinel16;
             // All three parts must hold together: the answer, the flag and the version text.
             // Writing just one of the outputs fails the row.
             return q->FutureFileVersion(future, version) == 0 && future && version == kSentinel16;
         }},
    };
    ExpectAll(cases);
}

TEST(PluginInterfaceDefaults, FileProperties)
{
    // Needs no derived class, since FileProperties can be created as it is.
    const FileProperties properties;
    using TextQuery = IsValueSpecifiedEnum (FileProperties::*)(UTF16String&) const;
    // The nine text queries share one signature, so they are listed as member pointers and turned
    // into rows by a loop. A new text property needs only one more entry here.
    const std::vector<std::pair<const char*, TextQuery>> texts = {
        {"Title", &FileProperties::Title},
        {"Author", &FileProperties::Author},
        {"Organization", &FileProperties::Organization},
        {"Description", &FileProperties::Description},
        {"OriginalSystem", &FileProperties::OriginalSystem},
        {"PartNumber", &FileProperties::PartNumber},
        {"Revision", &FileProperties::Revision},
        {"Preprocessor", &FileProperties::Preprocessor},
        {"Authorisation", &FileProperties::Authorisation},
    };
    std::vector<Case> cases;
    for (const auto& [name, query] : texts) {
        cases.push_back(Unspecified(name, properties, query, kSentinel16));
    }
    // The date gets a row of its own because its sentinel has to be built first.
    cases.push_back({"CreationDate", [&] {
                         // Zeroing the structure sets the month to January and the time to
                         // midnight, and leaves no field undefined.
                         std::tm fields{};
                         // tm_year counts from 1900, so 124 means 2024. With month 0 and day 6 the
                         // fields stand for 6 January 2024.
                         fields.tm_year = 124;
                         fields.tm_mday = 6;
                         const Time sentinel(fields);
                         // A separate copy goes into the query, so the original stays as the value
                         // to compare with.
                         Time date(sentinel);
                         return properties.CreationDate(date) == 0 && date == sentinel;
                     }});
    // A length unit serves as the sentinel for both the mass and the time unit, because neither
    // query could sensibly answer with it.
    cases.push_back(Unspecified("MassUnit", properties, &FileProperties::MassUnit, kUnitType_Millimeter));
    cases.push_back(Unspecified("TimeUnit", properties, &FileProperties::TimeUnit, kUnitType_Millimeter));
    cases.push_back({"CustomPropertyCount", [&] { return properties.CustomPropertyCount() == 0; }});
    cases.push_back({"CustomProp", [&] {
                         // There are no custom properties, so index 0 is out of range and the
                         // property must come back unwritten.
                         UntouchedStorage<CustomProperty> property;
                         return properties.CustomProp(0, property.Ref()) == 0 && property.Untouched();
                     }});
    ExpectAll(cases);
}

TEST(PluginInterfaceDefaults, TokenHelperKnowsNoUser)
{
    const BareTokenHelper helper;
    // The cast makes the call go through the interface type, as a plug-in host would make it. An
    // empty id is how the default says that there is no user.
    EXPECT_EQ(static_cast<const ITokenHelper&>(helper).UserId().Length(), 0u);
}

}  // namespace
}  // namespace Zel::test
