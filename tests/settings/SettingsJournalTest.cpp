// Journal headers, journal files and journal text: what the writer puts in
// the file, and which texts replace a hub's settings.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // The constructor's two arguments become the producer and consumer names, in that order. The
    // other four texts start out empty.
    ModelingServiceSettingsJournalHeader header("P", "C");
    using Query = IsValueSpecifiedEnum (ModelingServiceSettingsJournalHeader::*)(UTF8String&);
    // Pairs each query with its expected text, so one loop can call them all through member
    // pointers and a further query needs just a further row.
    const std::pair<Query, const char*> answers[] = {
        {&ModelingServiceSettingsJournalHeader::CompanyName, ""},
        {&ModelingServiceSettingsJournalHeader::ProductName, ""},
        {&ModelingServiceSettingsJournalHeader::ProductVersion, ""},
        {&ModelingServiceSettingsJournalHeader::BuildDate, ""},
        {&ModelingServiceSettingsJournalHeader::ProducerName, "P"},
        {&ModelingServiceSettingsJournalHeader::ConsumerName, "C"},
    };
    for (const auto& [query, expected] : answers) {
        // The text starts with a value no query gives. An answer with an empty text is thereby
        // told apart from a text left untouched.
        UTF8String text("old");
        // Yes is also the answer for texts that were never set. A caller cannot use the answer of
        // a concrete header to find out whether a text is empty.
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
    // The interface's own queries answer No and must not touch the argument, so a caller keeps
    // whatever text it had put there before.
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
    // Picks the overload for temporaries on purpose. Reading company on the next line is intended,
    // since the test demands that the setter leave its source as it was.
    header.SetCompanyName(std::move(company));
    EXPECT_EQ(company, "Company");  // the overload for a temporary copies too

    ProcessOptionsJournalHeader copy(header);
    // Changes the copy alone. If both headers shared one text, the original would now answer
    // "Other" as well.
    copy.SetCompanyName(UTF8String("Other"));
    UTF8String text;
    header.CompanyName(text);
    EXPECT_EQ(text, "Company");
    copy.CompanyName(text);
    EXPECT_EQ(text, "Other");

    ProcessOptionsJournalHeader moved(std::move(copy));
    // Checks a text given to the constructor of the very first header, which has by now passed
    // through one copy and one move.
    moved.ProducerName(text);
    EXPECT_EQ(text, "P");
    copy = header;  // a moved-from header may be assigned to
    copy.CompanyName(text);
    EXPECT_EQ(text, "Company");
}

// ---- Journal files -------------------------------------------------------------------

class SettingsJournalFileTest : public ::testing::Test {
protected:
    // The test's name and the process id keep tests that run at the same time apart. The folder is
    // removed first, because a process id can come back and an earlier run may have left files
    // that would spoil the entry counts.
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() /
                   ("zel-journal-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    // Runs even after a failed ASSERT in the test body, so the folder does not stay behind. Links
    // are removed themselves and not followed.
    void TearDown() override { fs::remove_all(m_folder); }

    // Turns the path into the UTF-16 name the journal function takes and returns its answer
    // unchanged. Exceptions pass through, which the test for too large thresholds relies on.
    IsValueSpecifiedEnum Write(const ModelingServiceSettingsJournalHeader& header,
                               const ModelingServiceSettings* settings, const fs::path& path)
    {
        UTF16String name{UTF8String(path.string().c_str())};
        return JournalUtil::JournalFileFromModelingServiceSettings(header, settings, name);
    }

    // Opened in binary so that the bytes arrive unchanged, including a byte order mark if there
    // were one. A file that cannot be opened gives an empty text and no failure here.
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Counts what lies directly in the folder. The tests use it to notice helper files left over
    // by a write, not just the journal itself.
    size_t Entries() const { return std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()); }

