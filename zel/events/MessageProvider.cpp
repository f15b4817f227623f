/*
 * Turns exceptions and events into display texts. A typical Message overload picks a resource id,
 * packs the object's fields into arguments in placeholder order, and passes both to
 * Record::Render, which looks up the format text and has FormatMessageText fill it in the file's
 * locale. Words such as a severity or a location are resources too, so they are looked up first
 * and inserted as arguments. The Record is filled by the constructor and only read afterwards.
 */
#include "zel/events/MessageProvider.h"

#include <array>
#include <cwchar>
#include <ctime>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "zel/core/Time.h"
#include "zel/events/Events.h"
#include "zel/events/Exceptions.h"
#include "zel/events/internal/MessageFormat.h"
#include "zel/events/internal/StringProvider.h"

namespace Zel {

namespace {

using internal::MessageArgument;
using Arguments = std::vector<MessageArgument>;

// Resource ids of the texts.
enum ResourceId : unsigned int {
    // These values are the keys of the texts in the resource file, so changing one selects another
    // text. The helpers below return further ids as plain numbers.
    kTranslationStart = 1000,
    kTranslationEnd = 1001,
    kTranslationProgress = 1002,
    kKirmConversion = 1003,
    kStitch = 1004,
    kKirmError = 1005,
    kCircularReference = 1006,
    kGeneralError = 1008,
    kObjectError = 1009,
    kTranslationFailed = 1010,
    kOutOfMemory = 1011,
    kFileErrorUnknown = 1022,
    kKirmMessageLine = 1159,
    // Base of a consecutive block: StitchResultResource adds the result's value to it.
    kStitchResultFirst = 1160,
};

// Goes through UTF-32 so that a character outside the basic plane, two units in UTF-16, becomes
// one wide character. This relies on a wchar_t of 32 bits.
std::wstring ToWide(const UTF16String& text)
{
    const UTF32String units(text);
    return std::wstring(units.Value(), units.Value() + units.Length());
}

UTF16String FromWide(const std::wstring& text)
{
    // wchar_t and unsigned int are distinct types, so the units are copied rather than the pointer
    // reinterpreted.
    const std::vector<unsigned int> units(text.begin(), text.end());
    return UTF16String(UTF32String(units.data(), units.size()));
}

MessageArgument Argument(const UTF16String& text)
{
    return ToWide(text);
}

MessageArgument Argument(const UTF8String& text)
{
    return ToWide(UTF16String(text));
}

// Stays a number instead of becoming text here, so the format's own flags and the locale's digit
// grouping apply when it is inserted.
MessageArgument Argument(int32_t value)
{
    return value;
}

// The time as the C library's "%c" writes it in its current locale, widened
// from that locale's multibyte text (a byte it cannot decode is taken as is).
MessageArgument Argument(const Time& time)
{
    const std::tm& fields = time.Value();
    std::array<char, 80> buffer{};
    // strftime returns 0 when the result and its terminator do not fit in the buffer; the loop
    // below then does not run and the argument is an empty text.
    const size_t size = std::strftime(buffer.data(), buffer.size(), "%c", &fields);

    std::wstring wide;
    std::mbstate_t state{};
    for (size_t pos = 0; pos < size;) {
        wchar_t unit = 0;
        const size_t used = std::mbrtowc(&unit, buffer.data() + pos, size - pos, &state);
        // mbrtowc reports an invalid or incomplete sequence as (size_t)-1 or (size_t)-2, both
        // larger than the bytes left, so one comparison catches them. A result of 0 means a null
        // character and would otherwise leave pos where it is.
        if (used == 0 || used > size - pos) {
            wide += static_cast<wchar_t>(static_cast<unsigned char>(buffer[pos]));
            // The conversion state is unspecified after a decoding error, so decoding restarts
            // from the initial state at the next byte.
            state = std::mbstate_t{};
            ++pos;
            continue;
        }
        wide += unit;
        pos += used;
    }
    return wide;
}

// Locale names are the system's ("de_DE.UTF-8", "C"). A name that glibc
// would read as a folder of locale files is outside input choosing a path,
// and is refused like a name the system does not have.
std::locale MakeLocale(const UTF8String& name)
{
    // The view takes the full length, so an embedded null is seen. std::locale reads its name only
    // up to the first null and would accept the part before it.
    const std::string_view text(name.Value(), name.Length());
    if (text.find('/') != std::string_view::npos || text.find('\0') != std::string_view::npos)
        throw std::runtime_error("bad locale name");
    try {
        return std::locale(std::string(text));
    } catch (const std::runtime_error&) {
        // Replaces the standard library's own wording, so callers get the same error text for a
        // refused name and an unknown one.
        throw std::runtime_error("bad locale name");
    }
}

// Message type to resource id: types 0 to 3 and 5 to 50; type 4 has no text.
const std::map<int32_t, unsigned int>& MessageTypeTable()
{
    // Built on the first call; initialization of a local static is thread-safe, and the map is
    // const from then on.
    static const std::map<int32_t, unsigned int> table = [] {
        std::map<int32_t, unsigned int> entries;
        for (int32_t type = GeomProcessMessage::kMessageType_First; type <= GeomProcessMessage::kMessageType_Last;
             ++type) {
            // The ids have no gap for type 4, so later types move down by one: type 0 gives 1100,
            // type 3 gives 1103, type 5 gives 1104 and type 50 gives 1149.
            if (type != GeomProcessMessage::kMessageType_Untold)
                entries.emplace(type, static_cast<unsigned int>(1099 + type + (type < 4 ? 1 : 0)));
        }
        return entries;
    }();
    return table;
}

// Any value other than error or warning gets 1012. Ids 1013 and 1014 are shared with
// MessageSeverityResource.
unsigned int EventSeverityResource(Event::EventSeverityEnum severity)
{
    switch (severity) {
    case Event::kEventSeverity_Error:
        return 1014;
    case Event::kEventSeverity_Warning:
        return 1013;
    default:
        return 1012;
    }
}

unsigned int LocationResource(TranslationFailedException::LocationEnum location)
{
    switch (location) {
    case TranslationFailedException::kLocation_Producer:
        return 1019;
    case TranslationFailedException::kLocation_Consumer:
        return 1020;
    default:
        return 1021;
    }
}

unsigned int StitchResultResource(StitchEvent::StitchResultEnum result)
{
    // A result outside the range falls back to offset 0, id 1160; a result with value 2 gives
    // 1162.
    const bool known = result >= StitchEvent::kStitchResult_Unspecified && result <= StitchEvent::kStitchResult_Error7;
    return kStitchResultFirst + (known ? static_cast<unsigned int>(result) : 0);
}

unsigned int MessageSeverityResource(GeomProcessMessage::SeverityEnum severity)
{
    // Indexed by the severity's value, so the order matters: 1 gives 1014, 5 gives 1016. Values
    // outside the table use entry 0.
    static constexpr std::array<unsigned int, 6> kResources{1015, 1014, 1013, 1017, 1018, 1016};
    const bool known = severity >= 0 && static_cast<size_t>(severity) < kResources.size();
    return kResources[known ? static_cast<size_t>(severity) : 0];
}

struct FileErrorText {
    // withFileName must match the text: if the text has a placeholder but the flag is false,
    // formatting raises too_few_args.
    unsigned int resource;
    bool withFileName;
};

FileErrorText FileErrorResource(FileException::FileErrorCodeEnum code)
{
    // The position is the error code, and the ids do not run in step with it: code 2 gives 1038,
    // code 3 gives 1024, code 17 gives 1039. Inserting an entry in the middle would shift every
    // later code.
    static constexpr std::array<FileErrorText, 18> kTexts{{
        {1022, false}, {1023, true},  {1038, true},  {1024, true},  {1025, true},  {1026, true},
        {1027, true},  {1028, true},  {1029, false}, {1030, false}, {1031, false}, {1032, false},
        {1033, true},  {1034, true},  {1035, true},  {1036, true},  {1037, true},  {1039, true},
    }};
    // Negative codes are tested before the cast, which would turn them into huge indexes.
    if (code < 0 || static_cast<size_t>(code) >= kTexts.size())
        return {kFileErrorUnknown, false};
    return kTexts[static_cast<size_t>(code)];
}

}  // namespace

// strings must be initialized before the constructor body runs, because the locale name is read
// from it.
struct MessageProvider::Record {
    explicit Record(const UTF16String& path) : strings(path)
    {
        // A bad locale name does not stop construction, so the string table remains reachable
        // through GetIStringProvider.
        try {
            locale = MakeLocale(strings.GetLocale());
        } catch (const std::runtime_error&) {
            // Reported by every text that is rendered.
        }
    }

