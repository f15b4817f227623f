// Domain data: the defaults and dispatch of the kinds, the ready-made AEC
// object and type object data, and cloning for a new owner.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/DomainDoubles.h"
#include "tests/support/ObjectDoubles.h"
#include "tests/support/TextHelpers.h"
#include "zel/core/internal/DestroyPtr.h"
#include "zel/core/Time.h"
#include "zel/events/GeneralException.h"
#include "zel/properties/AECDomainDataSubTypeIds.h"
#include "zel/properties/AECDomainDataTypeIds.h"
#include "zel/properties/AECObjectData.h"
#include "zel/properties/DomainDataUtil.h"
#include "zel/properties/OwnerHistoryData.h"

namespace Zel::test {
namespace {

using internal::DestroyPtr;
using Strings = std::vector<std::string>;

// A type object id and component ids from objects of the kinds they accept.
AECTypeObjectId TypeObject(const char* id)
{
    // The temporary double is destroyed at the end of this statement, so the returned id must not
    // depend on the object still existing.
    return AECTypeObjectId(std::make_unique<GroupDouble>(id).get());
}

SharedGeometryComponentId Component(const char* id)
{
    // Works like TypeObject, with a part as the source object, and the part is likewise gone once
    // the id is returned.
    return SharedGeometryComponentId(std::make_unique<PartDouble>(id).get());
}

Strings ComponentIds(const IAECTypeObjectData& data)
{
    Strings ids;
    // Reads through the interface by count and index, so the same helper serves the doubles and
    // the ready-made data. Order and duplicates are kept in the result.
    for (size_t i = 0; i < data.SharedGeometryComponentIdCount(); ++i) {
        ids.push_back(Std(data.SharedGeometryComponentIdAt(i).Id()));
    }
    return ids;
}

// Turns a thrown GeneralException into its text, so a test can compare the message. Exceptions of
// other types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const GeneralException& error) {
        return Std(error.ErrorStringDump());
    }
    // Returned when action ends normally. It differs from the expected messages, so a missing
    // exception shows up as a mismatch.
    return "no exception";
}

TEST(DomainData, EachKindReachesItsOwnOverload)
{
    AECDomainDataDouble plain("owner-1", AECDomainDataTypeIds::kWall);
    AECObjectDataDouble object("owner-2", AECDomainDataTypeIds::kWall);
    AECTypeObjectDataDouble type("owner-3", AECDomainDataTypeIds::kWallType);
    AECObjectData ready("owner-4", AECDomainDataTypeIds::kDoor, "IfcDoor");
    AECTypeObjectData readyType("owner-5", AECDomainDataTypeIds::kDoorType, "IfcDoorType");

    // Records which Visit overload was called and the pointer it received, in the order of the
    // calls.
    RecordingDomainDataVisitor visitor;
    for (const IDomainData* data : std::vector<const IDomainData*>{&plain, &object, &type, &ready, &readyType}) {
        data->AcceptVisitor(&visitor);
        // A null visitor must be ignored. The recorder gains no entry from it, so five objects
        // leave five calls.
        data->AcceptVisitor(nullptr);
    }
    EXPECT_EQ(visitor.calls, (Strings{"IAECDomainData", "IAECObjectData", "IAECTypeObjectData", "IAECObjectData",
                                      "IAECTypeObjectData"}));
    // The pointers are compared as void, and a base part may lie at another address than the whole
    // object. Each is therefore first cast to the interface its overload receives.
    EXPECT_EQ(visitor.received, (std::vector<const void*>{static_cast<const IAECDomainData*>(&plain),
                                                          static_cast<const IAECObjectData*>(&object),
                                                          static_cast<const IAECTypeObjectData*>(&type),
                                                          static_cast<const IAECObjectData*>(&ready),
                                                          static_cast<const IAECTypeObjectData*>(&readyType)}));

    EXPECT_EQ(plain.OwnerObjectId(), UTF8String("owner-1"));
    EXPECT_EQ(plain.TypeId(), UTF8String("zel.domain.aec:wall"));
    EXPECT_TRUE(plain.SourceType().IsEmpty());
    EXPECT_EQ(plain.OwnerHistory(), nullptr);
    // A starting value that both SubTypeId calls must leave in place, as neither object has a
    // subtype.
    UTF8String subType("kept");
    EXPECT_EQ(plain.SubTypeId(subType), kIsValueSpecified_No);
    EXPECT_EQ(ready.SubTypeId(subType), kIsValueSpecified_No);
    EXPECT_EQ(subType, UTF8String("kept"));
    EXPECT_EQ(ready.OwnerHistory(), nullptr);
    EXPECT_EQ(ready.SourceType(), UTF8String("IfcDoor"));
}