    // Writes m_settings to path from a child that has dropped to the
    // unprivileged user and group; the child's answer.
    IsValueSpecifiedEnum WriteAsNobody(const fs::path& path)
    {
        // A child is needed because giving up root cannot be undone: all three user ids are
        // changed, so this process could not take them back for the remaining cases.
        const pid_t child = ::fork();
        if (child == 0) {
            // The order matters. The extra groups and the group id go first, since a process that
            // has already given up the root user may no longer change them. If a step fails, the
            // child leaves with status 100 and does not write as root.
            if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                ::setresuid(65534, 65534, 65534) != 0) {
                ::_exit(100);
            }
            ::_exit(Write(ModelingServiceSettingsJournalHeader("P", "C"), &m_settings, path));
        }
        // The child's exit status carries the answer. It leaves by _exit, so it neither runs the
        // test program's own cleanup nor flushes output buffers copied from the parent.
        int status = 0;
        // Covers a failed fork, a failed wait, a child ended by a signal, and the status 100. Just
        // 0 and 1 count as answers of the journal function.
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) > 1) {
            ADD_FAILURE() << "the unprivileged writer did not answer";
            // Neither Yes nor No, so the caller's comparison fails as well and cannot take a
            // broken child for a refusal.
            return IsValueSpecifiedEnum(-1);
        }
        return IsValueSpecifiedEnum(WEXITSTATUS(status));
    }

    fs::path m_folder;
    // The child of WriteAsNobody works on the copy it gets at the fork, so a test must change
    // these settings before the call.
    EditableModelingServiceSettings m_settings;
};

TEST_F(SettingsJournalFileTest, JournalHoldsTheHeaderAndTheSettingsTextAndReadsBack)
{
    EditableModelingServiceSettings settings;
    // Three settings that differ from the defaults: a switch, a value in its sub-settings and a
    // version. A journal written from a default hub instead would be noticed.
    settings.SetWantStitch(true);
    settings.StitchSettings()->SetTolerance(0.25);
    settings.SetWantChangeKey(true, kSnapshotVersion_3);
    ModelingServiceSettingsJournalHeader header("Producer", "Consumer");
    const fs::path path = m_folder / "run.journal";

    // Stops the test on failure, because the file is read and parsed next.
    ASSERT_EQ(Write(header, &settings, path), kIsValueSpecified_Yes);
    const std::string text = Read(path);
    const json journal = json::parse(text);
    // All six texts are written. Those that were not set appear as empty strings and are not left
    // out.
    EXPECT_EQ(journal["fileHeader"], (json{{"companyName", ""},
                                           {"productName", ""},
                                           {"productVersion", ""},
                                           {"buildDate", ""},
                                           {"producerName", "Producer"},
                                           {"consumerName", "Consumer"}}));
    // The settings part must equal what the hub prints by itself, so journal and settings text
    // share one form. Both sides are parsed first, which makes spacing and member order
    // irrelevant.
    EXPECT_EQ(journal["modelingServiceSettings"], json::parse(settings.ToSerializedString().Value()));
    EXPECT_EQ(journal.size(), 2u);
    // The bytes EF BB BF are the UTF-8 byte order mark. The file must begin with the JSON text
    // itself.
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");

    EditableModelingServiceSettings fromJournal;
    // Set before parsing to prove that the journal replaces the settings. If it were merged into
    // them, advanced healing would still be wanted and show up as a changed field.
    fromJournal.SetWantAdvancedHealing(true);
    ASSERT_EQ(fromJournal.ParseSerializedJournalString(UTF8String(text.c_str())), kIsValueSpecified_Yes);
    // The comparison is with a hub built from the settings text and not with the original, because
    // the trip through text changes a hub: for instance, it creates objects that were not there.
    const EditableModelingServiceSettings fromText(settings.ToSerializedString());
    EXPECT_EQ(ChangedFields(RecordOfObject(fromText), RecordOfObject(fromJournal)), std::vector<std::string>{});

    // A later journal replaces the file; the header's own texts show.
    header.SetCompanyName(UTF8String("Company"));
    ASSERT_EQ(Write(header, &settings, path), kIsValueSpecified_Yes);
    EXPECT_EQ(json::parse(Read(path))["fileHeader"]["companyName"], "Company");
    // One entry after two writes to the same path: the second took the first one's place, and no
    // helper file remains.
    EXPECT_EQ(Entries(), 1u);
}

