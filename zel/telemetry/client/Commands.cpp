/*
 * Turns typed calls into named messages for the core, UI and lantern libraries, each reached
 * through its own sender. Plain text arguments travel as a list of name and value pointers, while
 * facets, numbers and nested documents travel as a JSON payload. The sender's status is usually
 * returned unchanged, and reply members are copied into the caller's output arguments. No session
 * is remembered here: the caller keeps the id that Initialize delivers and passes it to the
 * commands that take one. Members added to a caller's const document go into a copy.
 */
#include "zel/telemetry/client/Commands.h"

#include <cinttypes>
#include <cstdio>
#include <string>
#include <utility>

#include "zel/telemetry/client/ClientSystem.h"
#include "zel/telemetry/client/MessageSender.h"

namespace Halvorne::WyxDesktopSDK {
namespace {

// The pair-list form of a text. An empty holder is sent as the empty text
// and must not end the list: the members after it still go.
const char* Pair(const JsonText& text)
{
    return text.Utf8().c_str();
}

JsonDocument String(const JsonText& text)
{
    return MakeJsonString(text.Utf8().c_str());
}

// A document that reads as false counts as empty too, which lets SetOptedIn use this test as a
// plain yes or no.
bool IsEmptyDocument(const JsonDocument& document)
{
    return document.IsEmpty() || !document.AsBool();
}

bool IsFilled(const JsonDocument& document)
{
    return document.Size() > 0;
}

std::string PointerText(const void* address)
{
    // Addresses travel as 16 upper-case hexadecimal digits, zero-padded and without a prefix:
    // 0x7F00 becomes "0000000000007F00" and null becomes sixteen zeros. The buffer has room for
    // these and the terminator.
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIXPTR, reinterpret_cast<uintptr_t>(address));
    return text;
}

JsonDocument FacetForm(const Facet::Base& facet)
{
    // The facet is const and is written into a fresh document, so commands can add their own
    // members to the result without changing it.
    JsonDocument payload;
    facet.Serialize(payload, JsonDocument());
    return payload;
}

int32_t SendCore(const char* command, JsonDocument& payload)
{
    // The reply is dropped, so this suits commands whose status is the whole answer. The payload
    // goes on by reference, not as a copy.
    JsonDocument reply;
    return CoreSender()->SendToLibrary(command, payload, reply);
}

int32_t SendCoreStrings(const char* command, std::initializer_list<const char*> pairs)
{
    // The list holds bare pointers; the strings behind them must stay alive until this call
    // returns.
    JsonDocument reply;
    return SendStringMessage(CoreSender(), command, reply, pairs);
}

// The reply member's text, or an empty holder when it holds no value.
void ReadText(const JsonDocument& reply, const char* member, JsonText& out)
{
    const JsonDocument& value = reply.Member(member);
    out = value.IsEmpty() ? JsonText() : value.Text();
}

int32_t GetDeviceIdCommand(const char* command, JsonText& deviceId)
{
    JsonDocument reply;
    const int32_t result = SendStringMessage(CoreSender(), command, reply, {});
    // The output is overwritten whatever the status, so a reply without an id clears the caller's
    // earlier value.
    ReadText(reply, "deviceID", deviceId);
    return result;
}

// A reply number to 64 bits, by truncation; 0 for what no 64-bit integer
// holds.
uint64_t TruncatedVersion(double number)
{
    constexpr double kTwo64 = 18446744073709551616.0;
    constexpr double kTwo63 = 9223372036854775808.0;
    // The range is checked before the cast because converting an out-of-range floating value to an
    // integer is undefined. NaN fails both tests and gives 0. A negative number goes through the
    // signed type and wraps: -1.0 becomes 0xFFFFFFFFFFFFFFFF.
    if (number >= 0.0 && number < kTwo64) {
        return static_cast<uint64_t>(number);
    }
    if (number < 0.0 && number > -kTwo63) {
        return static_cast<uint64_t>(static_cast<int64_t>(number));
    }
    return 0;
}

}  // namespace

int32_t Initialize(const Facet::Base& facet, JsonText& sessionId)
{
    JsonDocument payload = FacetForm(facet);
    JsonDocument reply;
    const int32_t result = CoreSender()->SendToLibrary("Initialize", payload, reply);
    // On failure the caller's session id keeps its former value, unlike the device id commands,
    // which overwrite theirs.
    if (result == 0) {
        ReadText(std::as_const(reply), "session_id", sessionId);
    }
    return result;
}

