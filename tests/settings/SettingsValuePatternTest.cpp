// The value behaviour every settings class shares: copies are deep and
// independent, assignment to itself is harmless, moves hand the record over
// and leave the source assignable, and the read-only classes can only be
// made through their twins.
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include "tests/settings/SettingsRecords.h"
#include "zel/events/GeneralException.h"
#include "zel/settings/internal/AdvancedHealingSettingsImpl.h"
#include "zel/settings/internal/BRepDataRetrievalSettingsImpl.h"
#include "zel/settings/internal/BooleanTreeEvaluationSettingsImpl.h"
#include "zel/settings/internal/ContainersMappingSettingsImpl.h"
#include "zel/settings/internal/FacetedBrepConvertSettingsImpl.h"
#include "zel/settings/internal/FacetedBrepServiceSettingsImpl.h"
#include "zel/settings/internal/FixLargeCoordinatesSettingsImpl.h"
#include "zel/settings/internal/FlattenSettingsImpl.h"
#include "zel/settings/internal/FlushTransformSettingsImpl.h"
#include "zel/settings/internal/GeometrySimplificationSettingsImpl.h"
#include "zel/settings/internal/IncrementalUpdateGranularitySettingsImpl.h"
#include "zel/settings/internal/KirmApproximationSettingsImpl.h"
#include "zel/settings/internal/KirmConversionSettingsImpl.h"
#include "zel/settings/internal/KirmTessellationSettingsImpl.h"
#include "zel/settings/internal/MixedObjectDispatchOrderSettingsImpl.h"
#include "zel/settings/internal/ModelingServiceSettingsImpl.h"
#include "zel/settings/internal/PCurveApproximationSettingsImpl.h"
#include "zel/settings/internal/PhantomPartSettingsImpl.h"
#include "zel/settings/internal/PolygonMeshToBRepConversionSettingsImpl.h"
#include "zel/settings/internal/StitchSettingsImpl.h"
#include "zel/settings/internal/UnitScaleSettingsImpl.h"

namespace Zel::test {
namespace {

// A settings class as hosts build it, and the class producers and consumers
// are handed (the same class where there is no twin).
template <class EditableT, class ReadOnlyT>
struct Kind {
    using Editable = EditableT;
    using ReadOnly = ReadOnlyT;
};

// Typed fixture: every TYPED_TEST below is compiled and run once for each Kind in the list. Where
// a class has no twin, both types are the same, so a check that needs a real pair has to branch on
// that.
template <class K>
class SettingsValuePattern : public ::testing::Test {
protected:
    using Editable = typename K::Editable;
    using ReadOnly = typename K::ReadOnly;
    using Record = RecordOf<Editable>;

    // Builds a new object and changes its record in place. Tests call this again later for a
    // reference value, so two calls have to give equal records; comparing a used object with a
    // second OffDefaults() rests on that.
    static Editable OffDefaults()
    {
        Editable settings;
        MoveOffDefaults(RecordOfObject(settings));
        return settings;
    }

