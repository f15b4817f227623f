// Feeds arbitrary text to the three Time parsers. Each must answer true or
// false without throwing; a text that parses must print and read back as the
// same instant.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzCheck.h"
#include "zel/core/Time.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Zel::UTF8String text(reinterpret_cast<const char*>(data), size);
    using Parser = bool (*)(const Zel::UTF8String&, Zel::Time&);
    for (Parser parse : {&Zel::Time::FromString, &Zel::Time::FromISOString, &Zel::Time::FromISOExtendedString}) {
        Zel::Time time;
        if (!parse(text, time))
            continue;
        Zel::Time again;
        fuzz::Check(Zel::Time::FromISOExtendedString(time.ToISOExtendedString(), again) && again == time);
        fuzz::Check(Zel::Time::FromString(time.ToString(), again) && again == time);
    }
    return 0;
}
