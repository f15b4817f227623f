// The holders of the sub-settings objects that a settings record owns: one
// object or none, copied deeply with the record.
//
// The default column of a record's field table names the initial state with
// a tag:
//
//   X(stitchSettings, internal::OwnedSettings<EditableStitchSettings>, internal::kNoSettingsObject, NoMarker)
//   X(kirmConversionSettings, internal::OwnedSettings<EditableKirmConversionSettings>,
//     internal::kDefaultSettingsObject, NoMarker)
//
// Constness is shallow: a const record hands out a changeable object, as the
// hub's const queries do.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace Zel::internal {

struct NoSettingsObject {};
struct DefaultSettingsObject {};
inline constexpr NoSettingsObject kNoSettingsObject{};
inline constexpr DefaultSettingsObject kDefaultSettingsObject{};

template <class Settings>
class OwnedSettings {
public:
    using SettingsType = Settings;

    OwnedSettings(NoSettingsObject) noexcept {}
    OwnedSettings(DefaultSettingsObject) : m_object(std::make_unique<Settings>()) {}

    OwnedSettings(const OwnedSettings& other) : m_object(CopyOf(other.m_object.get())) {}
    OwnedSettings(OwnedSettings&& other) noexcept = default;

    // Builds the copy before it drops the held object.
    OwnedSettings& operator=(const OwnedSettings& other)
    {
        if (this != &other) {
            m_object = CopyOf(other.m_object.get());
        }
        return *this;
    }
    OwnedSettings& operator=(OwnedSettings&& other) noexcept = default;

    ~OwnedSettings() = default;

    // The held object or null.
    Settings* get() const noexcept { return m_object.get(); }
    explicit operator bool() const noexcept { return m_object != nullptr; }

    // The held object, made with its defaults when there is none.
    Settings& Ensure()
    {
        if (!m_object) {
            m_object = std::make_unique<Settings>();
        }
        return *m_object;
    }

    void Reset() noexcept { m_object.reset(); }

    // Holds a copy of *source (made with Settings' constructor from a
    // pointer), or none when source is null. A source that is the held object
    // itself is kept as it is, so pointers to it stay valid.
    template <class Source>
    void ReplaceByCopyOf(const Source* source)
    {
        if (source != nullptr && source == static_cast<const Source*>(m_object.get())) {
            return;
        }
        m_object = source != nullptr ? std::make_unique<Settings>(source) : nullptr;
    }

private:
    static std::unique_ptr<Settings> CopyOf(const Settings* object)
    {
        return object != nullptr ? std::make_unique<Settings>(*object) : nullptr;
    }

    std::unique_ptr<Settings> m_object;
};

// The one lock of every on-demand sub-settings object in the process; it
// guards only their creation.
std::recursive_mutex& OnDemandSettingsMutex();

// A sub-settings object that readers make on their first request: GetOrCreate
// is const and may run on several threads at once, and all of them get the
// one object it makes. Everything else needs the holder alone, as any
// settings setter does; copying is a read and may run beside GetOrCreate.
template <class Settings>
class OnDemandSettings {
public:
    using SettingsType = Settings;

    OnDemandSettings(NoSettingsObject) noexcept {}

    OnDemandSettings(const OnDemandSettings& other) : m_object(CopyOf(other.get())) {}
    OnDemandSettings(OnDemandSettings&& other) noexcept : m_object(other.m_object.exchange(nullptr)) {}

    OnDemandSettings& operator=(const OnDemandSettings& other)
    {
        if (this != &other) {
            Settings* copy = CopyOf(other.get());
            delete m_object.exchange(copy);
        }
        return *this;
    }
    OnDemandSettings& operator=(OnDemandSettings&& other) noexcept
    {
        if (this != &other) {
            delete m_object.exchange(other.m_object.exchange(nullptr));
        }
        return *this;
    }

    ~OnDemandSettings() { delete m_object.load(std::memory_order_relaxed); }

    // The object when one was made, else null.
    Settings* get() const noexcept { return m_object.load(std::memory_order_acquire); }
    explicit operator bool() const noexcept { return get() != nullptr; }

    // The object, made with its defaults when there is none, without the
    // lock: for the holder's owner while it has the holder alone.
    Settings& Ensure() { return MakeIfAbsent(); }

    Settings& GetOrCreate() const
    {
        if (Settings* object = get()) {
            return *object;
        }
        std::lock_guard<std::recursive_mutex> lock(OnDemandSettingsMutex());
        return MakeIfAbsent();
    }

private:
    // For a caller that has the holder alone or holds the lock.
    Settings& MakeIfAbsent() const
    {
        Settings* object = m_object.load(std::memory_order_relaxed);
        if (object == nullptr) {
            object = new Settings();
            m_object.store(object, std::memory_order_release);
        }
        return *object;
    }

    static Settings* CopyOf(const Settings* object) { return object != nullptr ? new Settings(*object) : nullptr; }

    mutable std::atomic<Settings*> m_object{nullptr};
};

}  // namespace Zel::internal
