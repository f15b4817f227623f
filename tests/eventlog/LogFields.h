// Every field that an event-log record stores, of an event or exception of any
// logged class, as one text: two objects whose texts are equal agree in all
// that a log keeps of them. Reads the records directly, as the log does.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <typeinfo>

#include "zel/events/internal/EventRecords.h"
#include "zel/events/internal/ExceptionRecords.h"
#include "zel/events/internal/WorkdataRecords.h"

namespace Zel::test {

// The run-time class of a held object.
template <class T>
const std::type_info& TypeOf(const T* object)
{
    // Gives the most derived class only if T has a virtual function; otherwise it is T itself. For
    // such a polymorphic T a null pointer makes typeid throw std::bad_typeid.
    return typeid(*object);
}

// Takes pointer and length, so a zero byte inside the text does not end it. The quotes make an
// empty text and spaces at the ends visible.
inline std::string Text(const UTF8String& s)
{
    return "'" + std::string(s.Value(), s.Length()) + "'";
}

// Units outside ASCII as \uXXXX, so that lone surrogates show.
inline std::string Text(const UTF16String& s)
{
    // The leading u keeps 16-bit text apart from 8-bit text with the same letters: u'a' against
    // 'a'.
    std::string out = "u'";
    for (size_t i = 0; i < s.Length(); ++i) {
        const char16_t c = s.Value()[i];
        if (c >= 0x20 && c < 0x7F) {
            out.push_back(static_cast<char>(c));
        } else {
            // Large enough for each unit: backslash, u, four hex digits and the closing zero take
            // 7 bytes, as a char16_t never exceeds FFFF.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(c));
            out += hex;
        }
    }
    return out + "'";
}

// Starts with the run-time class and the reporter from the Exception part, then adds the fields of
// the first class that matches. An exception that matches none still gives those first two.
inline std::string Fields(const Exception& x)
{
    using A = internal::ExceptionRecordAccess;
    std::ostringstream out;
    out << typeid(x).name() << " reporter=" << A::Of<Exception>(x).m_reporter;
    // A dynamic_cast also accepts derived objects, so an OutOfMemoryException takes the
    // TranslationFailedException branch and prints its location. The class name printed above
    // still tells the two apart. One chain is enough because the classes tested here are siblings
    // under Exception.
    if (auto* e = dynamic_cast<const GeneralException*>(&x)) {
        out << " msg=" << Text(A::Of<GeneralException>(*e).m_errMsg);
    } else if (auto* e = dynamic_cast<const FileException*>(&x)) {
        out << " file=" << Text(A::Of<FileException>(*e).m_fileName) << " code=" << A::Of<FileException>(*e).m_errCode;
    } else if (auto* e = dynamic_cast<const KirmException*>(&x)) {
        out << " number=" << A::Of<KirmException>(*e).m_kirmErrNumber;
    } else if (auto* e = dynamic_cast<const CircularReferenceException*>(&x)) {
        const auto& r = A::Of<CircularReferenceException>(*e);
        out << " from=" << Text(r.m_fromObj) << " to=" << Text(r.m_toObj);
    } else if (auto* e = dynamic_cast<const HttpException*>(&x)) {
        const auto& r = A::Of<HttpException>(*e);
        out << " code=" << r.m_errCode << " msg=" << Text(r.m_errMsg);
    } else if (auto* e = dynamic_cast<const ObjectException*>(&x)) {
        out << " id=" << Text(A::Of<ObjectException>(*e).m_objId);
    } else if (auto* e = dynamic_cast<const TranslationFailedException*>(&x)) {
        out << " loc=" << A::Of<TranslationFailedException>(*e).m_exceptionLoc;
    }
    return out.str();
}

inline std::string Fields(const GeomProcessMessage& m)
{
    const auto& r = internal::EventRecordAccess::Of<GeomProcessMessage>(m);
    std::ostringstream out;
    // The brackets mark where a message ends, since a KirmConversionEvent prints its messages with
    // nothing between them.
    out << "[" << r.m_Severity << " " << r.m_ErrNumber << " " << Text(r.m_DataId) << " " << Text(r.m_DebugString) << "]";
    return out.str();
}

// Adds the fields level by level, those of a shared base before those of the class itself. That is
// why there are several separate if chains: an object may match one branch in each, and joining
// them would drop the fields of the derived class.
inline std::string Fields(const Event& event)
{
    using E = internal::EventRecordAccess;
    using W = internal::WorkdataRecordAccess;
    std::ostringstream out;
    out << typeid(event).name();
    // A FilterEvent matches here and again in the next chain, so its text holds the role,
    // severity, id and times as well as its own flag.
    if (auto* e = dynamic_cast<const ObjectProcessEvent*>(&event)) {
        const auto& r = E::Of<ObjectProcessEvent>(*e);
        out << " role=" << r.m_role << " sev=" << r.m_eventSeverity << " id=" << Text(r.m_objectId)
            << " start=" << Text(r.m_startTime.ToString()) << " end=" << Text(r.m_endTime.ToString());
    }
    if (auto* e = dynamic_cast<const KirmConversionEvent*>(&event)) {
        const auto& r = E::Of<KirmConversionEvent>(*e);
        // This class stores a severity of its own beside the one in its ObjectProcessEvent part.
        // The base's value is printed as sev and this one as own, so a mix-up of the two shows.
        out << " own=" << r.m_eventSeverity << " messages=";
        for (size_t i = 0; i < r.m_kirmErrorList.Size(); ++i) {
            out << Fields(r.m_kirmErrorList.At(i));
        }
    } else if (auto* e = dynamic_cast<const FilterEvent*>(&event)) {
        out << " filtered=" << E::Of<FilterEvent>(*e).bInvisibleObjectsFilteredInProducer;
    } else if (auto* e = dynamic_cast<const StitchEvent*>(&event)) {
        out << " result=" << E::Of<StitchEvent>(*e).m_stitchResult;
    } else if (auto* e = dynamic_cast<const GeneralWarningEvent*>(&event)) {
        out << " text=" << Text(E::WarningText(*e));
    } else if (auto* e = dynamic_cast<const ExceptionEvent*>(&event)) {
        const auto& r = E::Of<ExceptionEvent>(*e);
        // The held exception may be null. If there is one, its text comes from the Exception
        // overload and is nested in this one.
        out << " type=" << r.m_eventType << " exception=" << (r.m_exception ? Fields(*r.m_exception) : "none");
    }
    if (auto* e = dynamic_cast<const WorkdataEvent*>(&event)) {
        const auto& r = W::Of<WorkdataEvent>(*e);
        out << " sev=" << r.m_severity << " options=";
        // Pairs are printed in the order the container yields them, so two objects with the same
        // pairs in another order give different texts.
        for (const auto& [name, value] : r.m_options) {
            out << Text(name) << ":" << Text(value) << ",";
        }
        out << " custom=";
        for (const auto& [name, value] : r.m_customData) {
            out << Text(name) << ":" << Text(value) << ",";
        }
    }
    if (auto* e = dynamic_cast<const ProducerWorkdata*>(&event)) {
        const auto& r = W::Of<ProducerWorkdata>(*e);
        // The three flags run together without separators: 1, 0 and 1 print as 101.
        out << " flags=" << r.m_bIsAssembly << r.m_bHas2DDrawings << r.m_bHasPMI << " name=" << Text(r.m_sProducerName)
            << " ext=" << Text(r.m_sFileExtension);
    } else if (auto* e = dynamic_cast<const ConsumerWorkdata*>(&event)) {
        const auto& r = W::Of<ConsumerWorkdata>(*e);
        out << " name=" << Text(r.m_sConsumerName) << " ext=" << Text(r.m_sFileExtension);
    } else if (auto* e = dynamic_cast<const ProcessorWorkdata*>(&event)) {
        out << " service=" << Text(W::Of<ProcessorWorkdata>(*e).m_sServiceName);
    } else if (auto* e = dynamic_cast<const ObjectCountsWorkdata*>(&event)) {
        const auto& r = W::Of<ObjectCountsWorkdata>(*e);
        out << " component=" << Text(r.m_sComponentName) << " counts=";
        for (const auto& [name, count] : r.m_counts) {
            out << Text(name) << ":" << count << ",";
        }
    }
    // An event that matches no branch, such as a TranslationStartEvent, is described by its class
    // name alone.
    return out.str();
}

}  // namespace Zel::test
