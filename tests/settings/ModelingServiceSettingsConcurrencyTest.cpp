// The one part of the settings hub that readers may trigger together: the
// B-rep data-retrieval settings made on the first request.
#include <array>
#include <latch>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/settings/SettingsRecords.h"
#include "zel/settings/internal/ModelingServiceSettingsImpl.h"

namespace Zel::test {
namespace {

constexpr int kThreads = 16;

TEST(ModelingServiceSettingsConcurrencyTest, SixteenFirstRequestsAtOnceMakeOneObject)
{
    // Several rounds, each on a fresh hub, so that the first requests really
    // meet more than once.
    for (int round = 0; round < 20; ++round) {
        const EditableModelingServiceSettings hub;
        std::array<const BRepDataRetrievalSettings*, kThreads> answers{};
        std::latch start(kThreads + 1);
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                // Both queries hand out the same object.
                answers[i] = i % 2 == 0 ? hub.BRepDataRetrievalSettings() : hub.EditableBRepDataRetrievalSettings();
            });
        }
        // A copy is a read too: it sees either no object yet or a whole one.
        start.arrive_and_wait();
        const EditableModelingServiceSettings copy(hub);
        for (std::thread& thread : threads) {
            thread.join();
        }
        const auto& held = RecordOfObject(copy).bRepDataRetrievalSettings;
        if (held) {
            EXPECT_TRUE(ChangedFields(RecordOfObject(*held.get()), BRepDataRetrievalSettingsImpl()).empty());
        }
        ASSERT_NE(answers[0], nullptr);
        for (const BRepDataRetrievalSettings* answer : answers) {
            EXPECT_EQ(answer, answers[0]);
        }
        EXPECT_EQ(RecordOfObject(hub).bRepDataRetrievalSettings.get(), answers[0]);
    }
}

}  // namespace
}  // namespace Zel::test
