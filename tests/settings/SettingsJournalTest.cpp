// Journal headers, journal files and journal text: what the writer puts in
// the file, and which texts replace a hub's settings.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/settings/SettingsRecords.h"
#include "zel/events/GeneralException.h"
#include "zel/events/NumericConverterException.h"
#include "zel/settings/JournalFileHeader.h"
#include "zel/settings/JournalUtil.h"
#include "zel/settings/internal/ModelingServiceSettingsImpl.h"

namespace Zel {
namespace {

using test::ChangedFields;
using test::RecordOfObject;
using json = nlohmann::json;
namespace fs = std::filesystem;

// ---- Headers ---------------------------------------------------------------------

TEST(JournalFileHeaderTest, ConcreteHeadersAnswerEveryTextAndInterfacesNone)
{
    ModelingServiceSettingsJournalHeader header("P", "C");
    using Query = IsValueSpecifiedEnum (ModelingServiceSettingsJournalHeader::*)(UTF8String&);
    const std::pair<Query, const char*> answers[] = {
        {&ModelingServiceSettingsJournalHeader::CompanyName, ""},
        {&ModelingServiceSettingsJournalHeader::ProductName, ""},
        {&ModelingServiceSettingsJournalHeader::ProductVersion, ""},
        {&ModelingServiceSettingsJournalHeader::BuildDate, ""},
        {&ModelingServiceSettingsJournalHeader::ProducerName, "P"},
        {&ModelingServiceSettingsJournalHeader::ConsumerName, "C"},
    };
    for (const auto& [query, expected] : answers) {
        UTF8String text("old");
        EXPECT_EQ((header.*query)(text), kIsValueSpecified_Yes);
        EXPECT_EQ(text, expected);
    }

    IWorkflowJournalFileHeader workflow;
    IWorkflowJournalFileHeader& base = workflow;
    using BaseQuery = IsValueSpecifiedEnum (IWorkflowJournalFileHeader::*)(UTF8String&);
    const BaseQuery queries[] = {
        &IWorkflowJournalFileHeader::CompanyName,    &IWorkflowJournalFileHeader::ProductName,
        &IWorkflowJournalFileHeader::ProductVersion, &IWorkflowJournalFileHeader::BuildDate,
        &IWorkflowJournalFileHeader::ProducerName,   &IWorkflowJournalFileHeader::ConsumerName};
    for (BaseQuery query : queries) {
        UTF8String text("old");
        EXPECT_EQ((base.*query)(text), kIsValueSpecified_No);
        EXPECT_EQ(text, "old");
    }
}

TEST(JournalFileHeaderTest, SettersCopyAndCopiesOwnTheirTexts)
{
    ProcessOptionsJournalHeader header("P", "C");
    UTF8String company("Company");
    header.SetCompanyName(std::move(company));
    EXPECT_EQ(company, "Company");  // the overload for a temporary copies too

    ProcessOptionsJournalHeader copy(header);
    copy.SetCompanyName(UTF8String("Other"));
    UTF8String text;
    header.CompanyName(text);
    EXPECT_EQ(text, "Company");
    copy.CompanyName(text);
    EXPECT_EQ(text, "Other");

    ProcessOptionsJournalHeader moved(std::move(copy));
    moved.ProducerName(text);
    EXPECT_EQ(text, "P");
    copy = header;  // a moved-from header may be assigned to
    copy.CompanyName(text);
    EXPECT_EQ(text, "Company");
}

// ---- Journal files -------------------------------------------------------------------

class SettingsJournalFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() /
                   ("zel-journal-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    IsValueSpecifiedEnum Write(const ModelingServiceSettingsJournalHeader& header,
                               const ModelingServiceSettings* settings, const fs::path& path)
    {
        UTF16String name{UTF8String(path.string().c_str())};
        return JournalUtil::JournalFileFromModelingServiceSettings(header, settings, name);
    }

    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    size_t Entries() const { return std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()); }

