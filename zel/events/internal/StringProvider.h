// The string table of MessageProvider: the numbered texts of an XML
// string-resource file, read once when the provider is made.
//
// The file names a locale and holds the texts under decimal ids; the root
// element may have any name:
//
//   <strings>
//     <locale>C.UTF-8</locale>
//     <resources>
//       <resource ID="1008">Error: %1%</resource>
//     </resources>
//   </strings>
//
//   StringProvider strings(u"/opt/app/strings.xml");
//   strings.GetString(1008);   // u"Error: %1%"
//   strings.GetString(7);      // u"": no such resource
//
// Only the first "resources" element is read, and a "locale" element only
// before it; the last "resource" with a given id wins. An ID that is not a
// plain decimal number of at most 32 bits (sign, blanks and overflow
// included) stores its text under id 0. A file that is missing, unreadable or
// not well-formed XML leaves the provider empty; construction never throws.
//
// The file is outside input. Anything but a regular file (a FIFO, a device,
// a socket, a folder; a link is followed) and a file larger than 16 MiB are
// refused before a byte is read, and leave the provider empty. It is parsed
// without fetching or reading anything else: no external DTD, no external
// entity, no schema; a document type that expands entities too often is
// rejected as malformed. A file is
// also refused, leaving the provider empty, when the document it expands to
// holds more than 64 UTF-16 units for each byte of the file or more than
// 8 Mi units (16 MiB) in all, or nests its elements more than 1000 deep;
// both are measured in one streaming pass before the file is parsed for its
// table.
//
// Internal to the library: MessageProvider makes it and hands it out only as
// IStringProvider. It is never changed after construction, so several
// threads may read one at once.
#pragma once

#include <cstdint>
#include <map>

#include "zel/events/IStringProvider.h"

namespace Zel {

class StringProvider : public IStringProvider {
public:
    explicit StringProvider(const UTF16String& path);
    ~StringProvider() override;

    StringProvider(const StringProvider&) = delete;
    StringProvider& operator=(const StringProvider&) = delete;

    UTF8String GetLocale() const override;
    UTF16String GetString(unsigned int id) const override;

private:
    void Load();

    UTF16String m_path;
    UTF8String m_locale;
    std::map<uint32_t, UTF16String> m_table;
};

}  // namespace Zel
