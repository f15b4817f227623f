// Fuzzes the string-resource file and the rendering of its texts: the input
// is written to a file, read by a MessageProvider, and a few messages are
// rendered from it. Format errors and unknown locale names are the answers
// the provider documents; anything else escaping, a crash, a hang or an
// unbounded allocation is a finding.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <boost/format/exceptions.hpp>

#include "FuzzCheck.h"
#include "zel/events/Events.h"
#include "zel/events/Exceptions.h"
#include "zel/events/MessageProvider.h"

namespace {

template <class Object>
void Render(const Object& object, Zel::IMessageProvider& provider)
{
    try {
        object.Message(&provider);
    } catch (const boost::io::format_error&) {
    } catch (const std::runtime_error&) {   // "bad locale name"
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& path = fuzz::InputFile(data, size);
    Zel::MessageProvider provider{Zel::UTF16String(Zel::UTF8String(path.c_str()))};

    Render(Zel::GeneralException("wall 7"), provider);
    Render(Zel::CircularReferenceException("a", "b"), provider);
    Zel::FileException file;
    file.SetErrorCode(Zel::FileException::kFileError_FileNotFound);
    file.SetFileName(u"f.x");
    Render(file, provider);
    Zel::KirmException kernel;
    kernel.SetKirmErrorNumber(-31);
    Render(kernel, provider);
    Render(Zel::TranslationProgressEvent(40, "faces"), provider);

    Zel::StitchEvent stitched;
    stitched.SetObjectId("s");
    stitched.SetStitchResult(Zel::StitchEvent::kStitchResult_Warning);
    Render(stitched, provider);

    Zel::KirmConversionEvent converted;
    converted.SetObjectId("k");
    Zel::GeomProcessMessageSet messages;
    messages.Add(Zel::GeomProcessMessage(Zel::GeomProcessMessage::kSeverity_Error,
                                         Zel::GeomProcessMessage::kMessageType_General, "d"));
    converted.SetKirmErrorList(messages);
    Render(converted, provider);
    return 0;
}