// A host's header that keeps its product name to itself.
class QuietProductHeader : public ModelingServiceSettingsJournalHeader {
public:
    QuietProductHeader() : ModelingServiceSettingsJournalHeader("P", "C") { SetCompanyName(UTF8String("Company")); }
    // Answers No and leaves the argument alone, so the writer has to supply a text of its own for
    // this member.
    IsValueSpecifiedEnum ProductName(UTF8String&) override { return kIsValueSpecified_No; }
};

TEST_F(SettingsJournalFileTest, TheHeaderIsReadThroughItsVirtualQueries)
{
    const EditableModelingServiceSettings settings;
    const fs::path path = m_folder / "quiet.journal";
    // The derived header is passed as its base class. Its answer can reach the file just by a
    // virtual call, not by reading the stored texts.
    ASSERT_EQ(Write(QuietProductHeader(), &settings, path), kIsValueSpecified_Yes);
    const json header = json::parse(Read(path))["fileHeader"];
    EXPECT_EQ(header["companyName"], "Company");
    // An unanswered query still gives a member, with an empty text. In the file it looks the same
    // as a product name that was never set.
    EXPECT_EQ(header["productName"], "");
}

TEST_F(SettingsJournalFileTest, NothingIsWrittenWithoutSettingsPathOrFolder)
{
    const EditableModelingServiceSettings settings;
    const ModelingServiceSettingsJournalHeader header("P", "C");
    UTF16String empty;
    // Calls the journal function directly with an empty name, since this case concerns the name
    // itself. The two calls below go through Write.
    EXPECT_EQ(JournalUtil::JournalFileFromModelingServiceSettings(header, &settings, empty), kIsValueSpecified_No);
    EXPECT_EQ(Write(header, nullptr, m_folder / "null.journal"), kIsValueSpecified_No);
    // The missing folder is not created on the way. The entry count further down would show it
    // otherwise.
    EXPECT_EQ(Write(header, &settings, m_folder / "missing" / "run.journal"), kIsValueSpecified_No);
    // A folder in the file's place stays as it was.
    fs::create_directory(m_folder / "taken");
    EXPECT_EQ(Write(header, &settings, m_folder / "taken"), kIsValueSpecified_No);
    EXPECT_TRUE(fs::is_directory(m_folder / "taken"));
    // The one entry is the folder "taken", so none of the refused writes has left anything behind.
    EXPECT_EQ(Entries(), 1u);

    // A threshold that does not fit the message fails before any file exists.
    EditableModelingServiceSettings tooLarge;
    EditableFacetedBrepConvertSettings convert;
    convert.SetFacetedBrepFaceCountThreshold(uint64_t(1) << 32);
    tooLarge.SetFacetedBrepConvertSettings(&convert);
    // This failure is thrown and not answered with No. A caller that checks just the answer would
    // miss it.
    EXPECT_THROW(Write(header, &tooLarge, m_folder / "large.journal"), NumericConverterException);
    // Shows that the message is built before the folder is touched: the count is the same as
    // before the failed call.
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(SettingsJournalFileTest, HeaderTextsEndAtTheirFirstZeroUnit)
{
    const EditableModelingServiceSettings settings;
    // The length has to be given, because a constructor that takes just a pointer would already
    // stop at the zero. Nine units are the three of "Pro", the zero and the five of "ducer".
    ModelingServiceSettingsJournalHeader header(UTF8String("Pro\0ducer", size_t{9}), UTF8String("C"));
    header.SetCompanyName(UTF8String("Ac\0me", size_t{5}));
    const fs::path path = m_folder / "zero.journal";
    ASSERT_EQ(Write(header, &settings, path), kIsValueSpecified_Yes);
    const json written = json::parse(Read(path))["fileHeader"];
    EXPECT_EQ(written["companyName"], "Ac");
    // The header holds all nine units, but the file gets the three before the zero. Nothing after
    // it appears, not even in escaped form.
    EXPECT_EQ(written["producerName"], "Pro");
    EXPECT_EQ(written["consumerName"], "C");
}

// What stands at a path after a journal was written there, a link not
// followed.
struct Entry {
    mode_t type = 0;  // S_IFREG, S_IFCHR, ...; 0 when nothing stands there
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    std::string text;  // of a regular file
};

// Uses lstat, so a link is reported as a link and not as the file it points to. When nothing
// stands at the path, the entry keeps its zeros, and type 0 matches no real file type.
Entry EntryAt(const fs::path& path)
{
    Entry entry;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return entry;
    }
    // Splits the mode word into the file type and the twelve permission bits. 07777 includes the
    // set-uid, set-gid and sticky bits, which the case with mode 04755 needs.
    entry = {status.st_mode & S_IFMT, status.st_mode & 07777, status.st_uid, status.st_gid, ""};
    // Other kinds are not opened: opening a FIFO for reading would wait for a writer and hang the
    // test.
    if (S_ISREG(status.st_mode)) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        entry.text = text.str();
    }
    return entry;
}