TEST(DomainData, ObjectDataAnswersTheLastTypeObjectAttached)
{
    AECObjectData data("wall-7", AECDomainDataTypeIds::kWall, "IfcWall");
    // Filled with a recognisable id, to show that the getter writes nothing while no type object
    // is attached.
    AECTypeObjectId id = TypeObject("untouched");
    EXPECT_EQ(data.TypeObjectId(id), kIsValueSpecified_No);
    EXPECT_EQ(id.Id(), UTF8String("untouched"));

    data.AttachTypeObject(TypeObject("type-1"));
    // Replaces the first attachment instead of adding to it, so type-2 is the id read back.
    data.AttachTypeObject(TypeObject("type-2"));
    EXPECT_EQ(data.TypeObjectId(id), kIsValueSpecified_Yes);
    EXPECT_EQ(id.Id(), UTF8String("type-2"));
}

TEST(DomainData, TypeObjectDataKeepsComponentsInOrderAndChecksIndexes)
{
    AECTypeObjectData data("type-3", AECDomainDataTypeIds::kWallType, "IfcWallType");
    EXPECT_EQ(data.SharedGeometryComponentIdCount(), 0u);
    data.AddSharedGeometryComponentId(Component("c1"));
    data.AddSharedGeometryComponentId(Component("c2"));
    // Repeats c1 on purpose: the list keeps duplicates and does not behave like a set.
    data.AddSharedGeometryComponentId(Component("c1"));
    EXPECT_EQ(ComponentIds(data), (Strings{"c1", "c2", "c1"}));
    // Three ids occupy indexes 0 to 2, so 3 is the first invalid one. The message is compared
    // exactly, including its two spaces before index.
    EXPECT_EQ(ErrorOf([&] { data.SharedGeometryComponentIdAt(3); }),
              "Invalid shared geometry component id  index.");
    // The largest index guards against overflow: a check written as index + 1 <= count would wrap
    // to 0 and accept it.
    EXPECT_EQ(ErrorOf([&] { data.SharedGeometryComponentIdAt(SIZE_MAX); }),
              "Invalid shared geometry component id  index.");
}

TEST(DomainDataUtil, CreatesTheReadyMadeKinds)
{
    // The caller owns the returned object, hence the unique_ptr around the raw pointer.
    std::unique_ptr<IAECObjectData> object(DomainDataUtil::CreateAECObjectData("o", "t", "s"));
    // The factory returns the interface type, so the cast checks which concrete class is behind
    // it.
    ASSERT_NE(dynamic_cast<AECObjectData*>(object.get()), nullptr);
    EXPECT_EQ(object->OwnerObjectId(), UTF8String("o"));
    EXPECT_EQ(object->TypeId(), UTF8String("t"));
    EXPECT_EQ(object->SourceType(), UTF8String("s"));

    std::unique_ptr<IAECTypeObjectData> type(DomainDataUtil::CreateAECTypeObjectData("o2", "t2", "s2"));
    ASSERT_NE(dynamic_cast<AECTypeObjectData*>(type.get()), nullptr);
    EXPECT_EQ(type->OwnerObjectId(), UTF8String("o2"));
    EXPECT_EQ(type->TypeId(), UTF8String("t2"));
    EXPECT_EQ(type->SharedGeometryComponentIdCount(), 0u);
}

TEST(DomainDataUtil, CloneCopiesTypeObjectDataForTheNewOwner)
{
    // The source is a double, not an AECTypeObjectData, so cloning has to work through the
    // interface and build the ready-made class from what it reads.
    AECTypeObjectDataDouble source("A", AECDomainDataTypeIds::kWallType);
    source.Add(Component("c1"));
    source.Add(Component("c2"));
    source.Add(Component("c3"));

    std::unique_ptr<IDomainData> clone(DomainDataUtil::Clone(&source, "B"));
    auto* copy = dynamic_cast<AECTypeObjectData*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->OwnerObjectId(), UTF8String("B"));
    EXPECT_EQ(copy->TypeId(), AECDomainDataTypeIds::kWallType);
    EXPECT_EQ(ComponentIds(*copy), (Strings{"c1", "c2", "c3"}));

    // A source that reports more ids than it holds: its failure reaches the
    // caller and nothing half-made is left behind.
    class Overstated : public AECTypeObjectData {
    public:
        using AECTypeObjectData::AECTypeObjectData;
        // Reports one more than is held. With c1 as the only id the count is 2, so a copy loop
        // asks for index 1 and the base class throws.
        size_t SharedGeometryComponentIdCount() const override
        {
            return AECTypeObjectData::SharedGeometryComponentIdCount() + 1;
        }
    };
    Overstated liar("A", "t", "s");
    liar.AddSharedGeometryComponentId(Component("c1"));
    // The exception leaves Clone before delete gets a pointer. The delete would only free the
    // result if Clone did return.
    EXPECT_EQ(ErrorOf([&] { delete DomainDataUtil::Clone(&liar, "B"); }),
              "Invalid shared geometry component id  index.");
}