    fs::path m_folder;
};

TEST_F(SettingsJournalFileTest, JournalHoldsTheHeaderAndTheSettingsTextAndReadsBack)
{
    EditableModelingServiceSettings settings;
    settings.SetWantStitch(true);
    settings.StitchSettings()->SetTolerance(0.25);
    settings.SetWantChangeKey(true, kSnapshotVersion_3);
    ModelingServiceSettingsJournalHeader header("Producer", "Consumer");
    const fs::path path = m_folder / "run.journal";

    ASSERT_EQ(Write(header, &settings, path), kIsValueSpecified_Yes);
    const std::string text = Read(path);
    const json journal = json::parse(text);
    EXPECT_EQ(journal["fileHeader"], (json{{"companyName", ""},
                                           {"productName", ""},
                                           {"productVersion", ""},
                                           {"buildDate", ""},
                                           {"producerName", "Producer"},
                                           {"consumerName", "Consumer"}}));
    EXPECT_EQ(journal["modelingServiceSettings"], json::parse(settings.ToSerializedString().Value()));
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");

    EditableModelingServiceSettings fromJournal;
    fromJournal.SetWantAdvancedHealing(true);
    ASSERT_EQ(fromJournal.ParseSerializedJournalString(UTF8String(text.c_str())), kIsValueSpecified_Yes);
    const EditableModelingServiceSettings fromText(settings.ToSerializedString());
    EXPECT_EQ(ChangedFields(RecordOfObject(fromText), RecordOfObject(fromJournal)), std::vector<std::string>{});

    // A later journal replaces the file; the header's own texts show.
    header.SetCompanyName(UTF8String("Company"));
    ASSERT_EQ(Write(header, &settings, path), kIsValueSpecified_Yes);
    EXPECT_EQ(json::parse(Read(path))["fileHeader"]["companyName"], "Company");
    EXPECT_EQ(Entries(), 1u);
}

// A host's header that keeps its product name to itself.
class QuietProductHeader : public ModelingServiceSettingsJournalHeader {
public:
    QuietProductHeader() : ModelingServiceSettingsJournalHeader("P", "C") { SetCompanyName(UTF8String("Company")); }
    IsValueSpecifiedEnum ProductName(UTF8String&) override { return kIsValueSpecified_No; }
};

TEST_F(SettingsJournalFileTest, TheHeaderIsReadThroughItsVirtualQueries)
{
    const EditableModelingServiceSettings settings;
    const fs::path path = m_folder / "quiet.journal";
    ASSERT_EQ(Write(QuietProductHeader(), &settings, path), kIsValueSpecified_Yes);
    const json header = json::parse(Read(path))["fileHeader"];
    EXPECT_EQ(header["companyName"], "Company");
    EXPECT_EQ(header["productName"], "");
}

TEST_F(SettingsJournalFileTest, NothingIsWrittenWithoutSettingsPathOrFolder)
{
    const EditableModelingServiceSettings settings;
    const ModelingServiceSettingsJournalHeader header("P", "C");
    UTF16String empty;
    EXPECT_EQ(JournalUtil::JournalFileFromModelingServiceSettings(header, &settings, empty), kIsValueSpecified_No);
    EXPECT_EQ(Write(header, nullptr, m_folder / "null.journal"), kIsValueSpecified_No);
    EXPECT_EQ(Write(header, &settings, m_folder / "missing" / "run.journal"), kIsValueSpecified_No);
    // A folder in the file's place stays as it was.
    fs::create_directory(m_folder / "taken");
    EXPECT_EQ(Write(header, &settings, m_folder / "taken"), kIsValueSpecified_No);
    EXPECT_TRUE(fs::is_directory(m_folder / "taken"));
    EXPECT_EQ(Entries(), 1u);

    // A threshold that does not fit the message fails before any file exists.
    EditableModelingServiceSettings tooLarge;
    EditableFacetedBrepConvertSettings convert;
    convert.SetFacetedBrepFaceCountThreshold(uint64_t(1) << 32);
    tooLarge.SetFacetedBrepConvertSettings(&convert);
    EXPECT_THROW(Write(header, &tooLarge, m_folder / "large.journal"), NumericConverterException);
    EXPECT_EQ(Entries(), 1u);
}