// The same number that WriteAsNobody gives its child. The two must stay equal, or the files made
// for this user would not belong to the writer.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

// Returns void because ASSERT needs that. A failed ASSERT leaves just this helper, so the calling
// test goes on with the failure recorded.
void MakeFile(const fs::path& path, mode_t mode, uid_t owner, gid_t group)
{
    std::ofstream(path) << "old";
    // The owner is changed before the mode, because changing the owner can clear the set-uid bit,
    // which the case with 04755 needs. The separate chmod also makes the mode independent of the
    // process's umask.
    ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

TEST_F(SettingsJournalFileTest, OnlyARegularFileTheCallerMayWriteOrALinkIsReplaced)
{
    const bool root = ::geteuid() == 0;
    const uid_t me = ::geteuid();
    const gid_t myGroup = ::getegid();
    // The umask can be read just by setting it, so it is set to 0 and put back at once. No file is
    // made in between.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // The mode of a newly created file: with a umask of 022, 0666 becomes 0644. Cases that end
    // with this mode expect a new file that took over no rights.
    const mode_t fresh = 0666 & ~mask;

    struct Case {
        const char* what;
        std::function<void(const fs::path& path)> make;  // beside path, "target" is a link's target
        bool needsRoot;
        bool asNobody;  // written by a child process running as an unprivileged user
        IsValueSpecifiedEnum answer;
        mode_t type;  // what stands at the path afterwards
        mode_t mode;
        uid_t owner;
        gid_t group;
        bool journal;  // the journal stands there, not "old" or a node
    };
    const auto file = [](mode_t mode, uid_t owner, gid_t group) {
        // Captures by value, since the returned function is stored in the table and called after
        // this lambda's parameters are gone.
        return [=](const fs::path& path) { MakeFile(path, mode, owner, group); };
    };
    // Makes the target beside the path and links to it by its bare name, so the link works in
    // whichever folder the case is given.
    const auto linkTo = [=](mode_t mode) {
        return [=](const fs::path& path) {
            MakeFile(path.parent_path() / "target", mode, me, myGroup);
            fs::create_symlink("target", path);
        };
    };
    // A replaced regular file keeps its mode and owner, even when root writes over another user's
    // file. A link gives way to a new file with fresh rights, so the target's set-uid bit is not
    // carried over. Write permission alone is not enough: an unprivileged user is refused another
    // user's 0666 file. Devices, FIFOs and folders stay as they are.
    const Case cases[] = {
        {"absent", [](const fs::path&) {}, false, false, kIsValueSpecified_Yes, S_IFREG, fresh, me, myGroup, true},
        {"regular file", file(0640, me, myGroup), false, false, kIsValueSpecified_Yes, S_IFREG, 0640, me, myGroup,
         true},
        {"read-only file as an unprivileged user", file(0444, kNobody, kNoGroup), true, true, kIsValueSpecified_No,
         S_IFREG, 0444, kNobody, kNoGroup, false},
        {"another user's writable file as an unprivileged user", file(0666, me, myGroup), true, true,
         kIsValueSpecified_No, S_IFREG, 0666, me, myGroup, false},
        {"another user's file as root", file(0604, kNobody, kNoGroup), true, false, kIsValueSpecified_Yes, S_IFREG,
         0604, kNobody, kNoGroup, true},
        {"character device",
         [](const fs::path& path) { ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0); }, true,
         false, kIsValueSpecified_No, S_IFCHR, 0600, me, myGroup, false},
        {"FIFO", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, false, false,
         kIsValueSpecified_No, S_IFIFO, 0600, me, myGroup, false},
        {"folder", [](const fs::path& path) { ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); }, false, false,
         kIsValueSpecified_No, S_IFDIR, 0700, me, myGroup, false},
        {"link to a file", linkTo(0666), false, false, kIsValueSpecified_Yes, S_IFREG, fresh, me, myGroup, true},
        {"link to a set-uid file", linkTo(04755), false, false, kIsValueSpecified_Yes, S_IFREG, fresh, me, myGroup,
         true},
    };

    bool skipped = false;
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Skips just this row. The remaining rows still run for an ordinary user, and the skip is
        // reported after the loop.
        if (c.needsRoot && !root) {
            skipped = true;
            continue;
        }
        // The unprivileged user owns the folder, so only the rights on the
        // entry itself decide.
        const fs::path folder = m_folder / std::to_string(index++);
        fs::create_directory(folder);
        if (root) {
            ASSERT_EQ(::chown(folder.c_str(), kNobody, kNoGroup), 0);
        }
        const fs::path path = folder / "run.journal";
        c.make(path);
        // Taken before the write. In cases without a link nothing stands there, and two empty
        // entries compare equal afterwards, so no special case is needed.
        const Entry target = EntryAt(folder / "target");
        // Nothing is left beside the journal, and only a journal is added.
        const size_t entries = std::distance(fs::directory_iterator(folder), fs::directory_iterator()) +
                               (EntryAt(path).type == 0 && c.journal ? 1 : 0);

        // Runs either in a child without privileges or in this process, and both give the same
        // kind of answer to compare.
        EXPECT_EQ(c.asNobody ? WriteAsNobody(path) : Write(ModelingServiceSettingsJournalHeader("P", "C"),
                                                          &m_settings, path),
                  c.answer);
        const Entry after = EntryAt(path);
        EXPECT_EQ(after.type, c.type);
        // The mode is printed in octal on failure, the form in which the table gives it.
        EXPECT_EQ(after.mode, c.mode) << std::oct << after.mode;
        EXPECT_EQ(after.owner, c.owner);
        EXPECT_EQ(after.group, c.group);
        // The old content "old" lacks this member name, and the text of a device, FIFO or folder
        // is empty, so the search tells whether a journal stands there.
        EXPECT_EQ(after.text.find("\"fileHeader\"") != std::string::npos, c.journal);
        // The target must keep its text "old" and its mode. Writing through the link would change
        // the text.
        const Entry targetAfter = EntryAt(folder / "target");
        EXPECT_EQ(targetAfter.mode, target.mode);
        EXPECT_EQ(targetAfter.text, target.text);
        // With nothing there before, one entry is expected. In a link case the link and its target
        // make two, and two must remain. A helper file left behind would make three.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), entries);
    }
    if (skipped) {
        // Comes after the loop because it ends the test: the cases that could run have been
        // checked by then.
        GTEST_SKIP() << "devices and other users' files need root";
    }
}

