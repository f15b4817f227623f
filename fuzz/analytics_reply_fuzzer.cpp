// Fuzzes what the analytics client takes from a library and from its files.
//
// First byte even: the rest is a library's reply. Send answers the reply's
// "_returnCode" (truncated and held to the 32-bit range) or 2, releases the
// reply exactly once, and leaves a reply document that is the parsed text.
// First byte odd: the rest is a detached signature file of a fixed library
// image; with no trust store it never verifies and names no signer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "zel/platform/CodeSignature.h"
#include "zel/telemetry/client/MessageSender.h"

namespace {

using fuzz::Check;
using namespace Halvorne::WyxDesktopSDK;

std::string g_reply;
int g_released = 0;

const char* Answer(const char*, const char*)
{
    return g_reply.c_str();
}

void Release(const char* reply)
{
    Check(reply == g_reply.c_str());
    ++g_released;
}

void FuzzReply(const std::string& text)
{
    // The library's text ends at its first zero byte.
    g_reply = std::string(text.c_str());
    g_released = 0;
    MessageSender sender(&Answer, &Release);
    JsonDocument reply;
    const int32_t result = sender.Send("Fuzz", JsonDocument(), reply);
    Check(g_released == 1);
    JsonDocument parsed;
    ParseJson(parsed, JsonText(g_reply));
    Check(reply.Compare(parsed) == 0);
    const JsonDocument& read = reply;
    Check(read.HasMember(kReturnCodeMember) ? result == read.Member(kReturnCodeMember).AsInt()
                                            : result == kResultNoReturnCode);
}

void FuzzSignature(const std::string& signature)
{
    std::vector<std::string> signers{"stale"};
    Check(!Zel::platform::VerifyDetachedSignature("library image", signature, "/nonexistent/trust.pem", signers));
    Check(signers.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 1) == 0) {
        FuzzReply(rest);
    } else {
        FuzzSignature(rest);
    }
    return 0;
}