// ---- Journal text -------------------------------------------------------------------

TEST(SettingsJournalTextTest, OnlyJournalsWithSettingsReplaceTheSettings)
{
    struct Case {
        const char* text;
        IsValueSpecifiedEnum answer;
        std::vector<std::string> changed;  // against a default hub
    };
    const std::vector<std::string> noKirm = {"wantKirmConversion", "kirmConversionSettings"};
    const std::vector<std::string> stitch = {"wantKirmConversion", "kirmConversionSettings", "wantStitch",
                                             "stitchSettings"};
    const Case cases[] = {
        {"", kIsValueSpecified_No, {}},
        {"not json", kIsValueSpecified_No, {}},
        {"[]", kIsValueSpecified_No, {}},
        {"{}", kIsValueSpecified_No, {}},
        {R"({"bWantStitch": true})", kIsValueSpecified_No, {}},  // settings text
        {R"({"modelingServiceSettings": {"bWantStitch": "maybe"}})", kIsValueSpecified_No, {}},
        {R"({"modelingServiceSettings": 3})", kIsValueSpecified_No, {}},
        {R"({"modelingServiceSettings": {}})", kIsValueSpecified_Yes, noKirm},
        {R"({"fileHeader": {"author": 1}, "modelingServiceSettings": {"bWantStitch": true, "unknown": [1]},
             "extra": {"deep": {}}})",
         kIsValueSpecified_Yes, stitch},
        {R"({"modelingServiceSettings": {"specifiedTriangulatePolygonMeshOption": "TriangulatePolygonMeshOption_None"}})",
         kIsValueSpecified_Yes,
         {"wantKirmConversion", "kirmConversionSettings", "triangulatePolygonMeshOption"}},
        // Names match exactly; one that does not is dropped like an unknown
        // member.
        {R"({"modelingServiceSettings": {"specifiedTriangulatePolygonMeshOption": "triangulatepolygonmeshoption_none"}})",
         kIsValueSpecified_Yes, noKirm},
    };
    const EditableModelingServiceSettings defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EditableModelingServiceSettings hub;
        EXPECT_EQ(hub.ParseSerializedJournalString(UTF8String(c.text)), c.answer);
        EXPECT_EQ(ChangedFields(RecordOfObject(defaults), RecordOfObject(hub)), c.changed);
    }
}

TEST(SettingsJournalTextTest, ARefusedSnapshotVersionThrowsAndKeepsTheSettings)
{
    EditableModelingServiceSettings hub;
    hub.SetWantStitch(true);
    const auto before = RecordOfObject(hub);
    EXPECT_THROW(
        hub.ParseSerializedJournalString(UTF8String(
            R"({"modelingServiceSettings": {"bWantIncrementalTranslation": true, "specifiedSnapshotVersion": 6}})")),
        GeneralException);
    EXPECT_EQ(ChangedFields(before, RecordOfObject(hub)), std::vector<std::string>{});
}

TEST(SettingsJournalTextTest, NestingBeyondTheParsersLimitIsRefused)
{
    std::string deep = R"({"modelingServiceSettings": {"unknown": )";
    for (int i = 0; i < 200; ++i) {
        deep += "{\"a\": ";
    }
    deep += "1" + std::string(200, '}') + "}}";
    EditableModelingServiceSettings hub;
    EXPECT_EQ(hub.ParseSerializedJournalString(UTF8String(deep.c_str())), kIsValueSpecified_No);
    EXPECT_TRUE(RecordOfObject(hub).wantKirmConversion);
}

}  // namespace
}  // namespace Zel
