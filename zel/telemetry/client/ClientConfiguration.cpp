#include "zel/telemetry/client/ClientConfiguration.h"

#include "zel/telemetry/client/ClientFiles.h"
#include "zel/telemetry/client/ClientPaths.h"
#include "zel/telemetry/client/ClientSystem.h"
#include "zel/telemetry/client/JsonDocument.h"
#include "zel/telemetry/client/LibraryLocation.h"
#include "zel/telemetry/client/MessageSender.h"

namespace Halvorne::WyxDesktopSDK {

namespace {

// The installed copy needs replacing: the shipped one differs from it.
bool Differs(const std::u16string& source, const std::u16string& installed)
{
    std::string shipped;
    std::string current;
    ReadTextFile(source, shipped, -1);
    if (FileExists(installed)) {
        ReadTextFile(installed, current, -1);
    }
    return shipped != current;
}

void TellServiceToReload()
{
    const std::u16string path = InternalMessagePath();
    if (path.empty()) {
        return;
    }
    JsonDocument message;
    message.Member("_command") = MakeJsonString("InternalMessage");
    message.Member("_msg") = MakeJsonString("ReloadConfig");
    message.Member("_pid") = MakeJsonNumber(static_cast<double>(ProcessId()));
    message.Member("reset") = MakeJsonBool(true);
    const std::string text = ToJsonText(message);
    WriteFileSafely(path, text.data(), static_cast<int64_t>(text.size()), 0, u".saving", nullptr);
}

}  // namespace

std::u16string InternalMessagePath()
{
    const std::u16string roaming = FolderPath(1, false);
    if (roaming.empty()) {
        return {};
    }
    return CombinePath(CombinePath(CombinePath(CombinePath(roaming, u"Halvorne"), u"WYXSDK"), u"JSON"),
                       u"InternalMessage.json.user");
}

void ReloadConfig()
{
    // The search of a sender that reads no "slp.json" of its own and has
    // no default folder: the product's library folder, this library's
    // folder, the executable's folder.
    const LibrarySearch search{std::u16string(), kConfigurationFileName, std::u16string()};
    const std::u16string source = FindLibraryFolder(search, true);
    const std::u16string dataFolder = DataFolder();
    if (dataFolder.empty()) {
        return;
    }
    const std::u16string installed = CombinePath(dataFolder, kConfigurationFileName);

    // The libraries act on what the configuration says, so it is taken only
    // from a copy vouched for as a library copy is: its own bytes and a
    // detached signature beside it, both only their owner can have written,
    // signed by the expected publisher. Any other copy counts as absent.
    if (IsTrusted(source)) {
        if (!Differs(source, installed)) {
            return;
        }
        EnsureFolder(dataFolder);
        CopyPath(source, dataFolder, true);   // a failed copy is still announced
    } else if (FileExists(installed)) {
        DeletePath(installed, false);
    } else {
        return;
    }
    TellServiceToReload();
}

}  // namespace Halvorne::WyxDesktopSDK
