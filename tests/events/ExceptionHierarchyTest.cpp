// The checks every exception class must pass: its text with and without a
// message provider, Clone, copies and moves with their records and data
// locks. One typed suite runs them over the whole hierarchy.
#include <cstdlib>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

#include <cxxabi.h>

#include <gtest/gtest.h>

#include "tests/events/ExceptionTestCases.h"
#include "tests/support/RecordingMessageProvider.h"
#include "zel/events/internal/ExceptionRecords.h"

namespace Zel::test {
namespace {

using internal::ExceptionRecordAccess;

// Compile-time checks fix the shape of the exception base, then a typed suite runs each test body
// once for every class in AllExceptions. The bodies take their objects, expected texts and clone
// types from ExceptionCase, so they name no particular class. Ownership is judged by record
// addresses: a copy must have records at new addresses, while a move must keep the old addresses
// and leave the source without records. A plain test at the end holds a source's record mutexes
// while it copies, clones and reads messages, so an operation that locked one would block.
static_assert(std::is_abstract_v<Exception>);
static_assert(!std::is_constructible_v<Exception>, "constructors are protected");
static_assert(!std::is_base_of_v<std::exception, Exception>,
              "handlers of standard exceptions must not see the library's");
// These exceptions cannot be made without arguments, which is why their test cases pass a code and
// a text for both objects.
static_assert(!std::is_default_constructible_v<OnDemandInstallException>);
static_assert(!std::is_default_constructible_v<OnDemandInstallPayloadException>);

// Differs from 0, the reporter of a new exception, so a copy or move that drops the reporter shows
// up in State.
constexpr ComponentRoleEnum kRole = static_cast<ComponentRoleEnum>(0x7ffffff3);

// Ties the class under test to its ExceptionCase entry. Test bodies reach these members through
// TestFixture, since unqualified names are not looked up in a dependent base class.
template <class E>
class ExceptionClassTest : public ::testing::Test {
protected:
    using Case = ExceptionCase<E>;

    // Every field of the object, the reporter included, as one text.
    static std::string State(const E& e) { return std::to_string(e.Reporter()) + "|" + Case::Fields(e); }

    // Make leaves the reporter at 0. Setting it here gives the base record a value to compare too,
    // which matters most for classes whose Fields text is empty.
    static E Populated()
    {
        E e = Case::Make();
        e.SetReporter(kRole);
        return e;
    }
};

using AllExceptions = ::testing::Types<GeneralException, CircularReferenceException, TranslationFailedException,
                                       OutOfMemoryException, CancellationException, KirmException,
                                       NumericConverterException, HttpException, ObjectException, FileException,
                                       SnapshotException, OnDemandInstallException, OnDemandInstallFileException,
                                       OnDemandInstallRookException, OnDemandInstallQuayException,
                                       OnDemandInstallPayloadException>;

// Name generator for the typed suite: GoogleTest calls GetName with the type's index and puts the
// result into the test name, so a failure shows the class instead of a number.
class ClassNames {
public:
    template <class E>
    static std::string GetName(int)
    {
        int status = 0;
        // __cxa_demangle returns a malloc'ed buffer, so the deleter has to be std::free and not
        // delete.
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(E).name(), nullptr, nullptr, &status),
                                                    std::free);
        // A nonzero status means there is no demangled buffer to read; the mangled name is used
        // then.
        std::string text = status == 0 ? name.get() : typeid(E).name();
        // rfind with position 0 matches only at the start, so "Zel::FileException" becomes
        // "FileException" and other names stay whole.
        return text.rfind("Zel::", 0) == 0 ? text.substr(5) : text;
    }
};

TYPED_TEST_SUITE(ExceptionClassTest, AllExceptions, ClassNames);

TYPED_TEST(ExceptionClassTest, ReportsNoComponentUntilSet)
{
    static_assert(std::is_nothrow_move_constructible_v<TypeParam>);
    static_assert(std::is_nothrow_move_assignable_v<TypeParam>);
    // Clones are deleted through an Exception pointer, which is undefined without a virtual
    // destructor.
    static_assert(std::has_virtual_destructor_v<TypeParam>);

    TypeParam e = TestFixture::Case::Make();
    EXPECT_EQ(e.Reporter(), 0);
    e.SetReporter(kRole);
    EXPECT_EQ(e.Reporter(), kRole);
}

// A null provider is a valid argument: the text then comes from the exception alone, and for many
// classes it is empty.
TYPED_TEST(ExceptionClassTest, MessageWithoutProvider)
{
    const TypeParam e = TestFixture::Populated();
    EXPECT_EQ(U16(e.Message(nullptr)), TestFixture::Case::kTextWithoutProvider);
    // Also through the base, as handlers call it.
    const Exception& base = e;
    EXPECT_EQ(U16(base.Message(nullptr)), TestFixture::Case::kTextWithoutProvider);
}