TEST_F(SettingsJournalFileTest, NamesUpToTheLongestTheFileSystemTakesAreWritten)
{
    m_settings.SetWantStitch(true);
    // These lengths lie at and just below a limit of 255 for one name. A writer that made a helper
    // file by adding a suffix to the journal's own name could go past the limit here, although the
    // journal's name itself fits.
    for (const size_t length : {250, 255}) {
        SCOPED_TRACE(length);
        const fs::path path = m_folder / std::string(length, 'n');
        ASSERT_EQ(Write(ModelingServiceSettingsJournalHeader("P", "C"), &m_settings, path), kIsValueSpecified_Yes);
        EditableModelingServiceSettings back;
        EXPECT_EQ(back.ParseSerializedJournalString(UTF8String(Read(path).c_str())), kIsValueSpecified_Yes);
        StitchSettings* stitch = nullptr;
        // Reads the switch back from the file, since a hub that had kept its defaults would not
        // want the stitch.
        EXPECT_TRUE(back.WantStitch(stitch));
        // Removes the journal in each round, so the final count of zero speaks about helper files
        // and about the refused name alone.
        fs::remove(path);
    }
    // One character more than the limit. The write must answer No and leave nothing in the folder.
    EXPECT_EQ(Write(ModelingServiceSettingsJournalHeader("P", "C"), &m_settings, m_folder / std::string(256, 'n')),
              kIsValueSpecified_No);
    EXPECT_EQ(Entries(), 0u);
}