int32_t UnInitialize(const JsonText& sessionId)
{
    return SendCoreStrings("UnInitialize", {"session_id", Pair(sessionId)});
}

int32_t TrackEvent(const JsonText& sessionId, const Facet::Core& facet, const JsonDocument* extra)
{
    JsonDocument payload = FacetForm(facet);
    // This test has to come before session_id is added, since afterwards the payload would no
    // longer be empty and a facet with nothing to report would be sent.
    if (IsEmptyDocument(payload)) {
        return kResultNothingToSend;
    }
    payload.Member("session_id") = String(sessionId);
    if (extra != nullptr && IsFilled(*extra)) {
        // The assignment replaces the whole member, including anything the facet may have written
        // under that name.
        payload.Member("_moreData") = *extra;
    }
    return SendCore("TrackEvent", payload);
}

int32_t HeartBeat(const JsonText& sessionId, int32_t type)
{
    // Only 0 and 1 have a text form; any other type is refused before a message is built.
    if (type != 0 && type != 1) {
        return kResultNothingToSend;
    }
    return SendCoreStrings("HeartBeat", {"session_id", Pair(sessionId), "_type", type == 0 ? "machine" : "user"});
}

int32_t OnCrash(const JsonText& sessionId, uint32_t crashCount, int64_t uptime, int64_t calendarUptime,
                const JsonText& userGuid)
{
    // Pair lists carry text alone, so the numbers are formatted first. These locals own the
    // characters that the list points to.
    const std::string count = std::to_string(crashCount);
    const std::string up = std::to_string(uptime);
    const std::string calendar = std::to_string(calendarUptime);
    return SendCoreStrings("OnCrash", {"session_id", Pair(sessionId), "_crashCount", count.c_str(), "_uptime",
                                       up.c_str(), "_calUptime", calendar.c_str(), "_userGUID",
                                       Pair(userGuid)});
}

int32_t FlushEvent(JsonDocument* document)
{
    // With neither library loaded the flush reports success without sending. If just the UI
    // library is loaded, the message still goes through the core sender.
    if (!CoreSender()->IsLoaded() && !UISender()->IsLoaded()) {
        return 0;
    }
    JsonDocument none;
    return SendCore("FlushEvent", document != nullptr ? *document : none);
}

int32_t IsCollectionEnabled(const JsonText& sessionId, const JsonText& key, const JsonText& value,
                            const JsonDocument* extra)
{
    JsonDocument payload;
    // The extra document goes in first because its assignment replaces all of _moreData. The key
    // is then added to it, and its value wins over an equal key in the extra document.
    if (extra != nullptr && IsFilled(*extra)) {
        payload.Member("_moreData") = *extra;
    }
    payload.Member("session_id") = String(sessionId);
    payload.Member("_moreData").Member(key.Utf8()) = String(value);
    return SendCore("IsCollectionEnabled", payload);
}

int32_t IsOptedIn(JsonDocument* document)
{
    // The document is both request and answer: an empty one is sent as true, and a filled or false
    // one goes as given.
    if (document != nullptr && document->IsEmpty()) {
        *document = MakeJsonBool(true);
    }
    JsonDocument none;
    JsonDocument reply;
    const int32_t result = CoreSender()->SendToLibrary("IsOptedIn", document != nullptr ? *document : none, reply);
    // The request is overwritten even when the status reports failure, so callers that still need
    // it must keep a copy.
    if (document != nullptr) {
        *document = std::as_const(reply).Member("preferences");
    }
    return result;
}

int32_t SetOptedIn(const JsonDocument& document)
{
    JsonDocument payload;
    // A document with members is sent as it stands. Otherwise its truth value becomes the single
    // OptIN member, so an empty document opts out.
    if (IsFilled(document)) {
        payload = document;
    } else {
        payload.Member("OptIN") = MakeJsonBool(!IsEmptyDocument(document));
    }
    return SendCore("SetOptedIn", payload);
}

bool IsWYXDisabled()
{
    return IsDisabledStatus(SendCoreStrings("IsWYXDisabled", {}));
}

int32_t DisableWYX()
{
    return SendCoreStrings("DisableWYX", {});
}