TYPED_TEST(ExceptionClassTest, MessageWithProvider)
{
    using Case = typename TestFixture::Case;
    const TypeParam e = TestFixture::Populated();
    const Exception& base = e;
    RecordingMessageProvider provider;

    const UTF16String text = base.Message(&provider);

    // A null kOverload marks a class that answers by itself. The condition depends on the type, so
    // the branch not taken is never instantiated and its case members need not exist.
    if constexpr (Case::kOverload != nullptr) {
        // The provider's overload for the object's own class, answered unchanged.
        ASSERT_EQ(provider.Calls().size(), 1u);
        EXPECT_EQ(provider.Calls()[0].overload, Case::kOverload);
        // The provider must be handed the caught object itself; a temporary copy would have
        // another address.
        EXPECT_EQ(provider.Calls()[0].object, static_cast<const void*>(&e));
        // Until an answer is set, the recording provider replies with the overload's name, for
        // example "FileException".
        EXPECT_EQ(U16(text), U16(UTF16String(UTF8String(Case::kOverload))));

        // The leading space, the accent, the %1 and the newline must all come back, so nothing may
        // trim, convert or substitute the provider's text.
        provider.SetAnswer(Case::kOverload, u" r\u00e9ponse %1\n");
        EXPECT_EQ(U16(base.Message(&provider)), u" r\u00e9ponse %1\n");
    } else {
        EXPECT_TRUE(provider.Calls().empty()) << "the provider must not be asked";
        EXPECT_EQ(U16(text), Case::kTextWithProvider);
    }
}

TYPED_TEST(ExceptionClassTest, CloneIsAnIndependentHeapCopy)
{
    using CloneType = typename TestFixture::Case::CloneType;
    const TypeParam e = TestFixture::Populated();
    const Exception& base = e;

    // Clone returns an object the caller owns; the unique_ptr frees it even when an ASSERT leaves
    // the test early.
    std::unique_ptr<Exception> clone(base.Clone());

    ASSERT_NE(clone, nullptr);
    const Exception& cloned = *clone;
    // typeid on the reference gives the dynamic type. It demands exactly CloneType, where the
    // dynamic_cast below would also accept a class derived from it.
    EXPECT_EQ(typeid(cloned), typeid(CloneType));
    const auto* typed = dynamic_cast<const CloneType*>(clone.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->Reporter(), kRole);
    EXPECT_EQ(U16(clone->Message(nullptr)), U16(base.Message(nullptr)));
    EXPECT_NE(&ExceptionRecordAccess::Of<Exception>(*clone), &ExceptionRecordAccess::Of<Exception>(e));

    // Were the base record shared, this change would show in the original.
    clone->SetReporter(kComponentRole_Unspecified);
    EXPECT_EQ(e.Reporter(), kRole);
}

TYPED_TEST(ExceptionClassTest, CopyConstructionCopiesEveryRecord)
{
    const TypeParam source = TestFixture::Populated();

    TypeParam copy(source);

    EXPECT_EQ(typeid(copy), typeid(TypeParam));
    EXPECT_EQ(TestFixture::State(copy), TestFixture::State(source));
    // The class's own record and the Exception record are separate objects, so both addresses are
    // compared.
    EXPECT_NE(&ExceptionRecordAccess::Of<TypeParam>(copy), &ExceptionRecordAccess::Of<TypeParam>(source));
    EXPECT_NE(&ExceptionRecordAccess::Of<Exception>(copy), &ExceptionRecordAccess::Of<Exception>(source));
    copy.SetReporter(kComponentRole_Unspecified);
    EXPECT_EQ(source.Reporter(), kRole);
}

TYPED_TEST(ExceptionClassTest, CopyAssignmentReplacesEveryField)
{
    const TypeParam source = TestFixture::Populated();
    // The target starts with reporter 0 and the other case's fields, so whatever the assignment
    // skips stays visible.
    TypeParam target = TestFixture::Case::MakeOther();

    target = source;
    EXPECT_EQ(TestFixture::State(target), TestFixture::State(source));

    // Self-assignment: an operator that released the target's records before reading the source
    // would lose the fields here.
    TypeParam& alias = target;
    target = alias;
    EXPECT_EQ(TestFixture::State(target), TestFixture::State(source));
}

