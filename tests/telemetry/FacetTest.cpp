// Analytics facets: the flat event object, sub-facets over the core's data,
// removal of a sub-facet's fields, clones, copies and the content timer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "tests/telemetry/JsonTestSupport.h"
#include "zel/telemetry/client/Facet.h"

namespace {

using namespace Halvorne::WyxDesktopSDK;
using telemetry_test::Flat;

// The output starts out as a string, so a facet that merely added to it, or left it alone when it
// has no data, would be caught.
std::string Serialized(const Facet::Base& facet, const JsonDocument& extra = JsonDocument())
{
    JsonDocument output = MakeJsonString("stale");
    return Flat(facet.Serialize(output, extra));
}

// The event of a tracked workdata event: type, scope and a component.
void FillEvent(Facet::Core& event)
{
    event.SetField("type", MakeJsonString("C"));
    // Scopes are given as numbers and written as a letter: 25 becomes the "C" in kEvent.
    event.SetScope(25);
    Facet::Base* component = event.GetFacet("component", Facet::kGetOrCreate);
    // A failed assertion leaves this helper but not the test that called it; it keeps the null
    // pointer from being used below.
    ASSERT_NE(component, nullptr);
    component->SetField("component_id", MakeJsonString("Importer"));
    component->SetField("component_type", MakeJsonString("Zel.Component"));
    static_cast<Facet::Component*>(component)->SetAttributes({{"Zel.EventListener", "L"}, {"b", "2"}});
}

// Members come out sorted by name. The component's fields stand beside the core's own instead of
// in a nested object, and "facets" lists the sub-facets present.
constexpr const char* kEvent =
    R"({"component_attributes":{"Zel.EventListener":"L","b":"2"},"component_id":"Importer",)"
    R"("component_type":"Zel.Component","facets":["component"],"scope":"C","type":"C"})";

TEST(FacetTest, DefaultFacetsSerialize)
{
    // The core writes "facets" even when it has none, as null. The other kinds write nothing at
    // all until they hold data.
    EXPECT_EQ(Serialized(Facet::Core()), R"({"facets":null})");
    const std::unique_ptr<Facet::Base> kinds[] = {
        std::make_unique<Facet::Product>(), std::make_unique<Facet::Component>(), std::make_unique<Facet::Browser>(),
        std::make_unique<Facet::Content>(), std::make_unique<Facet::Device>(),    std::make_unique<Facet::Geo>(),
        std::make_unique<Facet::Http>(),    std::make_unique<Facet::Operation>(), std::make_unique<Facet::User>(),
    };
    // Must stay in the same order as the array above, as the two are matched by index.
    const char* names[] = {"product", "component", "browser", "content", "device", "geo", "http", "operation", "user"};
    for (size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_EQ(Serialized(*kinds[i]), "") << names[i];
        EXPECT_STREQ(kinds[i]->Name(), names[i]);
        // Clone hands over a raw pointer that the caller owns, hence the unique_ptr.
        std::unique_ptr<Facet::Base> clone(kinds[i]->Clone());
        EXPECT_STREQ(clone->Name(), names[i]);
    }
    EXPECT_STREQ(Facet::Core::FacetName(), "core");
    EXPECT_STREQ(Facet::User::FacetName(), "user");
}

TEST(FacetTest, SubFacetsWriteIntoTheCoreObject)
{
    Facet::Core event;
    FillEvent(event);
    EXPECT_EQ(Serialized(event), kEvent);
    // Asking again must not make a second component: both calls give the same object. An action
    // number such as 7 also finds the existing one.
    EXPECT_EQ(event.GetFacet("component", Facet::kGetOrCreate), event.GetFacet("component", Facet::kGet));
    EXPECT_EQ(event.GetFacet("component", 7), event.GetFacet("component", Facet::kGet));
    // The core is no sub-facet of itself and unknown names create nothing, so both give null even
    // with kGetOrCreate. The user facet is a valid kind, but kGet does not create it.
    EXPECT_EQ(event.GetFacet("core", Facet::kGetOrCreate), nullptr);
    EXPECT_EQ(event.GetFacet("nothing", Facet::kGetOrCreate), nullptr);
    EXPECT_EQ(event.GetFacet("user", Facet::kGet), nullptr);

    // Extra data fills in what the event lacks and never overwrites.
    JsonDocument extra;
    // One member is new to the event and the other collides with it: "s1" is added, while "X"
    // loses against the "C" already set.
    extra.Member("session_id") = MakeJsonString("s1");
    extra.Member("type") = MakeJsonString("X");
    const std::string withExtra = Serialized(event, extra);
    EXPECT_NE(withExtra.find(R"("session_id":"s1")"), std::string::npos);
    EXPECT_NE(withExtra.find(R"("type":"C")"), std::string::npos);
}

TEST(FacetTest, RemovingASubFacetClearsOnlyItsFields)
{
    Facet::Core event;
    FillEvent(event);
    // A core field with the facet's name in front, to tell apart what the two ways of clearing
    // take away.
    event.SetField("core_flag", MakeJsonString("kept until the core clears"));
    // Removal answers null, as there is no facet left to return. The component's fields leave the
    // shared object with it, while the core's three stay.
    EXPECT_EQ(event.GetFacet("component", Facet::kRemove), nullptr);
    EXPECT_EQ(event.GetFacet("component", Facet::kGet), nullptr);
    EXPECT_EQ(Serialized(event), R"({"core_flag":"kept until the core clears","facets":null,"scope":"C","type":"C"})");
    // The core's own clearing takes "core_flag" but leaves "scope" and "type" in place.
    event.ClearOwnFields();
    EXPECT_EQ(Serialized(event), R"({"facets":null,"scope":"C","type":"C"})");
}

TEST(FacetTest, FieldsAndAttributes)
{
    Facet::Product product;
    product.SetField("product_line_name", MakeJsonString("Zel"));
    // Setting an empty document removes the field, and as it was the last one the data is empty
    // again.
    product.SetField("product_line_name", JsonDocument());
    EXPECT_TRUE(product.Data()->IsEmpty());

    Facet::Component component;
    component.SetAttribute("component_attributes", "a", "1");
    component.SetAttribute("component_attributes", "b", "2");
    // A null value removes the attribute. Once the last one is gone the whole
    // "component_attributes" member disappears, so no empty object is sent.
    component.SetAttribute("component_attributes", "a", nullptr);
    EXPECT_EQ(Serialized(component), R"({"component_attributes":{"b":"2"}})");
    component.SetAttribute("component_attributes", "b", nullptr);
    EXPECT_EQ(Serialized(component), "");
    // SetAttributes replaces the whole set: an entry without a name is skipped, and an empty list
    // removes what was there.
    component.SetAttributes({{"", "dropped"}, {"k", "v"}});
    EXPECT_EQ(Serialized(component), R"({"component_attributes":{"k":"v"}})");
    component.SetAttributes({});
    EXPECT_EQ(Serialized(component), "");

    Facet::Core scoped;
    scoped.SetScope(1);
    EXPECT_EQ(Serialized(scoped), R"({"facets":null,"scope":"S"})");
    // The highest number with a letter is 39. With 40 the member is still written, but its text is
    // empty.
    scoped.SetScope(39);
    EXPECT_EQ(Serialized(scoped), R"({"facets":null,"scope":"J"})");
    scoped.SetScope(40);
    EXPECT_EQ(Serialized(scoped), R"({"facets":null,"scope":""})");
}

TEST(FacetTest, ClonesAndCopiesOwnTheirData)
{
    Facet::Core event;
    FillEvent(event);
    std::unique_ptr<Facet::Base> clone(event.Clone());
    EXPECT_EQ(Serialized(*clone), kEvent);

    // Within the event the component works on the core's data, but its clone gets a copy, so the
    // change below must not reach the event.
    Facet::Base* component = event.GetFacet("component", Facet::kGet);
    std::unique_ptr<Facet::Base> part(component->Clone());
    part->SetField("component_id", MakeJsonString("Changed"));
    EXPECT_EQ(Serialized(event), kEvent);

    // The target starts with a sub-facet and a differing "type", so the comparison would show
    // anything left over from before the assignment.
    Facet::Core assigned;
    FillEvent(assigned);
    assigned.SetField("type", MakeJsonString("Other"));
    assigned = event;   // the old sub-facets go before the data they point into
    EXPECT_EQ(Serialized(assigned), kEvent);
    const Facet::Core& itself = assigned;
    assigned = itself;   // self-assignment leaves it as it is
    EXPECT_EQ(Serialized(assigned), kEvent);

    Facet::Core moved(std::move(assigned));
    EXPECT_EQ(Serialized(moved), kEvent);
    Facet::Core target;
    FillEvent(target);
    // The target already has a component of its own, which must give way to the one that is moved
    // in.
    target = std::move(moved);
    EXPECT_EQ(Serialized(target), kEvent);
    // A move keeps sub-facets pointing into the data that came with them.
    Facet::Core filled;
    FillEvent(filled);
    target = std::move(filled);
    EXPECT_EQ(Serialized(target), kEvent);
    // Equal pointers prove that the sub-facet follows the data into its new owner. If it still
    // pointed at the data of the moved-from event, later field changes would miss the target.
    EXPECT_EQ(target.GetFacet("component", Facet::kGet)->Data(), target.Data());

    Facet::Product product;
    product.SetField("product_line_name", MakeJsonString("Zel"));
    Facet::Product copy(product);
    copy.SetField("product_line_name", MakeJsonString("Other"));
    EXPECT_EQ(Serialized(product), R"({"product_line_name":"Zel"})");
    Facet::Product assignedProduct;
    assignedProduct = product;
    EXPECT_EQ(Serialized(assignedProduct), R"({"product_line_name":"Zel"})");
}

TEST(FacetTest, BorrowedAndOwnedData)
{
    // Declared before the facets because the borrowing one keeps a pointer to it, and so it must
    // outlive that facet.
    JsonDocument shared;
    shared.Member("user_id") = MakeJsonString("u");
    Facet::User borrowed;
    borrowed.SetData(&shared, false);
    borrowed.SetField("user_name", MakeJsonString("n"));
    EXPECT_TRUE(shared.HasMember("user_name"));
    Facet::User owned;
    // With true the facet takes a copy, so its later fields stay out of the shared document.
    owned.SetData(&shared, true);
    owned.SetField("user_extra", MakeJsonString("x"));
    EXPECT_FALSE(shared.HasMember("user_extra"));
    owned.SetData(nullptr, true);   // has data: a null pointer changes nothing
    EXPECT_TRUE(owned.Data()->HasMember("user_extra"));
    // The source is the very data being replaced, so it has to be copied before the old data is
    // released.
    owned.SetData(owned.Data(), true);   // a copy of itself
    EXPECT_TRUE(owned.Data()->HasMember("user_extra"));
    // On borrowed data the clearing reaches the lender's document: both "user_id" and "user_name"
    // go, although the facet set just one of them.
    borrowed.ClearOwnFields();
    EXPECT_TRUE(shared.IsEmpty());
}

TEST(FacetTest, ContentMeasuresEditing)
{
    Facet::Content content;
    EXPECT_EQ(Serialized(content), "");
    content.StartEditing();
    JsonDocument output;
    content.Serialize(output, JsonDocument());
    EXPECT_GE(output.Member("content_meta").Member("document_editing_length_ms").AsInt64(), 0);
    // The editing time is worked out while serializing and goes to the output alone; the facet's
    // stored data stays empty.
    EXPECT_TRUE(content.Data()->IsEmpty());
    // The clone takes over the running timer, so it writes "content_meta" without a StartEditing
    // call of its own.
    std::unique_ptr<Facet::Base> clone(content.Clone());
    JsonDocument cloned;
    clone->Serialize(cloned, JsonDocument());
    EXPECT_TRUE(cloned.HasMember("content_meta"));
}

}  // namespace
