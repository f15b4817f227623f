// Project contexts: the defaults of the context interfaces, and the history
// context's lists, their order, and the end of every record it was given.
#include <gtest/gtest.h>

#include "tests/support/DomainDoubles.h"
#include "zel/core/Blob.h"
#include "zel/core/internal/DestroyPtr.h"
#include "zel/core/ParameterTypeIdSet.h"
#include "zel/core/Time.h"
#include "zel/properties/AECProjectHistoryContext.h"
#include "zel/properties/ApplicationData.h"
#include "zel/properties/OrganizationData.h"
#include "zel/properties/OwnerHistoryData.h"
#include "zel/properties/PersonData.h"

namespace Zel::test {
namespace {

using internal::DestroyPtr;

// Checks what the context interfaces answer when nothing is overridden, then what the history
// context does with the records it is given. A default answers No or null and leaves its output
// argument as it was. Records handed to the history context can be read back by index in the order
// added, and are ended by its Destroy. The last test follows those endings through a shared
// EndLog, to which each logged record adds its label when it ends.
TEST(ProjectContext, InterfaceDefaultsLeaveArgumentsUntouched)
{
    ParameterTypeIdSet units;
    // The set and the blob start with content, so a default that cleared or overwrote its argument
    // would be noticed.
    units.AddWithUniquenessCheck("kept");
    const unsigned char bytes[3] = {1, 2, 3};
    Blob data(sizeof bytes, bytes);

    IVexoProjectContext vexo;
    EXPECT_EQ(vexo.Units(units), kIsValueSpecified_No);
    EXPECT_EQ(vexo.RenderSceneDataByRenderer(IVexoProjectContext::RenderEngineEnum(2), data),
              kIsValueSpecified_No);
    EXPECT_EQ(units.Size(), 1u);
    EXPECT_TRUE(data == Blob(sizeof bytes, bytes));

    AECProjectContextDouble aec;
    EXPECT_EQ(aec.ProjectHistoryContext(), nullptr);
    // Seen through the common base, dynamic_cast is how a caller tells the two kinds of context
    // apart: one cast succeeds and the other gives null.
    const IDomainProjectContext& context = aec;
    EXPECT_NE(dynamic_cast<const IAECProjectContext*>(&context), nullptr);
    EXPECT_EQ(dynamic_cast<const IVexoProjectContext*>(&context), nullptr);
}

TEST(ProjectContext, ListsKeepTheOrderAddedAndAnswerNullPastTheEnd)
{
    DestroyPtr<EditableAECProjectHistoryContext> history(EditableAECProjectHistoryContext::Create());
    EXPECT_EQ(history->OwnerHistoryCount(), 0u);
    EXPECT_EQ(history->ApplicationCount(), 0u);
    EXPECT_EQ(history->OrganizationCount(), 0u);
    EXPECT_EQ(history->PersonCount(), 0u);
    // An empty list is asked at index 0, the first index past its end, and answers null where a
    // vector's at() would throw.
    EXPECT_EQ(history->OwnerHistoryAt(0), nullptr);
    EXPECT_EQ(history->ApplicationAt(0), nullptr);
    EXPECT_EQ(history->OrganizationAt(0), nullptr);
    EXPECT_EQ(history->PersonAt(0), nullptr);

    // The raw pointers are kept for comparison only. Once added, the records belong to the history
    // context, so the test does not free them.
    EditablePersonData* first = EditablePersonData::Create();
    EditablePersonData* second = EditablePersonData::Create();
    history->AddPerson(first);
    // A null record is ignored and takes no place, so second lands at index 1 and the count is 2.
    history->AddPerson(nullptr);
    history->AddPerson(second);
    history->AddOrganization(nullptr);
    history->AddApplication(nullptr);
    history->AddOwnerHistory(nullptr);
    // Asserted, not just expected: with a wrong count the index checks below would say little, so
    // the test stops here.
    ASSERT_EQ(history->PersonCount(), 2u);
    EXPECT_EQ(history->PersonAt(0), first);
    EXPECT_EQ(history->PersonAt(1), second);
    EXPECT_EQ(history->PersonAt(2), nullptr);
    EXPECT_EQ(history->OrganizationCount(), 0u);
    EXPECT_EQ(history->ApplicationCount(), 0u);
    EXPECT_EQ(history->OwnerHistoryCount(), 0u);
}

// Owner histories first, then applications, organizations and persons, each
// list front to back and each record once, whatever the order of adding and
// the references between them.
TEST(ProjectContext, DestroyEndsEachRecordOnceListByList)
{
    // Declared before the records, since they write to it when they end and it has to outlive
    // them.
    EndLog ends;
    // Held as a raw pointer because the test calls Destroy itself and then looks at the log; a
    // second ending by a smart pointer would be wrong.
    auto* history = EditableAECProjectHistoryContext::Create();
    auto* person1 = Logged<EditablePersonData>::Create(ends, "person 1");
    auto* firm1 = Logged<EditableOrganizationData>::Create(ends, "organization 1", u"F1", u"Firm", u"");
    auto* firm2 = Logged<EditableOrganizationData>::Create(ends, "organization 2", u"F2", u"Firm", u"");
    auto* app1 = Logged<EditableApplicationData>::Create(ends, "application 1", firm1, u"1", u"A", u"A");
    // The records refer to one another: both histories to app1 and to both organizations, and app1
    // to firm1. Such a reference must not end a record a second time.
    auto* owned1 = Logged<EditableOwnerHistoryData>::Create(ends, "history 1", firm1, app1, Time(), firm2, app1,
                                                            Time());
    auto* owned2 = Logged<EditableOwnerHistoryData>::Create(ends, "history 2", firm2, app1, Time(), firm1, app1,
                                                            Time());
    owned1->SetOwningPerson(person1);
    // Kinds are added in mixed order, a person first and a history last, so the order in the log
    // can only come from the lists.
    history->AddPerson(person1);
    history->AddOrganization(firm1);
    history->AddOwnerHistory(owned1);
    history->AddApplication(app1);
    history->AddOrganization(firm2);
    history->AddPerson(Logged<EditablePersonData>::Create(ends, "person 2"));
    history->AddOwnerHistory(owned2);
    // Adding a record ends nothing.
    EXPECT_TRUE(ends.empty());

    history->Destroy();
    // Records that refer to others come first: histories before the applications and organizations
    // they name, and app1 before firm1. Within a kind the order of adding holds, so "organization
    // 1" precedes "organization 2".
    EXPECT_EQ(ends, (EndLog{"history 1", "history 2", "application 1", "organization 1", "organization 2",
                            "person 1", "person 2"}));
}

}  // namespace
}  // namespace Zel::test
