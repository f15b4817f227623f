// The channel to the analytics libraries: a sender turns a payload document
// into text, hands it with a command name to the library's message entry,
// copies and releases the reply, and reduces it to the reply's
// "_returnCode".
//
//   JsonDocument payload, reply;
//   payload.Member("session_id") = MakeJsonString("1234");
//   int32_t result = CoreSender()->SendToLibrary("UnInitialize", payload, reply);
//   // 0 or the library's own code; 2 without "_returnCode"; 8 without a
//   // message entry; a load status when the library cannot be made ready
//
// A library sender finds its library (LibraryLocation.h), checks it, loads
// it and initializes it on the first send (EnsureLoaded). Only a copy that
// carries a detached signature of the expected publisher, chaining to the
// trust store, is loaded, and it is loaded from the very bytes that were
// checked (see zel/platform/CodeSignature.h). A library's entries become
// visible to sends only once its initialization kept it, and a library is
// released only after every send that entered it has come back.
//
// Sends take no lock and may run on several threads at once; loading is
// serialized by the sender's own lock. Nothing here throws or logs: every
// failure is a result code.
#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "zel/core/Export.h"
#include "zel/platform/LoadedModules.h"
#include "zel/telemetry/client/AnalyticsLibraries.h"
#include "zel/telemetry/client/JsonDocument.h"
#include "zel/telemetry/client/LibraryLocation.h"
#include "zel/telemetry/client/RecursiveLock.h"

namespace Halvorne::WyxDesktopSDK {

// Result codes of the client itself.
inline constexpr int32_t kResultNoReturnCode = 2;
inline constexpr int32_t kResultNothingToSend = 3;
inline constexpr int32_t kResultNoMessageEntry = 8;

inline constexpr const char* kReturnCodeMember = "_returnCode";
inline constexpr const char* kApiVersionMember = "_sdk_api_version";
inline constexpr const char* kApiVersion = "5.3.4.0";

class ZEL_API MessageSender {
public:
    MessageSender() = default;
    MessageSender(ProcessMessageFunction processMessage, FreeMessageFunction freeMessage);
    MessageSender(const MessageSender&) = delete;
    MessageSender& operator=(const MessageSender&) = delete;

    // Sends one command; the reply document is replaced by what the library
    // answered (left alone when nothing was sent).
    virtual int32_t Send(const char* command, const JsonDocument& payload, JsonDocument& reply);
    // The raw exchange; false when there is no message entry.
    virtual bool Exchange(const char* command, const std::string& payloadText, std::string& replyText);
    virtual ~MessageSender();

    void SetEntries(ProcessMessageFunction processMessage, FreeMessageFunction freeMessage);
    bool IsLoaded() const { return m_processMessage.load() != nullptr; }

protected:
    // The release entry goes first, so a send that sees the message entry
    // sees its release entry too.
    void Publish(ProcessMessageFunction processMessage, FreeMessageFunction freeMessage);
    // Clears both entries once no send is inside the library any more.
    void Withdraw();

private:
    std::atomic<ProcessMessageFunction> m_processMessage{nullptr};
    std::atomic<FreeMessageFunction> m_freeMessage{nullptr};
    std::atomic<int32_t> m_sendsInside{0};
};

class ZEL_API LibraryMessageSender : public MessageSender {
public:
    // UTF-8 texts, each may be null. Without an id, it is the file name
    // without folder and extension, less a leading "lib", after a "_".
    LibraryMessageSender(const char* libraryFileName, const char* senderId, const char* defaultLibraryFolder);
    ~LibraryMessageSender() override;

    // EnsureLoaded, then Send.
    virtual int32_t SendToLibrary(const char* command, JsonDocument& payload, JsonDocument& reply);

    // 0 when the library is ready; else the load status, or 1 when the
    // library never answered one. Statuses 1, 8 and 12 hold for the life of
    // the sender.
    uint32_t EnsureLoaded();
    // Loads from the folder (or from a newer signed shared copy); true when
    // the message entry is resolved afterwards.
    bool Load(const std::u16string& folder);
    // Finalizes and releases a library this sender loaded; the load status
    // stays.
    void Unload();
    // Adopts a module the caller loaded (and keeps owning): resolves its
    // entries without initializing it; true when it has a message entry.
    bool AttachModule(void* module);

    bool IsDisabled() const;
    uint32_t LoadStatus() const { return m_loadStatus.load(); }

