#include "zel/core/SharedObjects.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "modules/SharedObjectUser.h"

namespace Zel {
namespace {

using ZelTest::SharedObjectAddresses;

SharedObjectAddresses Here()
{
    using namespace internal;
    return {&ObjectPropertiesMutex(), &ObjectPropertiesIdSet(), &EmptyPropertyLabel(),
        &EmptyPropertyTypeId(), &EmptyAddressText(), &DefaultBRepSettingsMutex()};
}

void ExpectSame(const SharedObjectAddresses& a, const SharedObjectAddresses& b)
{
    EXPECT_EQ(a.propertiesMutex, b.propertiesMutex);
    EXPECT_EQ(a.propertiesIds, b.propertiesIds);
    EXPECT_EQ(a.propertyLabel, b.propertyLabel);
    EXPECT_EQ(a.propertyTypeId, b.propertyTypeId);
    EXPECT_EQ(a.addressText, b.addressText);
    EXPECT_EQ(a.settingsMutex, b.settingsMutex);
}

TEST(SharedObjects, OneObjectForEveryCallerInEveryModuleAndThread)
{
    const SharedObjectAddresses here = Here();
    ExpectSame(here, Here());
    // First used by another library's static initialiser, before main.
    ExpectSame(here, ZelTest::AddressesAtLoad());
    ExpectSame(here, ZelTest::AddressesNow());

    SharedObjectAddresses onThread{};
    std::thread([&] { onThread = Here(); }).join();
    ExpectSame(here, onThread);

    // The two empty wide texts serve different users and are distinct.
    EXPECT_NE(here.propertyLabel, here.addressText);
    EXPECT_NE(here.propertiesMutex, here.settingsMutex);
}

TEST(SharedObjects, EmptyValuesAreEmpty)
{
    EXPECT_TRUE(internal::EmptyPropertyLabel().IsEmpty());
    EXPECT_TRUE(internal::EmptyPropertyTypeId().IsEmpty());
    EXPECT_TRUE(internal::EmptyAddressText().IsEmpty());
    EXPECT_TRUE(internal::ObjectPropertiesIdSet().IsEmpty());
}

TEST(SharedObjects, PropertiesIdSetIsRefilledUnderItsRecursiveLock)
{
    std::atomic<bool> otherGotIt{true};
    {
        std::lock_guard<std::recursive_mutex> outer(internal::ObjectPropertiesMutex());
        // Refilling may call back into code that takes the lock again.
        std::lock_guard<std::recursive_mutex> inner(internal::ObjectPropertiesMutex());
        IdSet& ids = internal::ObjectPropertiesIdSet();
        ids.Clear();
        ids.AddWithoutUniquenessCheck("row-1");
        std::thread([&] {
            otherGotIt = internal::ObjectPropertiesMutex().try_lock();
            if (otherGotIt) {
                internal::ObjectPropertiesMutex().unlock();
            }
        }).join();
        EXPECT_EQ(internal::ObjectPropertiesIdSet().Size(), 1u);
        ids.Clear();
    }
    EXPECT_FALSE(otherGotIt);

    std::lock_guard<std::recursive_mutex> outer(internal::DefaultBRepSettingsMutex());
    std::lock_guard<std::recursive_mutex> inner(internal::DefaultBRepSettingsMutex());
}

// The other library's global destructor locks, refills and reads the shared
// objects at exit; it exits with 3 when it finds them changed. The objects
// it used first outlive it, so the process ends normally (and, under the
// address sanitizer, without touching freed memory).
TEST(SharedObjectsDeathTest, UsableUntilUnload)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(0), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Zel
