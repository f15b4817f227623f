// The commands of the analytics libraries, one function each: each builds
// its JSON payload, sends it under the command's name to the core, UI or
// analytics-service library (MessageSender.h), reads what it needs of the
// reply and answers a result code: 0 for success, the library's own
// "_returnCode", or the client's 2, 3, 8 or a load status.
//
//   JsonText session;
//   if (Initialize(productFacet, session) == 0) {
//       TrackEvent(session, event, nullptr);
//       UnInitialize(session);
//   }
//
// A session id (or other text) holder may be empty; it is then sent as the
// empty text, and the members after it are sent all the same. A
// caller's document is changed only where a command says so, and must not
// be used by another thread during the call. Commands keep no state, take
// no lock of their own and may be called from several threads at once.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/telemetry/client/Facet.h"
#include "zel/telemetry/client/JsonDocument.h"

namespace Halvorne::WyxDesktopSDK {

// On success the session id becomes the reply's "session_id" (emptied when
// the reply has none); otherwise it is left alone.
ZEL_API int32_t Initialize(const Facet::Base& facet, JsonText& sessionId);
ZEL_API int32_t UnInitialize(const JsonText& sessionId);
// 3, sending nothing, when the facet's JSON form is empty; a filled extra
// document goes along as "_moreData".
ZEL_API int32_t TrackEvent(const JsonText& sessionId, const Facet::Core& facet, const JsonDocument* extra);
// Type 0 is the machine's heartbeat, 1 the user's; any other answers 3.
ZEL_API int32_t HeartBeat(const JsonText& sessionId, int32_t type);
ZEL_API int32_t OnCrash(const JsonText& sessionId, uint32_t crashCount, int64_t uptime, int64_t calendarUptime,
                        const JsonText& userGuid);
// 0 without sending or loading while neither the core nor the UI library is
// loaded. The document gains "_sdk_api_version" when it is an object.
ZEL_API int32_t FlushEvent(JsonDocument* document);
ZEL_API int32_t IsCollectionEnabled(const JsonText& sessionId, const JsonText& key, const JsonText& value,
                                    const JsonDocument* extra);
// A document without a root is sent as true; afterwards it holds the reply's
// "preferences".
ZEL_API int32_t IsOptedIn(JsonDocument* document);
ZEL_API int32_t SetOptedIn(const JsonDocument& document);
// Whether the core library answers 1, 8 or 12 (a library that cannot be
// loaded reads as disabled).
ZEL_API bool IsWYXDisabled();
ZEL_API int32_t DisableWYX();
ZEL_API bool SetHostProduct(const JsonText& sessionId);
ZEL_API int32_t SetInstallerMode();
ZEL_API int32_t SetGroupInformation(const JsonText& sessionId, const Facet::Base& facet);
ZEL_API int32_t SetUserInformation(const Facet::Base& facet);
ZEL_API int32_t SetTestingFlags(const JsonText& productId, const JsonDocument& document);
// Addresses go as pointer texts: 16 upper-case hexadecimal digits.
ZEL_API int32_t SetTestingCallback(const JsonText& productId, const void* callback, const void* userData);
// The out text becomes the reply's member, whatever the result; emptied when
// the reply has none.
ZEL_API int32_t GetDeviceID(JsonText& deviceId);
ZEL_API int32_t GetKVTDeviceID(JsonText& deviceId);
// Sends the address of the data, which the library reads in this process.
ZEL_API int32_t GetSHA256Hash(const void* data, uint64_t size, JsonText& hash);
// Without a module and for types 0 to 4, the client's own version 5.3.4.0,
// answered without sending: 0 packed (16 bits a part, major highest), 1 to 4
// one part each. Otherwise the library's "version".
ZEL_API uint64_t GetVersion(int32_t type, const char* module, bool fromWyxFolder);
ZEL_API int32_t IsDADialogShown();
ZEL_API int32_t SetDADialogShown(bool shown, const JsonDocument& preferences);
ZEL_API int32_t IsDialogStringsAvailable(const JsonText& locale);
// The document receives the library's whole reply.
ZEL_API int32_t GetDADialogStrings(const JsonText& locale, JsonDocument& document);
ZEL_API int32_t DisplayDADialog(const JsonText& locale, bool activeNotification, uint64_t mainWindow);
ZEL_API int32_t DisplayWebDialog(const JsonDocument& document, uint64_t parentWindow);
// Also tells the core library, once the analytics service accepted it.
ZEL_API int32_t EnableLantern(const JsonText& sessionId, bool enable, const JsonDocument* extra);
ZEL_API int32_t QueryLanternService(const JsonText& sessionId, const JsonDocument* document, JsonDocument& reply);
ZEL_API int32_t RegisterLanternCallback(const JsonText& sessionId, const void* callback, const void* callerData);
// "Module.Command" to the module's library ("WyxSDKCore", "WyxSDKUI",
// "LanternCore"); a name without a point goes to the core library, any
// other module answers 2. The payload is replaced by the reply.
ZEL_API int32_t SendModuleMessage(const char* qualifiedName, JsonDocument& payload);

}  // namespace Halvorne::WyxDesktopSDK
