// The renderer of the user-visible texts of exceptions and events.
//
// Exceptions and events hold no texts of their own: their
// Message(IMessageProvider*) hands the object to the overload for its class
// here, which builds the text from the object's fields and a string table:
//
//   MessageProvider provider(u"strings.xml");
//   UTF16String text = exception.Message(&provider);
//
// The library's implementation is MessageProvider; a host may implement its
// own. There is one overload per class whose text a provider makes; classes
// that carry their own text (or none) have no overload. Objects are passed
// by pointer and are not kept.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel {

class IStringProvider;

class HttpException;
class NumericConverterException;
class SnapshotException;
class OutOfMemoryException;
class TranslationFailedException;
class ObjectException;
class GeneralException;
class FileException;
class CircularReferenceException;
class KirmException;

class ExceptionEvent;
class StitchEvent;
class KirmConversionEvent;
class TranslationProgressEvent;
class TranslationEndEvent;
class TranslationStartEvent;

class ZEL_API IMessageProvider {
public:
    // The string table the texts come from.
    virtual const IStringProvider* GetIStringProvider() const = 0;

    virtual ~IMessageProvider();

    virtual UTF16String Message(const HttpException* exception) = 0;
    virtual UTF16String Message(const NumericConverterException* exception) = 0;
    virtual UTF16String Message(const SnapshotException* exception) = 0;
    virtual UTF16String Message(const OutOfMemoryException* exception) = 0;
    virtual UTF16String Message(const TranslationFailedException* exception) = 0;
    virtual UTF16String Message(const ObjectException* exception) = 0;
    virtual UTF16String Message(const GeneralException* exception) = 0;
    virtual UTF16String Message(const FileException* exception) = 0;
    virtual UTF16String Message(const CircularReferenceException* exception) = 0;
    virtual UTF16String Message(const KirmException* exception) = 0;
    virtual UTF16String Message(const ExceptionEvent* event) = 0;
    virtual UTF16String Message(const StitchEvent* event) = 0;
    virtual UTF16String Message(const KirmConversionEvent* event) = 0;
    virtual UTF16String Message(const TranslationProgressEvent* event) = 0;
    virtual UTF16String Message(const TranslationEndEvent* event) = 0;
    virtual UTF16String Message(const TranslationStartEvent* event) = 0;

protected:
    IMessageProvider() = default;
    IMessageProvider(const IMessageProvider&) = default;
    IMessageProvider& operator=(const IMessageProvider&) = default;
};

}  // namespace Zel
