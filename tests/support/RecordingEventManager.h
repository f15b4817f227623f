// An event manager that keeps a clone of every object-process event fired at
// it (warnings among them); any other kind of event is a test failure.
//
//   test::RecordingEventManager events;
//   Component::Run(&events);
//   ASSERT_EQ(events.fired.size(), 1u);
//   events.Texts();                       // {"the warning's text"}
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/TextHelpers.h"
#include "zel/events/Event.h"
#include "zel/events/EventManager.h"
#include "zel/events/ObjectProcessEvent.h"

namespace Zel::test {

class RecordingEventManager : public EventManager {
public:
    void FireEvent(const WorkdataEvent*) const override { ADD_FAILURE() << "workdata event"; }
    void FireEvent(const TranslationEndEvent*) const override { ADD_FAILURE() << "end event"; }
    void FireEvent(const ObjectProcessEvent* event) const override { fired.emplace_back(event->Clone()); }
    void FireEvent(const ExceptionEvent*) const override { ADD_FAILURE() << "exception event"; }
    void FireEvent(const TranslationStartEvent*) const override { ADD_FAILURE() << "start event"; }

    // The texts of the fired events, in order (their own texts: no provider).
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const std::unique_ptr<Event>& event : fired) {
            texts.push_back(Std(UTF8String(event->Message(nullptr))));
        }
        return texts;
    }

    mutable std::vector<std::unique_ptr<Event>> fired;
};

}  // namespace Zel::test