// ---- Journal text -------------------------------------------------------------------

// The fields that any journal with settings changes against a default hub,
// and those that one asking for a stitch changes.
const std::vector<std::string> kNoKirm = {"wantKirmConversion", "kirmConversionSettings"};
// Begins with the two names from kNoKirm, since these journals do not mention the Kirm conversion
// either, which reads as not wanted. Lists are compared in order, so the names must stand in the
// order of the record's fields.
const std::vector<std::string> kStitch = {"wantKirmConversion", "kirmConversionSettings", "wantStitch",
                                          "stitchSettings"};

TEST(SettingsJournalTextTest, OnlyJournalsWithSettingsReplaceTheSettings)
{
    struct Case {
        const char* text;
        IsValueSpecifiedEnum answer;
        std::vector<std::string> changed;  // against a default hub
    };
    // An empty settings object is still a settings object: it is accepted and turns the Kirm
    // conversion off. That change is what separates a journal that was applied from one that was
    // refused, which leaves the hub as it was.
    const Case cases[] = {
        {"", kIsValueSpecified_No, {}},
        {"not json", kIsValueSpecified_No, {}},
        {"[]", kIsValueSpecified_No, {}},
        {"{}", kIsValueSpecified_No, {}},
        {R"({"bWantStitch": true})", kIsValueSpecified_No, {}},  // settings text
        {R"({"modelingServiceSettings": {"bWantStitch": "maybe"}})", kIsValueSpecified_No, {}},
        {R"({"modelingServiceSettings": 3})", kIsValueSpecified_No, {}},
        {R"({"modelingServiceSettings": {}})", kIsValueSpecified_Yes, kNoKirm},
        {R"({"fileHeader": {"author": 1}, "modelingServiceSettings": {"bWantStitch": true, "unknown": [1]},
             "extra": {"deep": {}}})",
         kIsValueSpecified_Yes, kStitch},
        {R"({"modelingServiceSettings": {"specifiedTriangulatePolygonMeshOption": "TriangulatePolygonMeshOption_None"}})",
         kIsValueSpecified_Yes,
         {"wantKirmConversion", "kirmConversionSettings", "triangulatePolygonMeshOption"}},
        // Names match exactly; one that does not is dropped like an unknown
        // member.
        {R"({"modelingServiceSettings": {"specifiedTriangulatePolygonMeshOption": "triangulatepolygonmeshoption_none"}})",
         kIsValueSpecified_Yes, kNoKirm},
    };
    const EditableModelingServiceSettings defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new hub for each case, so a journal accepted earlier cannot hide or cause a change.
        EditableModelingServiceSettings hub;
        EXPECT_EQ(hub.ParseSerializedJournalString(UTF8String(c.text)), c.answer);
        EXPECT_EQ(ChangedFields(RecordOfObject(defaults), RecordOfObject(hub)), c.changed);
    }
}