bool SetHostProduct(const JsonText& sessionId)
{
    // The status is narrowed to a bool here; callers cannot tell one failure from another.
    return SendCoreStrings("SetHostProduct", {"session_id", Pair(sessionId)}) == 0;
}

int32_t SetInstallerMode()
{
    return SendCoreStrings("SetInstallerMode", {});
}

int32_t SetGroupInformation(const JsonText& sessionId, const Facet::Base& facet)
{
    JsonDocument payload = FacetForm(facet);
    // Written after the facet so that the caller's session id replaces a member of the same name.
    // Unlike in TrackEvent, an empty facet is still sent.
    payload.Member("session_id") = String(sessionId);
    return SendCore("SetGroupInformation", payload);
}

int32_t SetUserInformation(const Facet::Base& facet)
{
    JsonDocument payload = FacetForm(facet);
    return SendCore("SetUserInformation", payload);
}

int32_t SetTestingFlags(const JsonText& productId, const JsonDocument& document)
{
    JsonDocument payload;
    if (!document.IsEmpty()) {
        payload = document;
    }
    // Set after the copy, so the argument wins over a product_id inside the document.
    payload.Member("product_id") = String(productId);
    return SendCore("SetTestingFlags", payload);
}

int32_t SetTestingCallback(const JsonText& productId, const void* callback, const void* userData)
{
    const std::string callbackText = PointerText(callback);
    const std::string userDataText = PointerText(userData);
    return SendCoreStrings("SetTestingCallback", {"product_id", Pair(productId), "callback", callbackText.c_str(),
                                                  "pUserData", userDataText.c_str()});
}

int32_t GetDeviceID(JsonText& deviceId)
{
    return GetDeviceIdCommand("GetDeviceID", deviceId);
}

int32_t GetKVTDeviceID(JsonText& deviceId)
{
    return GetDeviceIdCommand("GetKVTDeviceID", deviceId);
}

int32_t GetSHA256Hash(const void* data, uint64_t size, JsonText& hash)
{
    JsonDocument payload;
    // The message carries the address of the bytes, not the bytes, so the buffer must stay valid
    // during the call. The size passes through a double, which is exact for every integer up to
    // 2^53.
    payload.Member("size") = MakeJsonNumber(static_cast<double>(size));
    payload.Member("data") = MakeJsonString(PointerText(data).c_str());
    JsonDocument reply;
    const int32_t result = CoreSender()->SendToLibrary("GetSHA256Hash", payload, reply);
    ReadText(std::as_const(reply), "sha256", hash);
    return result;
}

uint64_t GetVersion(int32_t type, const char* module, bool fromWyxFolder)
{
    // Without a module name, types 0 to 4 are answered from the constants and no library is asked:
    // type 0 gives the packed version, types 1 to 4 give 5, 3, 4 and 0. Other types go to the
    // library even without a module.
    if ((module == nullptr || *module == '\0') && type >= 0 && type <= 4) {
        constexpr uint16_t kParts[] = {5, 3, 4, 0};
        return type == 0 ? MakeVersion(kParts[0], kParts[1], kParts[2], kParts[3]) : kParts[type - 1];
    }
    JsonDocument payload;
    payload.Member("type") = MakeJsonNumber(type);
    payload.Member("module") = MakeJsonString(module != nullptr ? module : "");
    payload.Member("bFromWYXSDKFolder") = MakeJsonBool(fromWyxFolder);
    JsonDocument reply;
    CoreSender()->SendToLibrary("GetVersion", payload, reply);
    // The send status is not examined; the number in the reply decides the result. As a double it
    // holds a packed version exactly while the major part is below 32; from there on, low revision
    // bits can be rounded away.
    return TruncatedVersion(std::as_const(reply).Member("version").AsDouble());
}

int32_t IsDADialogShown()
{
    return SendCoreStrings("IsDADialogShown", {});
}

int32_t SetDADialogShown(bool shown, const JsonDocument& preferences)
{
    JsonDocument payload;
    payload.Member("DialogShown") = MakeJsonBool(shown);
    // An empty document leaves the member out of the message altogether instead of sending an
    // empty value.
    if (!preferences.IsEmpty()) {
        payload.Member("preferences") = preferences;
    }
    return SendCore("SetDADialogShown", payload);
}

