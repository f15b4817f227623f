// Writing the settings journal of a translation: the settings with a header
// that says who wrote them, as JSON journal text in a file the caller names.
//
//   ModelingServiceSettingsJournalHeader header("SourceReader", "TargetWriter");
//   UTF16String path(UTF8String("/data/run/translation.journal"));
//   if (JournalUtil::JournalFileFromModelingServiceSettings(header, &settings, path) == kIsValueSpecified_No)
//       ...   // nothing was written
//
// EditableModelingServiceSettings::ParseSerializedJournalString reads the
// text back; the library never reads a journal file itself.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ModelingServiceSettings;
class ModelingServiceSettingsJournalHeader;

class ZEL_API JournalUtil {
public:
    // Writes the journal of settings to path (its UTF-8 form) and answers
    // kIsValueSpecified_Yes once the whole text is in the file. The text is
    // written beside the file under a new name and renamed over it, so a
    // failed write leaves an older journal as it was. No folder is made.
    // A journal replaces only a regular file that the caller may write, and
    // keeps its owner, group and permission bits (set-uid, set-gid and
    // sticky aside); a link is replaced by the journal, its target left
    // alone; a new journal gets 0666 under the umask. A folder, device, FIFO
    // or socket at the path, a file the caller may not write or whose owner
    // it may not give the journal, null settings, an empty path, a text that
    // cannot be printed, a file that cannot be created, written or closed
    // answer kIsValueSpecified_No and leave what stands at the path as it was.
    // NumericConverterException from the conversion (a threshold above 32
    // bits) passes to the caller before anything is created.
    static IsValueSpecifiedEnum JournalFileFromModelingServiceSettings(
        const ModelingServiceSettingsJournalHeader& header, const ModelingServiceSettings* settings, UTF16String& path);
};

}  // namespace Zel
