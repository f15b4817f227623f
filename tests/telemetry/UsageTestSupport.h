// Shared by the usage-data tests: a workdata event with chosen analytics
// pairs, the commands the stand-in libraries received, and a child process
// that unloads the library as a process end does.
#pragma once

#include <gtest/gtest.h>


#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/telemetry/AnalyticsTestSupport.h"
#include "zel/core/NameValuePairSet.h"
#include "zel/events/WorkdataEvent.h"

namespace usage_test {

class TestWorkdata : public Zel::WorkdataEvent {
public:
    using Pairs = std::vector<std::pair<std::u16string, std::u16string>>;

    TestWorkdata(const char* component, Pairs pairs) : m_component(component), m_pairs(std::move(pairs)) {}

    Zel::Event* Clone() const override { return new TestWorkdata(*this); }
    Zel::UTF16String Message(Zel::IMessageProvider*) const override { return Zel::UTF16String(); }
    Zel::IsValueSpecifiedEnum WorkdataForAnalytics(Zel::NameValuePairSetW& pairs) const override
    {
        for (const auto& [name, value] : m_pairs) {
            pairs.Add(Zel::UTF16String(name.c_str()), Zel::UTF16String(value.c_str()));
        }
        return Zel::kIsValueSpecified_Yes;
    }

protected:
    Zel::UTF8String InternalComponentName() const override { return Zel::UTF8String(m_component.c_str()); }

private:
    std::string m_component;
    Pairs m_pairs;
};

// The commands the libraries received, in order.
inline std::vector<std::string> Commands(const client_test::AnalyticsWorld& world)
{
    std::vector<std::string> commands;
    for (const client_test::LogRecord& record : world.Entries("ProcessMessage")) {
        commands.push_back(record.command);
    }
    return commands;
}

// Runs the body in a child process that then ends with exit(), so the
// library's states are destroyed as at unload; answers the libraries' log
// of the whole child, unload included.
inline std::string RunThenUnload(const std::function<void(client_test::AnalyticsWorld&)>& body)
{
    client_test::TempFolder shared;
    const std::string log = shared.Path("log");
    client_test::RunInOwnProcess(
        [&] {
            // Made before the library's states on first use, so it outlives them.
            static client_test::AnalyticsWorld world;
            ::setenv("ZEL_TEST_ANALYTICS_LOG", log.c_str(), 1);
            body(world);
        },
        client_test::ChildEnd::kLikeUnload);
    return client_test::ReadBytes(log);
}

}  // namespace usage_test
