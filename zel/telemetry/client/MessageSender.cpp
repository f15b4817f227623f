/*
 * Sends JSON messages to analytics libraries that are located, checked and loaded on first use,
 * and owns the process-wide senders for them. SendToLibrary runs EnsureLoaded, which asks for a
 * folder and hands it to Load; LoadFile then verifies a copy, loads the verified bytes,
 * initializes the library and publishes its entries. Exchange calls the library with text, and
 * Send parses the reply for its return code. Loading and unloading hold the sender's recursive
 * lock, whereas Exchange holds none: it counts itself, and Withdraw waits for that count to reach
 * zero before a library is finalized.
 */
#include "zel/telemetry/client/MessageSender.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "zel/platform/CodeSignature.h"
#include "zel/platform/LoadedModules.h"
#include "zel/telemetry/client/ClientConfiguration.h"
#include "zel/telemetry/client/ClientPaths.h"
#include "zel/telemetry/client/ClientSystem.h"
#include "zel/telemetry/client/internal/ClientStates.h"

namespace Halvorne::WyxDesktopSDK {
namespace {

// Counts a send as inside the library for as long as it lives.
class SendInside {
public:
    // The counter uses the default sequentially consistent order, and Withdraw depends on it. With
    // a weaker order a send could read the old entry while Withdraw still saw a count of zero.
    explicit SendInside(std::atomic<int32_t>& count) : m_count(count) { m_count.fetch_add(1); }
    ~SendInside() { m_count.fetch_sub(1); }
    SendInside(const SendInside&) = delete;
    SendInside& operator=(const SendInside&) = delete;

private:
    std::atomic<int32_t>& m_count;
};

std::u16string FromUtf8(const char* text)
{
    return text != nullptr ? Utf8ToWide(text) : std::u16string();
}

// Drops a leading "lib" and puts an underscore in front: the stem "libabc" gives "_abc", and so
// does "abc". ResolveEntries appends this id to each entry's base name.
std::string DerivedSenderId(const std::u16string& fileName)
{
    std::string id = WideToUtf8(FileStemOf(fileName));
    if (id.compare(0, 3, "lib") == 0) {
        id.erase(0, 3);
    }
    return "_" + id;
}

// Readers copy what they need under the mutex and work on the copies, so reading files and running
// the hook do not hold it.
struct TrustSettings {
    std::mutex mutex;
    std::u16string publisher = u"Halvorne";
    std::string trustStore;
    LibraryCheckedHook checked = nullptr;
};

TrustSettings& TheTrustSettings()
{
    static TrustSettings settings;
    return settings;
}

// Reads the file and its signature and checks them; `image` keeps the bytes
// that were checked.
int32_t CheckLibraryFile(const std::u16string& path, std::string& image)
{
    // Answers 1 for a verified file from the expected publisher, 0 for a verified file with
    // another signer, and kSignatureNotVerified when reading or verifying fails. Callers must
    // compare with 1 and not test for non-zero.
    std::u16string publisher;
    std::string trustStore;
    {
        TrustSettings& settings = TheTrustSettings();
        std::lock_guard<std::mutex> guard(settings.mutex);
        publisher = settings.publisher;
        trustStore = settings.trustStore;
    }
    const std::string file = WideToUtf8(path);
    std::string signature;
    std::vector<std::string> signers;
    // The signature lies beside the library under its full name plus ".sig", as in libx.so and
    // libx.so.sig. The tests run in order, so a file that cannot be read is not verified.
    if (!Zel::platform::ReadTrustedFile(file, image, Zel::platform::kMaxSignedFileBytes) ||
        !Zel::platform::ReadTrustedFile(file + ".sig", signature, Zel::platform::kMaxSignatureBytes) ||
        !Zel::platform::VerifyDetachedSignature(image, signature, trustStore, signers)) {
        image.clear();
        return kSignatureNotVerified;
    }
    // One signer with an empty or different name is enough to refuse the file, even if another
    // signer matches.
    for (const std::string& signer : signers) {
        if (signer.empty() || Utf8ToWide(signer) != publisher) {
            return 0;
        }
    }
    return 1;
}

void CallCheckedHook(const std::u16string& path)
{
    LibraryCheckedHook hook;
    {
        TrustSettings& settings = TheTrustSettings();
        std::lock_guard<std::mutex> guard(settings.mutex);
        hook = settings.checked;
    }
    // Called after the mutex is released: it is not recursive, so a hook that changes the trust
    // settings would otherwise block itself.
    if (hook != nullptr) {
        hook(path);
    }
}

// The five entries of a library, each looked up by its base name followed
// by the sender id; a missing one is null.
struct LibraryEntries {
    InitializeFunction initialize;
    InitializeExFunction initializeEx;
    FinalizeFunction finalize;
    FreeMessageFunction freeMessage;
    ProcessMessageFunction processMessage;
};

LibraryEntries ResolveEntries(void* module, const std::string& senderId)
{
    const auto find = [&](const char* base) {
        return Zel::platform::ModuleSymbol(module, (base + senderId).c_str());
    };
    return {reinterpret_cast<InitializeFunction>(find(kInitializeEntry)),
            reinterpret_cast<InitializeExFunction>(find(kInitializeExEntry)),
            reinterpret_cast<FinalizeFunction>(find(kFinalizeEntry)),
            reinterpret_cast<FreeMessageFunction>(find(kFreeMessageEntry)),
            reinterpret_cast<ProcessMessageFunction>(find(kProcessMessageEntry))};
}

// The sender pointers are released in the order UI, core, analytics
// service, and the creation locks after them in the same order.
struct Senders {
    // Members are destroyed in reverse order of declaration, so moving a line here changes the
    // order of release.
    RecursiveLock lanternLock;
    RecursiveLock coreLock;
    RecursiveLock uiLock;
    std::shared_ptr<LibraryMessageSenderWYXSDKWrapper> lantern;
    std::shared_ptr<LibraryMessageSenderWYXSDKWrapper> core;
    std::shared_ptr<LibraryMessageSenderWYXSDKWrapper> ui;
};

Senders& TheSenders()
{
    static Senders senders;
    return senders;
}

LibraryMessageSenderWYXSDKWrapper* SharedSender(RecursiveLock& lock,
                                                std::shared_ptr<LibraryMessageSenderWYXSDKWrapper>& slot,
                                                AnalyticsLibrary library)
{
    // Held from the test to the filled slot, so concurrent first callers get the same sender. The
    // pointer returned stays owned by the slot; callers must not delete it.
    RecursiveLockGuard guard(&lock);
    if (!slot) {
        const AnalyticsLibraryInfo& info = LibraryInfo(library);
        auto sender =
            std::make_shared<LibraryMessageSenderWYXSDKWrapper>(WideToUtf8(info.fileName).c_str(), info.senderId, nullptr);
        // The Lantern sender is given no data folder, so its search leaves the recorded one
        // unchanged.
        if (library == AnalyticsLibrary::kLantern) {
            sender->SetDefaultLibraryFolder(DefaultLanternLibraryFolder());
        } else {
            sender->SetDefaultLibraryFolder(DefaultWyxLibraryFolder());
            sender->SetDataFolder(Halvorne::WyxDesktopSDK::DataFolder());
        }
        // Filled before the configuration is reloaded. Should the reload ask for the core sender
        // on this thread, the recursive lock lets it in and it finds this one instead of building
        // a second.
        slot = std::move(sender);
        if (library == AnalyticsLibrary::kCore) {
            // Once per process, before the core library is first loaded.
            ReloadConfig();
        }
    }
    return slot.get();
}

JsonDocument StringPayload(std::initializer_list<const char*> pairs)
{
    JsonDocument payload;
    for (auto pair = pairs.begin(); pair != pairs.end() && *pair != nullptr; pair += 2) {
        // A name without a value gets the empty string and ends the list: {"a", "1", "b"} gives
        // {"a": "1", "b": ""}. Stopping there also keeps the step of two from passing the end of
        // an odd list.
        const char* value = pair + 1 != pairs.end() ? pair[1] : nullptr;
        payload.Member(*pair) = MakeJsonString(value != nullptr ? value : "");
        if (value == nullptr) {
            break;
        }
    }
    return payload;
}

}  // namespace

void internal::MakeClientStates()
{
    // Older first: the senders use the others while they load, and go at
    // process end before them.
    Zel::platform::PrepareSignatureChecks();
    TheTrustSettings();
    MakeLocationStates();
    JsonText().Utf8();   // the text that every empty holder answers
    TheSenders();
}

// --- MessageSender ---------------------------------------------------------

MessageSender::MessageSender(ProcessMessageFunction processMessage, FreeMessageFunction freeMessage)
{
    Publish(processMessage, freeMessage);
}

MessageSender::~MessageSender()
{
    Withdraw();
}

void MessageSender::SetEntries(ProcessMessageFunction processMessage, FreeMessageFunction freeMessage)
{
    Publish(processMessage, freeMessage);
}

void MessageSender::Publish(ProcessMessageFunction processMessage, FreeMessageFunction freeMessage)
{
    // The free function goes first, so a send that sees the new message entry also finds the
    // function that releases its answers.
    m_freeMessage.store(freeMessage);
    m_processMessage.store(processMessage);
}

void MessageSender::Withdraw()
{
    // A send counts itself before it reads the entry; once the entry is
    // cleared, a send that is not counted can no longer reach the library.
    m_processMessage.store(nullptr);
    // Waits for as long as a library call lasts. A thread that is itself inside a send must not
    // come here, since its own count would never drop.
    while (m_sendsInside.load() != 0) {
        std::this_thread::yield();
    }
    // Cleared last, because the sends waited for above still need it to release their answers.
    m_freeMessage.store(nullptr);
}

int32_t MessageSender::Send(const char* command, const JsonDocument& payload, JsonDocument& reply)
{
    std::string replyText;
    // Without an entry the reply document is left untouched.
    if (!Exchange(command, ToJsonText(payload), replyText)) {
        return kResultNoMessageEntry;
    }
    ParseJson(reply, JsonText(replyText));
    // The const reference selects the reading form of Member; the non-const form is the one used
    // elsewhere to create members.
    const JsonDocument& reader = reply;
    return reader.HasMember(kReturnCodeMember) ? reader.Member(kReturnCodeMember).AsInt() : kResultNoReturnCode;
}

bool MessageSender::Exchange(const char* command, const std::string& payloadText, std::string& replyText)
{
    replyText.clear();
    // Counted before the entry is read and until the answer is released. The destructor takes the
    // count back on every way out.
    const SendInside inside(m_sendsInside);
    const ProcessMessageFunction processMessage = m_processMessage.load();
    if (processMessage == nullptr) {
        return false;
    }
    const FreeMessageFunction freeMessage = m_freeMessage.load();
    const char* answer = processMessage(command != nullptr ? command : "", payloadText.c_str());
    if (answer != nullptr) {
        // Copied first, since the answer belongs to the library and may be gone after the free
        // call.
        replyText = answer;
    }
    // The free function is called for a null answer too.
    if (freeMessage != nullptr) {
        freeMessage(answer);
    }
    return true;
}

// --- LibraryMessageSender --------------------------------------------------

LibraryMessageSender::LibraryMessageSender(const char* libraryFileName, const char* senderId,
                                           const char* defaultLibraryFolder)
    : m_libraryFileName(FromUtf8(libraryFileName)), m_defaultLibraryFolder(FromUtf8(defaultLibraryFolder))
{
    // Only a null id is derived from the file name; an empty one is kept, and the entries are then
    // looked up by their bare base names.
    m_senderId = senderId != nullptr ? std::string(senderId) : DerivedSenderId(m_libraryFileName);
}

LibraryMessageSender::~LibraryMessageSender()
{
    // Done here and not left to the base destructor, which only withdraws the entries and knows
    // nothing of the module to finalize and release.
    Unload();
}

int32_t LibraryMessageSender::SendToLibrary(const char* command, JsonDocument& payload, JsonDocument& reply)
{
    // A load status other than ready is returned as the result of the send, and IsDisabledStatus
    // can recognize the lasting ones among them.
    const uint32_t status = EnsureLoaded();
    if (status != kLoadStatusReady) {
        return static_cast<int32_t>(status);
    }
    return MessageSender::Send(command, payload, reply);
}

uint32_t LibraryMessageSender::EnsureLoaded()
{
    if (IsLoaded()) {
        return kLoadStatusReady;
    }
    // A lasting status ends the attempts: later sends return it at once, without the lock or
    // another search.
    if (const uint32_t status = m_loadStatus.load(); IsLastingLoadStatus(status)) {
        return status;
    }
    RecursiveLockGuard guard(&m_lock);
    // Both tests are repeated under the lock, because another thread may have finished or given up
    // loading while this one waited.
    if (const uint32_t status = m_loadStatus.load(); IsLastingLoadStatus(status)) {
        return status;
    }
    if (IsLoaded()) {
        return kLoadStatusReady;
    }
    if (Load(FindLibraryFolder(Search(), false))) {
        return kLoadStatusReady;
    }
    // The status can still say ready after a failed load, for example when initialization
    // succeeded but the message entry is missing. The 1 keeps such a failure from looking like
    // success.
    const uint32_t status = m_loadStatus.load();
    return status != kLoadStatusReady ? status : 1;
}

bool LibraryMessageSender::Load(const std::u16string& folder)
{
    RecursiveLockGuard guard(&m_lock);
    // Remembers the last attempt. For a plain file name, a rejected copy in /a leaves "/a", so the
    // same folder is not tried again; a missing file leaves "/a/libx.so", which differs, so a
    // later call looks again.
    if (!m_loadedFolder.empty() && SamePath(m_loadedFolder, folder) == 0) {
        return IsLoaded();
    }
    if (IsLoaded()) {
        Unload();
    }
    if (!FileExists(folder)) {
        return false;
    }
    std::vector<std::u16string> folders;
    if (!m_defaultLibraryFolder.empty()) {
        const std::u16string shared = CombinePath(m_defaultLibraryFolder, m_libraryFileName);
        const std::u16string chosen = CombinePath(folder, FirstPathComponent(m_libraryFileName));
        // The shared copy goes ahead of the chosen folder only when it is strictly newer and
        // passes the check: shared 5 against chosen 4 is tried first, 5 against 5 is not. The
        // versions are compared first because the check reads the whole file. LoadFile checks the
        // copy again when it loads it.
        if (FileVersion(shared) > FileVersion(chosen) && VerifyPublisher(shared) == 1) {
            folders.push_back(FolderOfPath(shared));
        }
    }
    folders.push_back(folder);
    for (const std::u16string& candidate : folders) {
        if (IsLoaded()) {
            Unload();
        }
        // Only kNextFolder goes on to the next copy; both a loaded library and a requested stop
        // end the loop.
        if (LoadFile(candidate) != Attempt::kNextFolder) {
            break;
        }
    }
    return IsLoaded();
}

LibraryMessageSender::Attempt LibraryMessageSender::LoadFile(const std::u16string& folder)
{
    const std::u16string path = CombinePath(folder, m_libraryFileName);
    // The full path stands for a missing file and is replaced by the folder once the file is
    // found. Load relies on this difference.
    m_loadedFolder = path;
    if (!FileExists(path)) {
        return Attempt::kNextFolder;
    }
    m_loadedFolder = FolderOfPath(path);
    std::string image;
    if (CheckLibraryFile(path, image) != 1) {
        return Attempt::kNextFolder;
    }
    CallCheckedHook(path);
    Zel::platform::ModuleImage loaded;
    // Loads the bytes that were checked and does not open the path again, so a file replaced in
    // the meantime has no effect. The buffer is then freed before the library starts working.
    const bool opened = Zel::platform::LoadModuleImage(image, WideToUtf8(FileNameOf(path)), loaded);
    image = std::string();
    if (!opened) {
        return Attempt::kNextFolder;
    }
    void* module = loaded.handle;
    // Resolved into locals: a send on another thread sees the entries only
    // once initialization has kept the library.
    const LibraryEntries entries = ResolveEntries(module, m_senderId);
    // The extended form is preferred because it takes the initialization argument. With neither
    // entry present, the status keeps its earlier value.
    if (entries.initializeEx != nullptr) {
        m_loadStatus.store(entries.initializeEx(m_initializationArgument.c_str()));
    } else if (entries.initialize != nullptr) {
        m_loadStatus.store(entries.initialize());
    }
    const bool releaseAtOnce = m_loadStatus.load() == kLoadStatusReleaseAtOnce;
    if (entries.processMessage == nullptr || releaseAtOnce) {
        // Initialized but of no use: finalized and released right away.
        if (entries.finalize != nullptr) {
            entries.finalize();
        }
        Zel::platform::ReleaseModuleImage(loaded);
        // With a message entry present the library itself asked for its release, so no other copy
        // is tried and the folder is forgotten. Without one this copy is unusable, and the next
        // folder may hold a better one.
        if (entries.processMessage != nullptr) {
            m_loadedFolder.clear();
            return Attempt::kStop;
        }
        return Attempt::kNextFolder;
    }
    m_module = module;
    m_image = loaded;
    m_loaded = true;
    m_initialize = entries.initialize;
    m_initializeEx = entries.initializeEx;
    m_finalize = entries.finalize;
    Publish(entries.processMessage, entries.freeMessage);
    return Attempt::kLoaded;
}

void LibraryMessageSender::Unload()
{
    if (!IsLoaded()) {
        return;
    }
    RecursiveLockGuard guard(&m_lock);
    // Must precede the finalizer: it returns only when no send is left inside the library.
    Withdraw();
    // Only a library that LoadFile loaded is finalized and released; an attached module is merely
    // let go. The exchange also covers a second thread that passed the first test and then waited
    // for the lock: it finds false and releases nothing twice.
    if (std::exchange(m_loaded, false) && m_module != nullptr) {
        if (m_finalize != nullptr) {
            m_finalize();
        }
        Zel::platform::ReleaseModuleImage(m_image);
    }
    m_image = Zel::platform::ModuleImage();
    m_initialize = nullptr;
    m_initializeEx = nullptr;
    m_finalize = nullptr;
    m_module = nullptr;
    // Forgetting the folder lets Load accept it again. The load status is not reset, so a lasting
    // one still stops EnsureLoaded.
    m_loadedFolder.clear();
}

bool LibraryMessageSender::AttachModule(void* module)
{
    RecursiveLockGuard guard(&m_lock);
    // A loaded library stays: its module is the one to finalize and release.
    if (IsLoaded()) {
        // The module passed in is ignored in this case, and true refers to the library already
        // loaded.
        return true;
    }
    m_module = module;
    if (module == nullptr) {
        return false;
    }
    // Only looks up the entries: the initializer is not called and m_loaded is not set, so
    // finalizing and releasing the module stay with the caller.
    const LibraryEntries entries = ResolveEntries(module, m_senderId);
    m_initialize = entries.initialize;
    m_initializeEx = entries.initializeEx;
    m_finalize = entries.finalize;
    Publish(entries.processMessage, entries.freeMessage);
    return entries.processMessage != nullptr;
}

bool LibraryMessageSender::IsDisabled() const
{
    return IsLastingLoadStatus(m_loadStatus.load());
}

std::u16string LibraryMessageSender::LibraryFileComponent() const
{
    return FirstPathComponent(m_libraryFileName);
}

std::u16string LibraryMessageSender::LoadedFolder()
{
    // Returns a copy made under the lock. After an attempt that found no file it is the path of
    // that file and not a folder.
    RecursiveLockGuard guard(&m_lock);
    return m_loadedFolder;
}

LibrarySearch LibraryMessageSender::Search() const
{
    return LibrarySearch{m_dataFolder, m_libraryFileName, m_defaultLibraryFolder};
}

// --- LibraryMessageSenderWYXSDKWrapper -------------------------------------

LibraryMessageSenderWYXSDKWrapper::~LibraryMessageSenderWYXSDKWrapper() = default;

int32_t LibraryMessageSenderWYXSDKWrapper::SendToLibrary(const char* command, JsonDocument& payload,
                                                         JsonDocument& reply)
{
    // The version is added to the caller's own payload, replacing any value it had. A payload
    // without members, or one that holds elements, goes out unchanged.
    if (static_cast<int64_t>(payload.Size()) >= 1 && !payload.HasElements()) {
        payload.Member(kApiVersionMember) = MakeJsonString(kApiVersion);
    }
    return LibraryMessageSender::SendToLibrary(command, payload, reply);
}

// --- The process-wide senders and sending helpers --------------------------

LibraryMessageSenderWYXSDKWrapper* CoreSender()
{
    Senders& senders = TheSenders();
    return SharedSender(senders.coreLock, senders.core, AnalyticsLibrary::kCore);
}

LibraryMessageSenderWYXSDKWrapper* UISender()
{
    Senders& senders = TheSenders();
    return SharedSender(senders.uiLock, senders.ui, AnalyticsLibrary::kUI);
}

LibraryMessageSenderWYXSDKWrapper* LanternSender()
{
    Senders& senders = TheSenders();
    return SharedSender(senders.lanternLock, senders.lantern, AnalyticsLibrary::kLantern);
}

void UnloadAllLibraries()
{
    // Each call creates its sender if there was none, and Unload then returns at once. The senders
    // themselves stay, so a later send can load the library again.
    UISender()->Unload();
    CoreSender()->Unload();
    LanternSender()->Unload();
}

int32_t SendStringMessage(LibraryMessageSender* sender, const char* command, JsonDocument& reply,
                          std::initializer_list<const char*> pairs)
{
    if (sender == nullptr) {
        return kResultNoMessageEntry;
    }
    // A named object, because SendToLibrary takes the payload by non-const reference and may add
    // to it. This overload loads the library when needed.
    JsonDocument payload = StringPayload(pairs);
    return sender->SendToLibrary(command, payload, reply);
}

int32_t SendStringMessage(MessageSender* sender, const char* command, JsonDocument& reply,
                          std::initializer_list<const char*> pairs)
{
    if (sender == nullptr) {
        return kResultNoMessageEntry;
    }
    // Uses only the entries the sender already has; nothing is loaded, and no version member is
    // added.
    return sender->Send(command, StringPayload(pairs), reply);
}

bool IsDisabledStatus(int32_t code)
{
    // Negative codes are ruled out before the cast, which would turn -1 into 4294967295 and
    // compare it as a status.
    return code >= 0 && IsLastingLoadStatus(static_cast<uint32_t>(code));
}

// --- Trust ----------------------------------------------------------------

void SetTrustSettings(const std::u16string& expectedPublisherName, const std::string& trustStore)
{
    TrustSettings& settings = TheTrustSettings();
    // Both values change under one lock, so a check cannot pair a new publisher with the old trust
    // store. Libraries already loaded are not checked again.
    std::lock_guard<std::mutex> guard(settings.mutex);
    settings.publisher = expectedPublisherName;
    settings.trustStore = trustStore;
}

std::u16string ExpectedPublisherName()
{
    TrustSettings& settings = TheTrustSettings();
    std::lock_guard<std::mutex> guard(settings.mutex);
    return settings.publisher;
}

void SetLibraryCheckedHook(LibraryCheckedHook hook)
{
    TrustSettings& settings = TheTrustSettings();
    std::lock_guard<std::mutex> guard(settings.mutex);
    settings.checked = hook;
}

int32_t VerifyPublisher(const std::u16string& path)
{
    // The bytes read are dropped, so the answer describes the file at this moment only. LoadFile
    // makes its own check for that reason.
    std::string image;
    return CheckLibraryFile(path, image);
}

bool IsTrusted(const std::u16string& path)
{
    return VerifyPublisher(path) == 1;
}

uint32_t ReadModuleResource(std::vector<uint8_t>&, const char*, const char*)
{
    return 0;
}

std::string ErrorText(uint32_t code)
{
    // All bits set asks for the current errno, which is read before any other call can change it.
    if (code == ~uint32_t{0}) {
        code = static_cast<uint32_t>(errno);
    }
    // Larger codes would turn negative in the cast, so they get no description, and an unknown
    // code yields null. Code 2 gives "Error code: 2 (0x2) - No such file or directory".
    const char* description = code <= static_cast<uint32_t>(INT32_MAX) ? ::strerrordesc_np(static_cast<int>(code))
                                                                       : nullptr;
    std::string text = description != nullptr ? description : "";
    if (text.empty() && code == 126) {
        text = "The specified module could not be found.";
    }
    // The longest text, "4294967295 (0xffffffff)", takes 23 characters and the terminator.
    char number[48];
    std::snprintf(number, sizeof number, "%u (0x%x)", static_cast<unsigned>(code), static_cast<unsigned>(code));
    return std::string("Error code: ") + number + " - " + text;
}

}  // namespace Halvorne::WyxDesktopSDK
