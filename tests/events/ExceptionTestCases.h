// One entry per exception class, for the tests that run the same checks
// over the whole hierarchy: how to make a populated object and a different
// one, how to read every field of the class as text, which provider
// overload its Message asks (if any), and which class its Clone yields.
#pragma once

#include <string>
#include <typeinfo>

#include "zel/events/Exceptions.h"

namespace Zel::test {

// Gives generic tests one lookup, ExceptionCase<E>, whose specializations share the same member
// names, so a test can build, read and compare an exception without knowing its class.
// ProvidedText and OnDemandInstallCase hold what several entries have in common, and the
// specializations inherit from them. Make and MakeOther supply the two objects an assignment test
// needs, Fields turns the class's own data into comparable text, and a null kOverload tells the
// message test that no provider call is expected. U16 and U8 turn library strings into standard
// ones for those comparisons.
inline std::u16string U16(const UTF16String& text)
{
    return std::u16string(text.Value(), text.Length());
}

// Uses the string's own length instead of searching for a terminator, so a zero byte inside the
// text would not cut the result short.
inline std::string U8(const UTF8String& text)
{
    return std::string(text.Value(), text.Length());
}

// Declared but not defined, so a class put into the typed suite without an entry here fails to
// compile instead of going unchecked.
template <class E>
struct ExceptionCase;

// Defaults for classes whose text comes from the provider: the overload is
// named after the class and Message without a provider is empty.
struct ProvidedText {
    // There is no kTextWithProvider beside it: the message test reads that member only for classes
    // whose kOverload is null.
    static constexpr const char16_t* kTextWithoutProvider = u"";
};

template <>
struct ExceptionCase<GeneralException> : ProvidedText {
    // The spelling matters: the message test compares it with the overload the provider recorded
    // and also expects it as the provider's default answer.
    static constexpr const char* kOverload = "GeneralException";
    using CloneType = GeneralException;
    static GeneralException Make() { return GeneralException("wall 7 has no profile"); }
    static GeneralException MakeOther() { return GeneralException("other"); }
    static std::string Fields(const GeneralException& e) { return U8(e.ErrorStringDump()); }
};

template <>
struct ExceptionCase<CircularReferenceException> : ProvidedText {
    static constexpr const char* kOverload = "CircularReferenceException";
    using CloneType = CircularReferenceException;
    static CircularReferenceException Make() { return CircularReferenceException("inst-1", "asm-1"); }
    static CircularReferenceException MakeOther() { return CircularReferenceException("a", "b"); }
    static std::string Fields(const CircularReferenceException& e)
    {
        // Both ids come back through output parameters. Joined as "inst-1->asm-1", they also
        // reveal a swapped pair.
        UTF8String from, to;
        e.CircularReferenceObjects(from, to);
        return U8(from) + "->" + U8(to);
    }
};

template <>
struct ExceptionCase<TranslationFailedException> : ProvidedText {
    static constexpr const char* kOverload = "TranslationFailedException";
    using CloneType = TranslationFailedException;
    static TranslationFailedException Make()
    {
        return TranslationFailedException(TranslationFailedException::kLocation_Producer);
    }
    static TranslationFailedException MakeOther()
    {
        return TranslationFailedException(TranslationFailedException::kLocation_Consumer);
    }
    // The location is compared by its numeric value, as std::to_string takes the enumerator as a
    // number.
    static std::string Fields(const TranslationFailedException& e) { return std::to_string(e.FailedLocation()); }
};

template <>
struct ExceptionCase<OutOfMemoryException> : ProvidedText {
    static constexpr const char* kOverload = "OutOfMemoryException";
    using CloneType = OutOfMemoryException;
    // The location type belongs to TranslationFailedException and is borrowed here. Make uses the
    // constructor that takes one, MakeOther the one without arguments.
    static OutOfMemoryException Make() { return OutOfMemoryException(TranslationFailedException::kLocation_Unknown); }
    static OutOfMemoryException MakeOther() { return OutOfMemoryException(); }
    static std::string Fields(const OutOfMemoryException& e) { return std::to_string(e.FailedLocation()); }
};

template <>
struct ExceptionCase<CancellationException> {
    // The provider must not be called at all, so this entry does not use ProvidedText and states
    // both expected texts itself.
    static constexpr const char* kOverload = nullptr;
    static constexpr const char16_t* kTextWithoutProvider = u"";
    static constexpr const char16_t* kTextWithProvider = u"";
    using CloneType = CancellationException;
    static CancellationException Make() { return CancellationException(); }
    static CancellationException MakeOther() { return CancellationException(); }
    // With no data of its own to show, the compared state is just the reporter: "2147483635|" for
    // a populated object.
    static std::string Fields(const CancellationException&) { return ""; }
};

template <>
struct ExceptionCase<KirmException> : ProvidedText {
    static constexpr const char* kOverload = "KirmException";
    using CloneType = KirmException;
    static KirmException Make()
    {
        KirmException e;
        // A negative number, so a loss of the sign on the way would show; Fields gives "-31".
        e.SetKirmErrorNumber(-31);
        return e;
    }
    static KirmException MakeOther() { return KirmException(); }
    static std::string Fields(const KirmException& e) { return std::to_string(e.KirmErrorNumber()); }
};

template <>
struct ExceptionCase<NumericConverterException> {
    static constexpr const char* kOverload = nullptr;
    static constexpr const char16_t* kTextWithoutProvider = u"";
    static constexpr const char16_t* kTextWithProvider = u"";
    using CloneType = NumericConverterException;
    static NumericConverterException Make() { return NumericConverterException("size_t", "unsigned long"); }
    static NumericConverterException MakeOther() { return NumericConverterException("double", "int"); }
    // The message is empty with or without a provider, so the state is read from the error string
    // instead.
    static std::string Fields(const NumericConverterException& e) { return U8(e.ErrorStringDump()); }
};

template <>
struct ExceptionCase<HttpException> {
    static constexpr const char* kOverload = "HttpException";
    // Without a provider this class falls back to its own error string, converted to UTF-16.
    static constexpr const char16_t* kTextWithoutProvider = u"Service Unavailable \u00e9";
    using CloneType = HttpException;
    // C3 A9 is the UTF-8 form of U+00E9. The two bytes must become the single unit at the end of
    // kTextWithoutProvider, which a byte-by-byte widening would get wrong.
    static HttpException Make() { return HttpException(503, "Service Unavailable \xC3\xA9"); }
    static HttpException MakeOther() { return HttpException(); }
    static std::string Fields(const HttpException& e)
    {
        return std::to_string(e.ErrorCode()) + " " + U8(e.ErrorStringDump());
    }
};

template <>
struct ExceptionCase<ObjectException> : ProvidedText {
    static constexpr const char* kOverload = "ObjectException";
    using CloneType = ObjectException;
    static ObjectException Make()
    {
        ObjectException e;
        e.SetObjectId("part-17");
        return e;
    }
    static ObjectException MakeOther() { return ObjectException(); }
    static std::string Fields(const ObjectException& e) { return U8(e.ObjectId()); }
};

template <>
struct ExceptionCase<FileException> : ProvidedText {
    static constexpr const char* kOverload = "FileException";
    using CloneType = FileException;
    static FileException Make()
    {
        FileException e;
        e.SetErrorCode(FileException::kFileError_EmptyFile);
        // The name goes in as UTF-16 and Fields converts it to UTF-8, where the one unit 00FC
        // becomes the two bytes C3 BC.
        e.SetFileName(u"d\u00fcr/model.dat");
        return e;
    }
    static FileException MakeOther() { return FileException(); }
    static std::string Fields(const FileException& e)
    {
        return std::to_string(e.ErrorCode()) + " " + U8(UTF8String(e.FileName()));
    }
};

template <>
struct ExceptionCase<SnapshotException> : ProvidedText {
    static constexpr const char* kOverload = "SnapshotException";
    using CloneType = SnapshotException;
    static SnapshotException Make() { return SnapshotException(); }
    static SnapshotException MakeOther() { return SnapshotException(); }
    // No fields to show, as with CancellationException, but here the text does come from the
    // provider.
    static std::string Fields(const SnapshotException&) { return ""; }
};

// The on-demand-install family carries its own text, and Clone of a
// subclass yields the base class.
template <class E>
struct OnDemandInstallCase {
    // The text given to the constructor wins even when a provider is passed, so both expected
    // texts are the same.
    static constexpr const char* kOverload = nullptr;
    static constexpr const char16_t* kTextWithoutProvider = u"download failed";
    static constexpr const char16_t* kTextWithProvider = u"download failed";
    using CloneType = OnDemandInstallException;
    static E Make() { return E(7, u"download failed"); }
    static E MakeOther() { return E(-2, u"other"); }
    static std::string Fields(const E& e)
    {
        // Message(nullptr) returns the constructor's text in this family, so it serves as the
        // field reader: Make gives "7 download failed".
        return std::to_string(e.ErrorCode()) + " " + U8(UTF8String(e.Message(nullptr)));
    }
};

// Each of these entries just names its class: Make builds exactly that class, while CloneType
// stays OnDemandInstallException for the whole family.
template <>
struct ExceptionCase<OnDemandInstallException> : OnDemandInstallCase<OnDemandInstallException> {};
template <>
struct ExceptionCase<OnDemandInstallFileException> : OnDemandInstallCase<OnDemandInstallFileException> {};
template <>
struct ExceptionCase<OnDemandInstallRookException> : OnDemandInstallCase<OnDemandInstallRookException> {};
template <>
struct ExceptionCase<OnDemandInstallQuayException> : OnDemandInstallCase<OnDemandInstallQuayException> {};
template <>
struct ExceptionCase<OnDemandInstallPayloadException> : OnDemandInstallCase<OnDemandInstallPayloadException> {};

}  // namespace Zel::test
