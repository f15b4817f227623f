// Extension data content: defaults, setters, deep copies and the file
// references, which are kept only when one of the two paths exists.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "zel/geometry/Transf.h"
#include "zel/geometry/Vector.h"
#include "zel/model/ExtensionDataContent.h"

namespace Zel::test {
namespace {

using PathType = ExtensionDataContent::ObjectPathTypeEnum;

// Tests a content object's plain values in memory and its file references against a real
// directory. The fixture creates that directory with one file in it, so that Existing() names a
// path on disk and Missing() one that is not there. Tests of plain values run without the fixture.
// Those on references combine the two paths to show which pairs are kept, how they are looked up
// and that copies do not share them.
class ExtensionDataContentFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running side by side apart. Tests within one process
        // reuse the same name, so each must remove the directory when it ends.
        m_dir = std::filesystem::temp_directory_path() /
                ("zel-extension-data-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        m_existing = (m_dir / "texture.png").string();
        // The unnamed stream is destroyed at the end of the statement, which closes the file, so
        // it is on disk before the test body starts.
        std::ofstream(m_existing) << "x";
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // The path's bytes are read as UTF-8 first and then converted to UTF-16, the form in which
    // references are passed.
    UTF16String Existing() const { return UTF16String(UTF8String(m_existing.c_str())); }
    UTF16String Missing() const { return UTF16String(UTF8String((m_dir / "missing.png").c_str())); }

    std::filesystem::path m_dir;
    std::string m_existing;
};

TEST(ExtensionDataContent, Defaults)
{
    ExtensionDataContent content;
    EXPECT_TRUE(content.TypeId().IsEmpty());
    EXPECT_TRUE(content.Data().IsEmpty());
    EXPECT_EQ(content.LengthUnit(), kUnitType_Null);
    EXPECT_EQ(content.ObjectPathType(), PathType{});
    EXPECT_TRUE(content.ObjectPath().IsEmpty());
    EXPECT_TRUE(content.Transform().IsIdentity());
    EXPECT_EQ(content.FileReferenceCount(), 0u);
    UTF16String path, resolved;
    // With no references even index 0 is out of range.
    EXPECT_THROW(content.FileReferenceAt(0, path, resolved), std::out_of_range);
}

TEST(ExtensionDataContent, ConstructorAndSetters)
{
    ExtensionDataContent content("app.segments", "{}", kUnitType_Millimeter, PathType(2));
    EXPECT_EQ(content.TypeId(), UTF8String("app.segments"));
    EXPECT_EQ(content.Data(), UTF8String("{}"));
    EXPECT_EQ(content.LengthUnit(), kUnitType_Millimeter);
    EXPECT_EQ(content.ObjectPathType(), PathType(2));
    EXPECT_TRUE(content.Transform().IsIdentity());

    content.SetTypeId("other");
    content.SetData("[1]");
    content.SetLengthUnit(kUnitType_Inch);
    IdSet path;
    path.AddWithoutUniquenessCheck("root");
    content.SetObjectPath(path, PathType(5));
    content.SetTransform(Matrix3d(Transf::TranslateTransf(Vector(1, 2, 3))));
    EXPECT_EQ(content.TypeId(), UTF8String("other"));
    EXPECT_EQ(content.Data(), UTF8String("[1]"));
    EXPECT_EQ(content.LengthUnit(), kUnitType_Inch);
    EXPECT_EQ(content.ObjectPath(), path);
    EXPECT_EQ(content.ObjectPathType(), PathType(5));
    // The translation sits in the last column: row 2, column 3, counted from 0, holds the z part
    // of (1, 2, 3).
    EXPECT_EQ(content.Transform().Element(2, 3), 3.0);
}

TEST_F(ExtensionDataContentFiles, ReferencesNeedAPathAndAnExistingEntry)
{
    ExtensionDataContent content;
    content.AddFileReference(UTF16String(), Existing());  // no path
    content.AddFileReference(Missing(), Missing());       // neither exists
    EXPECT_EQ(content.FileReferenceCount(), 0u);

    content.AddFileReference(Missing(), Existing());  // the resolved path exists
    content.AddFileReference(Existing(), Missing());  // the path exists
    content.AddFileReference(Existing(), Existing());  // duplicates are kept
    content.AddFileReference(Existing(), Existing());
    // The accesses below rely on these four entries, which keep the order in which they were
    // added.
    ASSERT_EQ(content.FileReferenceCount(), 4u);

    UTF16String path, resolved;
    content.FileReferenceAt(0, path, resolved);
    EXPECT_EQ(path, Missing());
    EXPECT_EQ(resolved, Existing());
    // Index 4 equals the count, so it is the first one past the end.
    EXPECT_THROW(content.FileReferenceAt(4, path, resolved), std::out_of_range);
    try {
        content.FileReferenceAt(99, path, resolved);
    } catch (const std::out_of_range& e) {
        // The message text is checked as well as the exception type, so rewording it breaks this
        // test.
        EXPECT_STREQ(e.what(), "invalid vector subscript");
    }

    // The first reference with that path wins; the match is exact.
    EXPECT_EQ(content.ResolvedFileReference(Existing()), Missing());
    UTF8String upper(m_existing.c_str());
    upper.ToUpper();
    // The upper-cased path differs at least in the file name, and a path without a match gives an
    // empty string.
    EXPECT_TRUE(content.ResolvedFileReference(UTF16String(upper)).IsEmpty());
}

TEST_F(ExtensionDataContentFiles, CopiesAreIndependent)
{
    ExtensionDataContent source("t", "d", kUnitType_Meter, PathType(1));
    source.AddFileReference(Existing(), Existing());

    ExtensionDataContent copy(source);
    EXPECT_EQ(copy.FileReferenceCount(), 1u);
    copy.SetData("changed");
    // The copy now has two references; the source must still have one, and its old data.
    copy.AddFileReference(Existing(), Missing());
    EXPECT_EQ(source.Data(), UTF8String("d"));
    EXPECT_EQ(source.FileReferenceCount(), 1u);

    ExtensionDataContent assigned;
    assigned = source;
    const ExtensionDataContent& same = assigned;
    // An assignment that dropped its own contents before copying would lose the type id and the
    // reference here.
    assigned = same;  // assignment to itself changes nothing
    EXPECT_EQ(assigned.TypeId(), UTF8String("t"));
    EXPECT_EQ(assigned.FileReferenceCount(), 1u);
}

}  // namespace
}  // namespace Zel::test