    const std::u16string& DefaultLibraryFolder() const { return m_defaultLibraryFolder; }
    const std::u16string& LibraryFileName() const { return m_libraryFileName; }
    const std::u16string& DataFolder() const { return m_dataFolder; }
    std::u16string LibraryFileComponent() const;
    const std::string& SenderId() const { return m_senderId; }
    std::u16string LoadedFolder();
    void SetDefaultLibraryFolder(const std::u16string& folder) { m_defaultLibraryFolder = folder; }
    void SetDataFolder(const std::u16string& folder) { m_dataFolder = folder; }
    // What the library search reads of this sender.
    LibrarySearch Search() const;

private:
    enum class Attempt { kLoaded, kNextFolder, kStop };
    Attempt LoadFile(const std::u16string& folder);

    std::string m_initializationArgument;
    std::string m_senderId;
    std::u16string m_libraryFileName;
    std::u16string m_loadedFolder;
    std::u16string m_defaultLibraryFolder;
    std::u16string m_dataFolder;
    void* m_module = nullptr;
    bool m_loaded = false;   // the module is ours to finalize and release
    Zel::platform::ModuleImage m_image;   // what we loaded
    InitializeFunction m_initialize = nullptr;
    InitializeExFunction m_initializeEx = nullptr;
    FinalizeFunction m_finalize = nullptr;
    RecursiveLock m_lock;
    std::atomic<uint32_t> m_loadStatus{0};
};

// Adds "_sdk_api_version" to every payload object that has members.
class ZEL_API LibraryMessageSenderWYXSDKWrapper : public LibraryMessageSender {
public:
    using LibraryMessageSender::LibraryMessageSender;
    ~LibraryMessageSenderWYXSDKWrapper() override;
    int32_t SendToLibrary(const char* command, JsonDocument& payload, JsonDocument& reply) override;
};

// The process-wide senders, made on first use and released at unload (UI,
// core, analytics service).
ZEL_API LibraryMessageSenderWYXSDKWrapper* CoreSender();
ZEL_API LibraryMessageSenderWYXSDKWrapper* UISender();
ZEL_API LibraryMessageSenderWYXSDKWrapper* LanternSender();
ZEL_API void UnloadAllLibraries();

// Sends a payload object of string members made from key/value pairs; a null
// key ends the list, a null value is sent as the empty text and ends it too.
// Without pairs the payload is empty.
ZEL_API int32_t SendStringMessage(LibraryMessageSender* sender, const char* command, JsonDocument& reply,
                                  std::initializer_list<const char*> pairs);
// The same through Send: no loading, no "_sdk_api_version".
ZEL_API int32_t SendStringMessage(MessageSender* sender, const char* command, JsonDocument& reply,
                                  std::initializer_list<const char*> pairs);

// 1, 8 and 12.
ZEL_API bool IsDisabledStatus(int32_t code);

// The publisher whose signature a library must carry and the trust store
// its certificate must chain to (a PEM file, a hashed certificate folder, or
// empty for OpenSSL's default places). Read on every check.
ZEL_API void SetTrustSettings(const std::u16string& expectedPublisherName, const std::string& trustStore);
ZEL_API std::u16string ExpectedPublisherName();

// What HRESULT_FROM_WIN32(ERROR_NOT_FOUND) is: the answer for a file whose
// signature does not verify.
inline constexpr int32_t kSignatureNotVerified = static_cast<int32_t>(0x80070490u);

// 1 when the file's signature verifies and every signer is the expected
// publisher; 0 when a signer differs or has no name; kSignatureNotVerified
// when the signature (the file beside it with ".sig" appended) does not
// verify or either file cannot be trusted.
ZEL_API int32_t VerifyPublisher(const std::u16string& path);
ZEL_API bool IsTrusted(const std::u16string& path);

// Called with the path of a library copy that passed its checks, before it
// is loaded. Meant for tests only; null removes it.
using LibraryCheckedHook = void (*)(const std::u16string& path);
ZEL_API void SetLibraryCheckedHook(LibraryCheckedHook hook);

// Reads a resource of a module: the module loaded under that name, else the
// file (relative to this library's folder); the resource named "type,name",
// each part a number or a name. Shared objects carry no resources, so every
// module here is one without the resource asked for: the answer is 0, the
// size of a missing resource, and nothing is read (the bytes stay as they
// were).
ZEL_API uint32_t ReadModuleResource(std::vector<uint8_t>& bytes, const char* module, const char* resource);

// "Error code: 2 (0x2) - No such file or directory"; all bits set stands for
// the calling thread's last error (errno).
ZEL_API std::string ErrorText(uint32_t code);

}  // namespace Halvorne::WyxDesktopSDK
