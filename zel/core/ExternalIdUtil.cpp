/*
 * Joins the ids of an occurrence path into one bracketed, quoted list, or reports an empty path
 * through the event manager and fails.
 */
#include "zel/core/ExternalIdUtil.h"

#include <string>

#include "zel/events/EventManager.h"
#include "zel/events/GeneralWarningEvent.h"

namespace Zel {

bool ExternalIdUtil::ConvertPathToExternalId(const IdSet& path, const EventManager* events,
                                             ComponentRoleEnum role, UTF8String& externalId)
{
    const size_t count = path.Size();
    if (count == 0) {
        if (events != nullptr) {
            const GeneralWarningEvent warning(
                role, UTF16String(UTF8String(
                          "ExternalIdUtil::ConvertPathToExternalId(): input occurrence path is empty!")));
            // The warning is a local object, so a receiver must not keep its address after
            // FireEvent returns.
            events->FireEvent(&warning);
        }
        return false;
    }

    // Two brackets, two quotes per id and a comma between ids.
    size_t length = 2 + 3 * count - 1;
    // For a, b and c this adds 3 to the 10 bytes of punctuation, 13 in all.
    for (size_t i = 0; i < count; ++i) {
        length += path[i].Length();
    }
    std::string text;
    text.reserve(length);
    text += '[';
    for (size_t i = 0; i < count; ++i) {
        if (i != 0) {
            text += ',';
        }
        text += '"';
        // Passing the length keeps zero bytes inside an id.
        text.append(path[i].Value(), path[i].Length());
        text += '"';
    }
    text += ']';
    externalId = UTF8String(text.data(), text.size());
    return true;
}

}  // namespace Zel