TYPED_TEST(ExceptionClassTest, MoveHandsTheRecordsOver)
{
    TypeParam source = TestFixture::Populated();
    // The state is taken before the move, because afterwards the source has no records to read it
    // from.
    const std::string state = TestFixture::State(source);
    const void* ownRecord = &ExceptionRecordAccess::Of<TypeParam>(source);
    const void* baseRecord = &ExceptionRecordAccess::Of<Exception>(source);

    TypeParam moved(std::move(source));

    EXPECT_EQ(TestFixture::State(moved), state);
    EXPECT_EQ(&ExceptionRecordAccess::Of<TypeParam>(moved), ownRecord);
    EXPECT_EQ(&ExceptionRecordAccess::Of<Exception>(moved), baseRecord);
    EXPECT_FALSE(ExceptionRecordAccess::HasRecord<TypeParam>(source));
    EXPECT_FALSE(ExceptionRecordAccess::HasRecord<Exception>(source));

    // A moved-from exception may be assigned to, and is whole again.
    source = moved;
    EXPECT_EQ(TestFixture::State(source), state);
}

TYPED_TEST(ExceptionClassTest, MoveAssignmentTakesTheSourceRecords)
{
    TypeParam source = TestFixture::Populated();
    const std::string state = TestFixture::State(source);
    const void* ownRecord = &ExceptionRecordAccess::Of<TypeParam>(source);
    TypeParam target = TestFixture::Case::MakeOther();

    target = std::move(source);

    EXPECT_EQ(TestFixture::State(target), state);
    // Equal state alone would also result from a copy; the unchanged address shows that the record
    // itself was handed over.
    EXPECT_EQ(&ExceptionRecordAccess::Of<TypeParam>(target), ownRecord);
    EXPECT_FALSE(ExceptionRecordAccess::HasRecord<TypeParam>(source));

    // Moving a moved-from exception into another leaves both without records.
    TypeParam other = TestFixture::Case::MakeOther();
    other = std::move(source);
    EXPECT_FALSE(ExceptionRecordAccess::HasRecord<TypeParam>(other));
    // Copy assignment has to give a target without records new ones, not write into the missing
    // ones.
    other = target;
    EXPECT_EQ(TestFixture::State(other), state);
}

TYPED_TEST(ExceptionClassTest, ThrownByValueAndCaughtAsBase)
{
    try {
        throw TestFixture::Populated();
    } catch (const Exception& e) {
        EXPECT_EQ(typeid(e), typeid(TypeParam));
        EXPECT_EQ(e.Reporter(), kRole);
        return;
    }
    FAIL() << "not caught as Exception&";
}

// The data lock of a record belongs to that record: a copy gets a fresh,
// unlocked one, and no operation takes it (the event log holds it while it
// works on the fields).
template <class E>
void ExpectOwnDataLocks(const E& source)
{
    auto& ownLock = ExceptionRecordAccess::Of<E>(source).mutex;
    auto& baseLock = ExceptionRecordAccess::Of<Exception>(source).mutex;
    // Both locks stay held to the end of the function, so the copy, the assignment, the clone and
    // the messages below all run under them.
    std::lock_guard<boost::mutex> own(ownLock);
    std::lock_guard<boost::mutex> base(baseLock);

    E copy(source);                              // reads under the held locks
    E assigned = ExceptionCase<E>::MakeOther();
    assigned = copy;
    std::unique_ptr<Exception> clone(source.Clone());
    EXPECT_EQ(source.Message(nullptr).Length(), copy.Message(nullptr).Length());

    for (const E* e : {&copy, &assigned}) {
        auto& copyOwn = ExceptionRecordAccess::Of<E>(*e).mutex;
        auto& copyBase = ExceptionRecordAccess::Of<Exception>(*e).mutex;
        EXPECT_NE(&copyOwn, &ownLock);
        // ASSERT rather than EXPECT: going on to unlock a mutex that was not acquired would be
        // undefined behaviour.
        ASSERT_TRUE(copyOwn.try_lock());
        copyOwn.unlock();
        ASSERT_TRUE(copyBase.try_lock());
        copyBase.unlock();
    }
}

TEST(ExceptionDataLocks, EachRecordHasItsOwn)
{
    // The temporary lives until the call has returned, so its mutexes are unlocked before they are
    // destroyed.
    ExpectOwnDataLocks(ExceptionCase<GeneralException>::Make());
    ExpectOwnDataLocks(ExceptionCase<CircularReferenceException>::Make());
    ExpectOwnDataLocks(ExceptionCase<TranslationFailedException>::Make());
    ExpectOwnDataLocks(ExceptionCase<OutOfMemoryException>::Make());
    ExpectOwnDataLocks(ExceptionCase<KirmException>::Make());
    ExpectOwnDataLocks(ExceptionCase<NumericConverterException>::Make());
    ExpectOwnDataLocks(ExceptionCase<HttpException>::Make());
    ExpectOwnDataLocks(ExceptionCase<ObjectException>::Make());
    ExpectOwnDataLocks(ExceptionCase<FileException>::Make());
}

}  // namespace
}  // namespace Zel::test