TEST(SettingsJournalTextTest, MembersHoldValuesOfTheirFieldsTypes)
{
    struct Case {
        // Inserted as raw JSON text after the member's name, so a row can also hold things a JSON
        // library would not print, such as the same member twice.
        const char* settings;  // the "modelingServiceSettings" member, or a whole journal
        IsValueSpecifiedEnum answer;
        std::vector<std::string> changed;  // against a default hub
    };
    // Quotes are allowed for numbers but not for booleans: "0.5" is accepted and "true" is
    // refused. A null counts as a missing member. A repeated member is refused if its second value
    // has the wrong type, even though the first was fine. Types are checked whether or not the
    // step is wanted, as the row with just "pStitchSettings" shows.
    const Case cases[] = {
        // A boolean.
        {R"({"bWantStitch": "yes"})", kIsValueSpecified_No, {}},
        {R"({"bWantStitch": "true"})", kIsValueSpecified_No, {}},
        {R"({"bWantStitch": 1})", kIsValueSpecified_No, {}},
        {R"({"bWantStitch": {}})", kIsValueSpecified_No, {}},
        {R"({"bWantStitch": [true]})", kIsValueSpecified_No, {}},
        {R"({"bWantStitch": true, "bWantStitch": "yes"})", kIsValueSpecified_No, {}},
        {R"({"bWantStitch": true})", kIsValueSpecified_Yes, kStitch},
        {R"({"bWantStitch": null})", kIsValueSpecified_Yes, kNoKirm},
        // A number.
        {R"({"bWantStitch": true, "pStitchSettings": {"tolerance": true}})", kIsValueSpecified_No, {}},
        {R"({"bWantStitch": true, "pStitchSettings": {"tolerance": {}}})", kIsValueSpecified_No, {}},
        {R"({"bWantStitch": true, "pStitchSettings": {"tolerance": [0.5]}})", kIsValueSpecified_No, {}},
        {R"({"bWantStitch": true, "pStitchSettings": {"tolerance": "0.5"}})", kIsValueSpecified_Yes, kStitch},
        {R"({"bWantStitch": true, "pStitchSettings": {"tolerance": "NaN"}})", kIsValueSpecified_Yes, kStitch},
        {R"({"bWantStitch": true, "pStitchSettings": {"tolerance": "-Infinity"}})", kIsValueSpecified_Yes, kStitch},
        {R"({"bWantConvertPolygonMeshToBRep": true,
             "pPolygonMeshToBRepConversionSettings": {"polygonCountConversionThreshold": false}})",
         kIsValueSpecified_No, {}},
        {R"({"bWantConvertPolygonMeshToBRep": true,
             "pPolygonMeshToBRepConversionSettings": {"polygonCountConversionThreshold": "7"}})",
         kIsValueSpecified_Yes,
         {"wantKirmConversion", "kirmConversionSettings", "wantConvertPolygonMeshToBRep", "polygonMeshToBRepSettings"}},
        // An enumeration.
        {R"({"specifiedTriangulatePolygonMeshOption": true})", kIsValueSpecified_No, {}},
        {R"({"specifiedTriangulatePolygonMeshOption": 2})", kIsValueSpecified_Yes,
         {"wantKirmConversion", "kirmConversionSettings", "triangulatePolygonMeshOption"}},
        // Messages, lists and texts.
        {R"({"pStitchSettings": true})", kIsValueSpecified_No, {}},
        {R"({"bWantKirmApproximation": true, "pApproximationSettings": {"pGeomApproxData": {"crvData": {}}}})",
         kIsValueSpecified_No, {}},
        {R"({"bWantKirmApproximation": true, "pApproximationSettings": {"pGeomApproxData": {"crvData": [true]}}})",
         kIsValueSpecified_No, {}},
        {R"({"bWantKirmApproximation": true, "pApproximationSettings": {"pGeomApproxData": {"crvData": [{}]}}})",
         kIsValueSpecified_Yes,
         {"wantKirmConversion", "kirmConversionSettings", "wantKirmApproximation", "kirmApproximationSettings"}},
        // Members no schema defines are not looked into, at any depth.
        {R"({"unknown": {"bWantStitch": "yes", "pStitchSettings": 1}})", kIsValueSpecified_Yes, kNoKirm},
    };
    const EditableModelingServiceSettings defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        EditableModelingServiceSettings hub;
        const std::string journal = std::string(R"({"modelingServiceSettings": )") + c.settings + "}";
        EXPECT_EQ(hub.ParseSerializedJournalString(UTF8String(journal.c_str())), c.answer);
        // Names changed fields and not their values: a journal with a tolerance expects the same
        // list as one without. A refused journal must give an empty list, so nothing of it may
        // have been applied.
        EXPECT_EQ(ChangedFields(RecordOfObject(defaults), RecordOfObject(hub)), c.changed);
    }

    // The header is held to its schema too, although it is not read.
    EditableModelingServiceSettings hub;
    // A number in place of a text refuses the whole journal. In the second call null counts as
    // missing and the unknown member is ignored, so the journal is accepted.
    EXPECT_EQ(hub.ParseSerializedJournalString(
                  UTF8String(R"({"fileHeader": {"companyName": 1}, "modelingServiceSettings": {}})")),
              kIsValueSpecified_No);
    EXPECT_EQ(hub.ParseSerializedJournalString(
                  UTF8String(R"({"fileHeader": {"companyName": null, "x": 1}, "modelingServiceSettings": {}})")),
              kIsValueSpecified_Yes);
}

