// Fuzzes reading settings journals and settings text with arbitrary bytes: a
// text that is refused leaves the settings as they were, and settings read
// from any text print to settings text that reads back to the same settings.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzCheck.h"
#include "zel/events/GeneralException.h"
#include "zel/settings/ModelingServiceSettings.h"

namespace {

using fuzz::Check;
using fuzz::SameBytes;
using Zel::EditableModelingServiceSettings;
using Zel::UTF8String;

// Settings built from a message print to text that builds them again.
void CheckStable(EditableModelingServiceSettings& settings)
{
    const UTF8String text = settings.ToSerializedString();
    Check(!text.IsEmpty());
    EditableModelingServiceSettings again(text);
    Check(SameBytes(again.ToSerializedString(), text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const UTF8String text(reinterpret_cast<const char*>(data), size);

    EditableModelingServiceSettings journal;
    journal.SetWantStitch(true);
    const UTF8String before = journal.ToSerializedString();
    try {
        if (journal.ParseSerializedJournalString(text) == Zel::kIsValueSpecified_Yes) {
            CheckStable(journal);
        } else {
            Check(SameBytes(journal.ToSerializedString(), before));
        }
    } catch (const Zel::GeneralException&) {
        // A snapshot version the library does not know yet.
        Check(SameBytes(journal.ToSerializedString(), before));
    }

    try {
        EditableModelingServiceSettings settings(text);
        CheckStable(settings);
    } catch (const Zel::GeneralException&) {
    }
    return 0;
}