TEST(DomainDataUtil, CloneOfObjectDataLeavesHistoryAndSubtypeOut)
{
    // Needs no real organizations or applications, because the test only asks whether the copy has
    // a history at all.
    DestroyPtr<EditableOwnerHistoryData> history(
        EditableOwnerHistoryData::Create(nullptr, nullptr, Time(), nullptr, nullptr, Time()));
    AECObjectDataDouble source("A", AECDomainDataTypeIds::kWall);
    source.SetSourceType("IfcWall");
    source.SetOwnerHistory(history.get());
    // Set on the source so that the unspecified answer from the copy shows the subtype was left
    // out, not merely absent from the start.
    source.SetSubTypeId(AECDomainDataSubTypeIds::kSubtypeWallParapet);
    source.SetTypeObject(TypeObject("type-1"));

    std::unique_ptr<IDomainData> clone(DomainDataUtil::Clone(&source, "B"));
    auto* copy = dynamic_cast<AECObjectData*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->OwnerObjectId(), UTF8String("B"));
    EXPECT_EQ(copy->TypeId(), AECDomainDataTypeIds::kWall);
    EXPECT_EQ(copy->SourceType(), UTF8String("IfcWall"));
    EXPECT_EQ(copy->OwnerHistory(), nullptr);
    UTF8String subType("kept");
    EXPECT_EQ(copy->SubTypeId(subType), kIsValueSpecified_No);
    AECTypeObjectId typeObject;
    EXPECT_EQ(copy->TypeObjectId(typeObject), kIsValueSpecified_Yes);
    EXPECT_EQ(typeObject.Id(), UTF8String("type-1"));

    // Without a type object the copy has none either.
    AECObjectData bare("A", "t", "s");
    std::unique_ptr<IDomainData> bareClone(DomainDataUtil::Clone(&bare, "B"));
    // Still holds type-1 from the copy above, so it is given a new marker before the getter is
    // expected to leave it alone.
    typeObject = TypeObject("untouched");
    ASSERT_NE(dynamic_cast<AECObjectData*>(bareClone.get()), nullptr);
    EXPECT_EQ(static_cast<AECObjectData*>(bareClone.get())->TypeObjectId(typeObject), kIsValueSpecified_No);
    EXPECT_EQ(typeObject.Id(), UTF8String("untouched"));
}

// Data of another kind, a null source, or an object without domain data gives null rather than an
// exception.
TEST(DomainDataUtil, OnlyAECObjectAndTypeObjectDataClone)
{
    AECDomainDataDouble other("A", AECDomainDataTypeIds::kWall);
    EXPECT_EQ(DomainDataUtil::Clone(&other, "B"), nullptr);
    EXPECT_EQ(DomainDataUtil::Clone(nullptr, "B"), nullptr);
    // The cast selects the overload that takes an object and reads both the data and the new owner
    // id from it.
    EXPECT_EQ(DomainDataUtil::Clone(static_cast<const IObject*>(nullptr)), nullptr);

    WithDomainData<GroupDouble> bare("object-1");
    EXPECT_EQ(DomainDataUtil::Clone(&bare), nullptr);

    // The owner id differs from that of the carrier, so the clone shows which of the two it takes:
    // object-1, the id of the carrier.
    AECObjectData data("someone-else", AECDomainDataTypeIds::kWall, "IfcWall");
    WithDomainData<GroupDouble> carrier("object-1");
    carrier.SetDomainData(&data);
    std::unique_ptr<IDomainData> clone(DomainDataUtil::Clone(&carrier));
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone.get(), static_cast<IDomainData*>(&data));
    EXPECT_EQ(clone->OwnerObjectId(), UTF8String("object-1"));
    EXPECT_EQ(clone->TypeId(), AECDomainDataTypeIds::kWall);

    // The carrier now has data, but of a kind that does not clone, so the result is null again.
    carrier.SetDomainData(&other);
    EXPECT_EQ(DomainDataUtil::Clone(&carrier), nullptr);
}

TEST(DomainDataCopyVisitor, HoldsTheLatestCopyUntilTaken)
{
    AECObjectData object("A", "object", "s");
    AECTypeObjectData type("A", "type", "s");
    DomainDataCopyVisitor copier("B");
    // The cast picks one of the Visit overloads, as a plain nullptr would fit more than one.
    // Visiting null makes no copy, so TakeCopy has nothing to give.
    copier.Visit(static_cast<const IAECObjectData*>(nullptr));
    copier.Visit(static_cast<const IAECTypeObjectData*>(nullptr));
    EXPECT_EQ(copier.TakeCopy(), nullptr);

    object.AcceptVisitor(&copier);
    type.AcceptVisitor(&copier);  // replaces (and ends) the first copy
    // Taking the copy passes ownership to the caller and leaves the visitor empty, which is why
    // the second TakeCopy below returns null.
    std::unique_ptr<IDomainData> copy(copier.TakeCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->TypeId(), UTF8String("type"));
    EXPECT_EQ(copier.TakeCopy(), nullptr);

    // A copy never taken ends with the visitor.
    DomainDataCopyVisitor abandoned("C");
    // Makes a copy that is deliberately left in the visitor when the test ends.
    object.AcceptVisitor(&abandoned);
}

}  // namespace
}  // namespace Zel::test