TEST(SettingsJournalTextTest, ARefusedSnapshotVersionThrowsAndKeepsTheSettings)
{
    EditableModelingServiceSettings hub;
    // Makes the hub differ from a default one. Otherwise a hub that was reset by the failed call
    // would look unchanged.
    hub.SetWantStitch(true);
    // Plain auto makes a copy of the record. A reference would compare the hub with itself and
    // find no difference.
    const auto before = RecordOfObject(hub);
    // The types are right, so this journal is not answered with No. It fails when the version is
    // applied, and that failure is reported by throwing.
    EXPECT_THROW(
        hub.ParseSerializedJournalString(UTF8String(
            R"({"modelingServiceSettings": {"bWantIncrementalTranslation": true, "specifiedSnapshotVersion": 6}})")),
        GeneralException);
    // The stitch and its settings must still be there. This holds just as long as the new settings
    // are built completely before they replace the old ones.
    EXPECT_EQ(ChangedFields(before, RecordOfObject(hub)), std::vector<std::string>{});
}

TEST(SettingsJournalTextTest, NestingBeyondTheParsersLimitIsRefused)
{
    // The nesting sits under an unknown member, whose content is otherwise not looked into, so
    // nothing but its depth can cause the refusal.
    std::string deep = R"({"modelingServiceSettings": {"unknown": )";
    for (int i = 0; i < 200; ++i) {
        deep += "{\"a\": ";
    }
    // Closes the 200 objects from the loop, then the settings object and the root. The text is
    // well-formed JSON, which rules out a syntax error as the reason.
    deep += "1" + std::string(200, '}') + "}}";
    EditableModelingServiceSettings hub;
    EXPECT_EQ(hub.ParseSerializedJournalString(UTF8String(deep.c_str())), kIsValueSpecified_No);
    // An accepted journal without this switch would have turned the conversion off, so true shows
    // that the hub kept its defaults.
    EXPECT_TRUE(RecordOfObject(hub).wantKirmConversion);
}

}  // namespace
}  // namespace Zel
