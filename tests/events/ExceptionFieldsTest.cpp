// Defaults, constructor arguments and getters of the exception classes, the
// texts they make themselves, and the file-error name table.
#include <climits>

#include <gtest/gtest.h>

#include "tests/events/ExceptionTestCases.h"
#include "zel/events/internal/ExceptionRecords.h"

namespace Zel::test {
namespace {

// Reads back what the exception classes store, starting from default-constructed objects, then
// from constructor arguments and setters, including values outside the named codes. Further tests
// cover texts that the classes build without a message provider and the lifetime of the references
// that getters return. The last part runs FileErrorCodeToString over a table of codes, then with a
// null argument.
TEST(ExceptionDefaults, DefaultConstructorsGiveTheDocumentedValues)
{
    EXPECT_EQ(U8(GeneralException().ErrorStringDump()), "");
    EXPECT_EQ(U8(NumericConverterException().ErrorStringDump()), "");
    EXPECT_EQ(HttpException().ErrorCode(), 200);
    EXPECT_EQ(U8(HttpException().ErrorStringDump()), "");
    EXPECT_EQ(FileException().ErrorCode(), 0);
    EXPECT_TRUE(FileException().FileName().IsEmpty());
    EXPECT_EQ(TranslationFailedException().FailedLocation(), 3);
    EXPECT_EQ(OutOfMemoryException().FailedLocation(), 3);
    EXPECT_EQ(KirmException().KirmErrorNumber(), 0);
    EXPECT_TRUE(ObjectException().ObjectId().IsEmpty());

    // Filled beforehand so that the empty results prove both strings were overwritten and not
    // merely left alone.
    UTF8String from("x"), to("y");
    CircularReferenceException().CircularReferenceObjects(from, to);
    EXPECT_EQ(U8(from), "");
    EXPECT_EQ(U8(to), "");
}

TEST(ExceptionFields, ConstructorsAndSettersStoreValuesUnchanged)
{
    UTF8String from, to;
    CircularReferenceException("referring", "referred").CircularReferenceObjects(from, to);
    EXPECT_EQ(U8(from), "referring");
    EXPECT_EQ(U8(to), "referred");

    // No code, location, status or error number is validated.
    const HttpException http(-1, "no answer");
    EXPECT_EQ(http.ErrorCode(), -1);
    EXPECT_EQ(U8(http.ErrorStringDump()), "no answer");

    const auto oddLocation = static_cast<TranslationFailedException::LocationEnum>(77);
    EXPECT_EQ(TranslationFailedException(oddLocation).FailedLocation(), 77);
    // Producer has the number 1, while the default location checked earlier is 3, so the argument
    // must have been passed on to the base class.
    EXPECT_EQ(OutOfMemoryException(TranslationFailedException::kLocation_Producer).FailedLocation(), 1);

    KirmException kirm;
    kirm.SetKirmErrorNumber(INT32_MIN);
    EXPECT_EQ(kirm.KirmErrorNumber(), INT32_MIN);

    FileException file;
    // A negative code, cast into the enum, must come back as -5 and not be replaced by a known
    // code.
    file.SetErrorCode(static_cast<FileException::FileErrorCodeEnum>(-5));
    file.SetFileName(u"C:\\models\\\u00e9tage.ifc");
    EXPECT_EQ(file.ErrorCode(), -5);
    EXPECT_EQ(U16(file.FileName()), u"C:\\models\\\u00e9tage.ifc");

    EXPECT_EQ(OnDemandInstallRookException(INT32_MAX, u"").ErrorCode(), INT32_MAX);
}

TEST(ExceptionFields, ReferenceGettersPointIntoTheRecord)
{
    ObjectException object;
    object.SetObjectId("part-1");
    // The reference is taken before the second SetObjectId and still shows the new value. A caller
    // who needs the old id must copy it, and must not keep the reference longer than the
    // exception.
    const UTF8String& id = object.ObjectId();
    object.SetObjectId("part-2");
    EXPECT_EQ(U8(id), "part-2");
    // Comparing addresses proves that the getter returns the stored field itself and not a copy
    // with equal text.
    EXPECT_EQ(&id, &internal::ExceptionRecordAccess::Of<ObjectException>(object).m_objId);

    FileException file;
    const UTF16String& name = file.FileName();
    file.SetFileName(u"a.dat");
    EXPECT_EQ(U16(name), u"a.dat");
}

TEST(ExceptionTexts, NumericConverterNamesBothTypes)
{
    const NumericConverterException e("size_t", "unsigned long");
    EXPECT_EQ(U8(e.ErrorStringDump()), "Value of size_t cannot be stored in a variable of type unsigned long.");
}

TEST(ExceptionTexts, HttpTextIsConvertedToUtf16)
{
    // "Überlastet" with a four-byte character: conversion, not a byte copy.
    const HttpException e(503, "\xC3\x9C" "berlastet \xF0\x9F\x98\x80");
    // The bytes C3 9C become the single unit 00DC, and the four-byte character becomes the pair
    // D83D DE00. Widening byte by byte would give two and four units instead.
    EXPECT_EQ(U16(e.Message(nullptr)), u"\u00dcberlastet \U0001F600");
    EXPECT_EQ(e.ErrorCode(), 503);
}

TEST(ExceptionTexts, OnDemandInstallFamilyCarriesItsMessage)
{
    const OnDemandInstallFileException e(7, u"no space left on device");
    std::unique_ptr<Exception> clone(e.Clone());

    // The subclass is not kept by Clone; code and message are.
    const Exception& cloned = *clone;
    // Compares the exact class, since a cast to the base would also succeed if the subclass were
    // kept. It stops the test on a mismatch, before the reference cast below could throw.
    ASSERT_EQ(typeid(cloned), typeid(OnDemandInstallException));
    const auto& odi = dynamic_cast<const OnDemandInstallException&>(cloned);
    EXPECT_EQ(odi.ErrorCode(), 7);
    EXPECT_EQ(U16(odi.Message(nullptr)), u"no space left on device");
}

struct FileErrorName {
    // A plain integer, so the table can also hold numbers that the enum does not name.
    int32_t code;
    const char* name;
};

// Codes 0 to 17 have names of their own except 6, which gets the same fallback text as 18,
// negative codes and both ends of the 32-bit range. Code 0 is a named entry, not the fallback.
constexpr FileErrorName kFileErrorNames[] = {
    {0, "UnknownError"},
    {1, "FileNotFound"},
    {2, "FileNeedsUpdate"},
    {3, "VersionNotSupport"},
    {4, "InvalidFile"},
    {5, "EmptyFile"},
    {6, "New FileErrorCodeString found"},
    {7, "ComponentLoadFail"},
    {8, "UnitLost"},
    {9, "InvalidExtension"},
    {10, "UnauthorizedFileType"},
    {11, "AssemblyFeatureLost"},
    {12, "EntityNotSupport"},
    {13, "InvalidFileName"},
    {14, "SchemaNotSupport"},
    {15, "InsecureFile"},
    {16, "InsecureFileRejected"},
    {17, "Creo_Accelerator_FileNotFound"},
    {18, "New FileErrorCodeString found"},
    {-1, "New FileErrorCodeString found"},
    {INT32_MIN, "New FileErrorCodeString found"},
    {INT32_MAX, "New FileErrorCodeString found"},
};

TEST(FileErrorCodeToString, NamesEveryCodeOfTheArgument)
{
    // The object asked has a code of its own, which must not matter.
    FileException asked;
    asked.SetErrorCode(FileException::kFileError_InsecureFile);

    for (const FileErrorName& entry : kFileErrorNames) {
        FileException argument;
        argument.SetErrorCode(static_cast<FileException::FileErrorCodeEnum>(entry.code));
        // The name must follow the argument's code; if the method used the object it is called on,
        // every row would give the same text.
        EXPECT_EQ(U8(asked.FileErrorCodeToString(&argument)), entry.name) << "code " << entry.code;
    }
}

TEST(FileErrorCodeToString, NullArgumentGivesEmptyText)
{
    // Null gives an empty string, which differs from both UnknownError for code 0 and the fallback
    // text.
    EXPECT_EQ(U8(FileException().FileErrorCodeToString(nullptr)), "");
}

}  // namespace
}  // namespace Zel::test