int32_t IsDialogStringsAvailable(const JsonText& locale)
{
    return SendCoreStrings("IsDialogStringsAvailable", {"locale", Pair(locale)});
}

int32_t GetDADialogStrings(const JsonText& locale, JsonDocument& document)
{
    // The caller's document receives the whole reply, not one selected member.
    return SendStringMessage(CoreSender(), "GetDADialogStrings", document, {"locale", Pair(locale)});
}

int32_t DisplayDADialog(const JsonText& locale, bool activeNotification, uint64_t mainWindow)
{
    JsonDocument payload;
    payload.Member("locale") = String(locale);
    payload.Member("isActiveNotification") = MakeJsonBool(activeNotification);
    payload.Member("mainWindow") = MakeJsonNumber(static_cast<double>(mainWindow));
    JsonDocument reply;
    return UISender()->SendToLibrary("DisplayDADialog", payload, reply);
}

int32_t DisplayWebDialog(const JsonDocument& document, uint64_t parentWindow)
{
    // The copy keeps the caller's document unchanged; parentWindow then replaces a member of that
    // name.
    JsonDocument payload = document;
    payload.Member("parentWindow") = MakeJsonNumber(static_cast<double>(parentWindow));
    JsonDocument reply;
    return UISender()->SendToLibrary("DisplayWebDialog", payload, reply);
}

int32_t EnableLantern(const JsonText& sessionId, bool enable, const JsonDocument* extra)
{
    JsonDocument payload;
    payload.Member("session_id") = String(sessionId);
    payload.Member("enable") = MakeJsonBool(enable);
    if (extra != nullptr && IsFilled(*extra)) {
        payload.Member("_moreData") = *extra;
    }
    JsonDocument reply;
    const int32_t result = LanternSender()->SendToLibrary("EnableLantern", payload, reply);
    // Once the lantern library has accepted the change, the core library is told with the same
    // payload. The status of that second message is ignored, so the result speaks for the lantern
    // library alone.
    if (result == 0) {
        SendModuleMessage("WyxSDKCore.InternalMessageEnableLantern", payload);
    }
    return result;
}

int32_t QueryLanternService(const JsonText& sessionId, const JsonDocument* document, JsonDocument& reply)
{
    JsonDocument payload;
    if (document != nullptr && !document->IsEmpty()) {
        payload = *document;
    }
    // The argument is written last and wins over a session_id in the caller's document.
    payload.Member("session_id") = String(sessionId);
    return LanternSender()->SendToLibrary("QueryLanternService", payload, reply);
}

int32_t RegisterLanternCallback(const JsonText& sessionId, const void* callback, const void* callerData)
{
    const std::string callbackText = PointerText(callback);
    const std::string callerDataText = PointerText(callerData);
    JsonDocument reply;
    // A null name ends the pair list, so without caller data neither that name nor its value is
    // sent. This works because the optional pair stands last.
    return SendStringMessage(LanternSender(), "RegisterLanternCallback", reply,
                             {"session_id", Pair(sessionId), "callbackFuntion", callbackText.c_str(),
                              callerData != nullptr ? "pCallerData" : nullptr, callerDataText.c_str()});
}

int32_t SendModuleMessage(const char* qualifiedName, JsonDocument& payload)
{
    const std::string name = qualifiedName != nullptr ? qualifiedName : "";
    // The first point divides module from command, so "WyxSDKUI.A.B" asks the UI library for
    // "A.B". A name without a point goes to the core library whole, and null is treated as an
    // empty name.
    const size_t point = name.find('.');
    const std::string module = point == std::string::npos ? std::string("WyxSDKCore") : name.substr(0, point);
    const std::string command = point == std::string::npos ? name : name.substr(point + 1);
    LibraryMessageSender* sender = nullptr;
    if (module == "WyxSDKCore") {
        sender = CoreSender();
    } else if (module == "WyxSDKUI") {
        sender = UISender();
    } else if (module == "LanternCore") {
        sender = LanternSender();
    } else {
        // Module names are matched exactly, including letter case; an unknown one returns before
        // anything is sent and leaves the payload untouched.
        return kResultNoReturnCode;
    }
    // One document serves as request and reply, so callers must not count on their payload
    // surviving the call.
    return sender->SendToLibrary(command.c_str(), payload, payload);
}

}  // namespace Halvorne::WyxDesktopSDK