    // The raw text, with no formatting. When it is inserted as an argument, a '%' in it is not
    // read as a directive.
    std::wstring Text(unsigned int id) const { return ToWide(strings.GetString(id)); }

    UTF16String Render(unsigned int id, const Arguments& arguments) const
    {
        // Tested before the lookup, so a bad locale name is reported even for an id that has no
        // text.
        if (!locale)
            throw std::runtime_error("bad locale name");
        const std::wstring text = Text(id);
        if (text.empty())
            return UTF16String();
        return FromWide(internal::FormatMessageText(text, *locale, arguments));
    }

    StringProvider strings;
    // The locale the file names, made once; none when the system lacks it.
    std::optional<std::locale> locale;
};

MessageProvider::MessageProvider(const UTF16String& path) : m_d(std::make_unique<Record>(path)) {}

// Defined here because unique_ptr needs the complete Record to delete it, and the header only
// declares that type.
MessageProvider::~MessageProvider() = default;

const IStringProvider* MessageProvider::GetIStringProvider() const
{
    // Points into the Record, so it is valid only while this provider lives.
    return &m_d->strings;
}

UTF16String MessageProvider::Message(const HttpException*)
{
    return UTF16String();
}

UTF16String MessageProvider::Message(const NumericConverterException*)
{
    return UTF16String();
}

UTF16String MessageProvider::Message(const SnapshotException*)
{
    return UTF16String();
}

UTF16String MessageProvider::Message(const OutOfMemoryException* exception)
{
    if (!exception)
        return UTF16String();
    // Two lookups: the location's word is fetched first, then inserted as %1% of the out-of-memory
    // text.
    return m_d->Render(kOutOfMemory, {m_d->Text(LocationResource(exception->FailedLocation()))});
}

UTF16String MessageProvider::Message(const TranslationFailedException* exception)
{
    if (!exception)
        return UTF16String();
    return m_d->Render(kTranslationFailed, {m_d->Text(LocationResource(exception->FailedLocation()))});
}

UTF16String MessageProvider::Message(const ObjectException* exception)
{
    if (!exception)
        return UTF16String();
    return m_d->Render(kObjectError, {Argument(exception->ObjectId())});
}

UTF16String MessageProvider::Message(const GeneralException* exception)
{
    if (!exception)
        return UTF16String();
    return m_d->Render(kGeneralError, {Argument(exception->ErrorStringDump())});
}

UTF16String MessageProvider::Message(const FileException* exception)
{
    if (!exception)
        return UTF16String();
    const FileErrorText text = FileErrorResource(exception->ErrorCode());
    Arguments arguments;
    if (text.withFileName)
        arguments.push_back(Argument(exception->FileName()));
    return m_d->Render(text.resource, arguments);
}

UTF16String MessageProvider::Message(const CircularReferenceException* exception)
{
    if (!exception)
        return UTF16String();
    // Filled by the call below; their order makes from %1% and to %2%.
    UTF8String from, to;
    exception->CircularReferenceObjects(from, to);
    return m_d->Render(kCircularReference, {Argument(from), Argument(to)});
}

UTF16String MessageProvider::Message(const KirmException* exception)
{
    if (!exception)
        return UTF16String();
    return m_d->Render(kKirmError, {Argument(exception->KirmErrorNumber())});
}

UTF16String MessageProvider::Message(const ExceptionEvent* event)
{
    const Exception* exception = event ? event->ExceptionObject() : nullptr;
    // There is no overload for the base Exception, so the exception is asked for its text and
    // given this provider to render it with.
    return exception ? exception->Message(this) : UTF16String();
}

UTF16String MessageProvider::Message(const StitchEvent* event)
{
    if (!event)
        return UTF16String();
    // The order fixes the placeholders: %1% object, %2% severity, %3% start, %4% end, %5% stitch
    // result. Reordering it would break the texts in the resource file.
    return m_d->Render(kStitch, {
                                    Argument(event->ObjectId()),
                                    m_d->Text(EventSeverityResource(event->EventSeverity())),
                                    Argument(event->StartTime()),
                                    Argument(event->EndTime()),
                                    m_d->Text(StitchResultResource(event->StitchResult())),
                                });
}

UTF16String MessageProvider::Message(const KirmConversionEvent* event)
{
    if (!event)
        return UTF16String();
    UTF16String text = m_d->Render(kKirmConversion, {
                                                        Argument(event->ObjectId()),
                                                        m_d->Text(EventSeverityResource(event->EventSeverity())),
                                                        Argument(event->StartTime()),
                                                        Argument(event->EndTime()),
                                                    });
    // Every line ends with a line break, the last one included.
    text += u"\n";

    const GeomProcessMessageSet& messages = event->KirmErrorList();
    const auto& types = MessageTypeTable();
    for (size_t i = 0; i < messages.Size(); ++i) {
        const GeomProcessMessage& message = messages[i];
        const auto type = types.find(message.MessageType());
        // Type 4 and types outside the table are left out. For messages of types 0, 4 and 7, two
        // lines can follow, with texts 1100 and 1106.
        if (type == types.end())
            continue;
        // A diagnostic message is listed only when its debug string is empty.
        if (message.ErrSeverity() == GeomProcessMessage::kSeverity_Diagnostic && !message.DebugString().IsEmpty())
            continue;
        text += u"  ";
        // Placeholders are %1% severity, %2% data id and %3% the type's text. An error raised here
        // leaves the function, so no partial list is returned.
        text += m_d->Render(kKirmMessageLine, {
                                                  m_d->Text(MessageSeverityResource(message.ErrSeverity())),
                                                  Argument(message.DataId()),
                                                  m_d->Text(type->second),
                                              });
        text += u"\n";
    }
    return text;
}

UTF16String MessageProvider::Message(const TranslationProgressEvent* event)
{
    if (!event)
        return UTF16String();
    // The percentage is %1% and the description %2%; a text may use just one of them.
    return m_d->Render(kTranslationProgress, {Argument(event->Percentage()), Argument(event->Description())});
}

UTF16String MessageProvider::Message(const TranslationEndEvent* event)
{
    if (!event)
        return UTF16String();
    return m_d->Render(kTranslationEnd, {Argument(event->TimeStamp())});
}

UTF16String MessageProvider::Message(const TranslationStartEvent* event)
{
    if (!event)
        return UTF16String();
    return m_d->Render(kTranslationStart, {Argument(event->TimeStamp())});
}

}  // namespace Zel
