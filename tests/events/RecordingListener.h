// A listener for the listener-manager tests: it counts what it receives, can
// be told to answer, throw or fail, and writes its name into a shared journal
// so that tests can check the order of deliveries.
#pragma once

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "zel/events/CancellationException.h"
#include "zel/events/EventListenerManager.h"
#include "zel/events/GeneralException.h"
#include "zel/events/ITranslationEventListener.h"

namespace Zel::test {

// Who received which event, in order; shared by several listeners.
class Journal {
public:
    void Write(const std::string& entry)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_back(entry);
    }
    std::vector<std::string> Entries() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_entries;
};

class RecordingListener : public ITranslationEventListener {
public:
    enum class Failure { kNone, kGeneralException, kStdException, kInt, kCancellation };

    explicit RecordingListener(std::string name = "L", Journal* journal = nullptr)
        : m_name(std::move(name)), m_journal(journal)
    {
    }

    ListenTypeEnum ListenEventSeverity() const override
    {
        if (failMask) {
            throw GeneralException("mask unavailable");
        }
        return mask.load();
    }

    void OnEvent(const WorkdataEvent*) override { Receive("workdata"); }
    void OnEvent(const TranslationEndEvent*) override { Receive("end"); }
    void OnEvent(const ObjectProcessEvent*) override { Receive("object"); }
    void OnEvent(const ExceptionEvent*) override { Receive("exception"); }
    void OnEvent(const TranslationCanceledEvent*) override { Receive("canceled"); }
    TranslationProgressEvent::ProgressResponseEnum OnEvent(const TranslationProgressEvent*) override
    {
        Receive("progress");
        return response;
    }
    void OnEvent(const TranslationStartEvent*) override { Receive("start"); }

    int Count() const { return m_count.load(); }

    std::atomic<ListenTypeEnum> mask{kListenType_Severities0To3};
    TranslationProgressEvent::ProgressResponseEnum response = TranslationProgressEvent::kProgressResponse_Continue;
    Failure failure = Failure::kNone;
    bool failMask = false;

private:
    void Receive(const char* kind)
    {
        m_count.fetch_add(1);
        if (m_journal != nullptr) {
            m_journal->Write(m_name + ":" + kind);
        }
        switch (failure) {
        case Failure::kNone: return;
        case Failure::kGeneralException: throw GeneralException("listener failed");
        case Failure::kStdException: throw std::runtime_error("listener failed");
        case Failure::kInt: throw 42;
        case Failure::kCancellation: throw CancellationException();
        }
    }

    std::string m_name;
    Journal* m_journal;
    std::atomic<int> m_count{0};
};

// Fires a new `Fired` event into a manager (the one delivering to it, or
// another) whenever it hears a `Heard` event.
template <class Heard, class Fired>
class RelayListener : public RecordingListener {
public:
    explicit RelayListener(const EventListenerManager& into, std::string name = "F", Journal* journal = nullptr)
        : RecordingListener(std::move(name), journal), m_into(into)
    {
    }
    void OnEvent(const Heard* event) override
    {
        RecordingListener::OnEvent(event);
        const Fired fired;
        m_into.FireEvent(&fired);
    }
    using RecordingListener::OnEvent;

private:
    const EventListenerManager& m_into;
};

}  // namespace Zel::test