    // An empty list means equal values only. Two objects sharing one record would also compare
    // equal, so the tests prove separate ownership in other ways: by resetting one record or by
    // comparing addresses.
    static std::vector<std::string> Differences(const Editable& a, const Editable& b)
    {
        return ChangedFields(RecordOfObject(a), RecordOfObject(b));
    }
};

using Kinds = ::testing::Types<
    Kind<EditableKirmConversionSettings, KirmConversionSettings>,
    Kind<EditableAdvancedHealingSettings, AdvancedHealingSettings>,
    Kind<EditableKirmTessellationSettings, KirmTessellationSettings>,
    Kind<EditableBRepDataRetrievalSettings, BRepDataRetrievalSettings>,
    Kind<EditableKirmApproximationSettings, KirmApproximationSettings>,
    Kind<EditableFlattenSettings, FlattenSettings>, Kind<EditableFlushTransformSettings, FlushTransformSettings>,
    Kind<EditableContainersMappingSettings, ContainersMappingSettings>,
    Kind<EditableMixedObjectDispatchOrderSettings, MixedObjectDispatchOrderSettings>,
    Kind<EditablePhantomPartSettings, PhantomPartSettings>, Kind<EditableUnitScaleSettings, UnitScaleSettings>,
    Kind<IncrementalUpdateGranularitySettings, IncrementalUpdateGranularitySettings>,
    Kind<EditableStitchSettings, StitchSettings>,
    Kind<EditableGeometrySimplificationSettings, GeometrySimplificationSettings>,
    Kind<EditableFixLargeCoordinatesSettings, FixLargeCoordinatesSettings>,
    Kind<EditableBooleanTreeEvaluationSettings, BooleanTreeEvaluationSettings>,
    Kind<EditablePCurveApproximationSettings, PCurveApproximationSettings>,
    Kind<EditablePolygonMeshToBRepConversionSettings, PolygonMeshToBRepConversionSettings>,
    Kind<EditableFacetedBrepConvertSettings, FacetedBrepConvertSettings>,
    Kind<EditableFacetedBrepServiceSettings, FacetedBrepServiceSettings>,
    Kind<EditableModelingServiceSettings, ModelingServiceSettings>>;
// A settings class joins the suite by adding its Kind to the list above; one without a twin is
// named for both arguments.
TYPED_TEST_SUITE(SettingsValuePattern, Kinds);

// Every check here is a static_assert, so a class that loses its shape stops the build instead of
// failing at run time.
TYPED_TEST(SettingsValuePattern, ShapeOfTheClasses)
{
    using Editable = typename TestFixture::Editable;
    using ReadOnly = typename TestFixture::ReadOnly;
    // Deleting an editable object through a pointer to its read-only base would be undefined
    // without this.
    static_assert(std::has_virtual_destructor_v<ReadOnly>);
    // Its only data is the record pointer (beside the virtual table).
    static_assert(sizeof(ReadOnly) == 2 * sizeof(void*));
    // The twin adds no data; a mix-in base brings only its table pointer.
    constexpr bool withMixIn = std::is_base_of_v<FixLargeCoordinatesAppliedOffsetMixIn, Editable>;
    // With 8-byte pointers the read-only class takes 16 bytes and its twin 16 too, or 24 with the
    // mix-in. A data member added to a twin breaks the equality.
    static_assert(sizeof(Editable) == sizeof(ReadOnly) + (withMixIn ? sizeof(void*) : 0));
    // Standard containers such as std::vector move copyable elements when they grow only if the
    // move constructor is noexcept; otherwise each growth would make deep copies.
    static_assert(std::is_nothrow_move_constructible_v<Editable> && std::is_nothrow_move_assignable_v<Editable>);
    // A class that is its own editable form has to stay copyable and movable, so the restrictions
    // below hold for real pairs only.
    if constexpr (!std::is_same_v<Editable, ReadOnly>) {
        static_assert(std::is_base_of_v<ReadOnly, Editable>);
        // The p-curve settings alone may be made with their defaults directly.
        static_assert(std::is_default_constructible_v<ReadOnly> ==
                      std::is_same_v<ReadOnly, PCurveApproximationSettings>);
        // These traits look from outside the class, so a protected constructor satisfies them too
        // and stays usable by derived classes.
        static_assert(!std::is_copy_constructible_v<ReadOnly> && !std::is_move_constructible_v<ReadOnly>);
        static_assert(!std::is_copy_assignable_v<ReadOnly> && !std::is_move_assignable_v<ReadOnly>);
    }
}

TYPED_TEST(SettingsValuePattern, CopiesAreDeepAndIndependent)
{
    using Editable = typename TestFixture::Editable;
    using Record = typename TestFixture::Record;
    const Editable source = TestFixture::OffDefaults();
    // Guards the test itself: a field still at its default would look right even in a copy that
    // forgot it. ASSERT ends the test here, because the later checks would then prove little.
    ASSERT_EQ(TestFixture::Differences(Editable(), source), AllFields<Record>());

    // Each copy holds every field of the source in a record of its own:
    // resetting the copy's record leaves the source as it was.
    Editable copy(source);
    // Starts out with default values, so the assignment has to overwrite a complete object, while
    // the copy constructor above begins with none.
    Editable assigned;
    assigned = source;
    for (Editable* target : {&copy, &assigned}) {
        EXPECT_TRUE(TestFixture::Differences(source, *target).empty());
        // Writes into the target's record. If it were shared with the source, the source would
        // fall back to defaults and the next comparison would list its fields.
        RecordOfObject(*target) = Record();
        EXPECT_TRUE(TestFixture::Differences(TestFixture::OffDefaults(), source).empty());
    }
}

TYPED_TEST(SettingsValuePattern, AssignmentToItselfChangesNothing)
{
    using Editable = typename TestFixture::Editable;
    Editable settings = TestFixture::OffDefaults();
    // Going through a reference keeps compilers from warning about a plain assignment or move of a
    // variable to itself.
    Editable& alias = settings;
    settings = alias;
    EXPECT_TRUE(TestFixture::Differences(TestFixture::OffDefaults(), settings).empty());
    settings = std::move(alias);
    // A move assignment that dropped its own record before taking over the other's would end up
    // with none. This is asserted first because the comparison below reads the record.
    ASSERT_TRUE(internal::SettingsRecordAccess::HasRecord(settings));
    EXPECT_TRUE(TestFixture::Differences(TestFixture::OffDefaults(), settings).empty());
}

TYPED_TEST(SettingsValuePattern, MovesHandTheRecordOver)
{
    using Editable = typename TestFixture::Editable;
    Editable source = TestFixture::OffDefaults();
    // The address is followed, not the contents: a move that copied the fields into a new record
    // would pass a comparison by value but fail the address checks below.
    const auto* record = &RecordOfObject(source);

    Editable moved(std::move(source));
    EXPECT_EQ(&RecordOfObject(moved), record);
    // Looking at the source after the move is intended. Having no record is the expected
    // moved-from state, so its record is not read again until something has been assigned to it.
    EXPECT_FALSE(internal::SettingsRecordAccess::HasRecord(source));

    Editable target;
    // The target already has a record of its own, which it must give up for the one it receives.
    target = std::move(moved);
    EXPECT_EQ(&RecordOfObject(target), record);
    EXPECT_FALSE(internal::SettingsRecordAccess::HasRecord(moved));

    // A moved-from object may be assigned to and is whole again.
    source = target;
    // Together with the line before, this covers both ways to refill an object without a record: a
    // copy from a live object and a move from a temporary.
    moved = Editable();
    ASSERT_TRUE(internal::SettingsRecordAccess::HasRecord(source));
    EXPECT_TRUE(TestFixture::Differences(target, source).empty());
    EXPECT_TRUE(TestFixture::Differences(Editable(), moved).empty());
}

// The classes whose twin (or the class itself, where there is none) can be
// made from a pointer to a read-only object.
template <class K>
class SettingsCopiedFromAPointer : public SettingsValuePattern<K> {};

using KindsWithPointerCopies = ::testing::Types<
    Kind<EditableFlattenSettings, FlattenSettings>, Kind<EditableUnitScaleSettings, UnitScaleSettings>,
    Kind<IncrementalUpdateGranularitySettings, IncrementalUpdateGranularitySettings>,
    Kind<EditableFixLargeCoordinatesSettings, FixLargeCoordinatesSettings>,
    Kind<EditableBooleanTreeEvaluationSettings, BooleanTreeEvaluationSettings>,
    Kind<EditablePolygonMeshToBRepConversionSettings, PolygonMeshToBRepConversionSettings>,
    Kind<EditableFacetedBrepConvertSettings, FacetedBrepConvertSettings>,
    Kind<EditableFacetedBrepServiceSettings, FacetedBrepServiceSettings>>;
// A Kind belongs in this list only if its editable class can be constructed from a const ReadOnly
// pointer; otherwise the test below does not compile.
TYPED_TEST_SUITE(SettingsCopiedFromAPointer, KindsWithPointerCopies);

TYPED_TEST(SettingsCopiedFromAPointer, CopiesTheRecordAndRefusesNull)
{
    using Editable = typename TestFixture::Editable;
    using ReadOnly = typename TestFixture::ReadOnly;
    const Editable source = TestFixture::OffDefaults();
    Editable copy(static_cast<const ReadOnly*>(&source));
    EXPECT_TRUE(TestFixture::Differences(source, copy).empty());
    // Equal values would also result from sharing, so the addresses show that the copy has its own
    // record.
    EXPECT_NE(&RecordOfObject(copy), &RecordOfObject(source));
    // Null has to end in an exception from the constructor, so that no settings object comes into
    // being from it.
    EXPECT_THROW(Editable(static_cast<const ReadOnly*>(nullptr)), GeneralException);
}

}  // namespace
}  // namespace Zel::test
