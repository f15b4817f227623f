// The string table read from an XML string-resource file, seen through
// MessageProvider::GetIStringProvider: the file grammar, ids, missing and
// malformed files, and the refusal of entity bombs and external entities.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/events/ExceptionTestCases.h"   // U16, U8
#include "tests/events/ResourceFile.h"
#include "tests/support/HostilePaths.h"
#include "zel/events/IStringProvider.h"
#include "zel/events/MessageProvider.h"

namespace Zel::test {
namespace {

// Writes XML to a temporary file, makes a MessageProvider from its path and compares the locale
// and texts it then hands out with the expected ones. A refused file and an unknown id look alike
// from outside, since both give empty strings, so files expected to fail also hold a resource that
// would otherwise load. The case tables feed ExpectLoaded, and their names go into the failure
// trace. To show that external entities are left alone, OpenWatch and ConnectionTrap are set up
// before the provider is made and asked afterwards.
struct Loaded {
    std::string locale;
    std::vector<std::pair<unsigned int, std::u16string>> texts;   // expected GetString results
};

struct FileCase {
    const char* name;
    std::string xml;
    Loaded expected;
};

// The root is called root here but strings in ResourceXml, and files of both kinds load, so the
// name of the root element plays no part.
std::string Wrap(const std::string& body)
{
    return "<?xml version=\"1.0\"?>\n<root>" + body + "</root>";
}

// An id counts only if it is plain decimal digits that fit in 32 bits; anything else is filed
// under 0. So "+7", " 8" and "9 " all land on 0, where the last one, c, wins, and "-5" doesn't
// wrap round to 4294967291. An attribute written id instead of ID counts as missing and also gives
// 0.
const std::vector<FileCase>& FileCases()
{
    // Failure is all or nothing: the malformed case has a complete locale and resource before the
    // unclosed element, and still both are expected empty. Nested text is joined in document order
    // without comments, so a, b, c, d and the CDATA section make abcd<e>.
    static const std::vector<FileCase> cases = {
        {"locale before resources, duplicate id: the last one wins",
         Wrap("<locale>C.UTF-8</locale><resources><resource ID=\"1000\">first</resource>"
              "<resource ID=\"1001\">other</resource><resource ID=\"1000\">second</resource></resources>"),
         {"C.UTF-8", {{1000, u"second"}, {1001, u"other"}, {1002, u""}}}},
        {"locale after resources is never read",
         Wrap("<resources><resource ID=\"5\">five</resource></resources><locale>C.UTF-8</locale>"),
         {"", {{5, u"five"}}}},
        {"a later locale before resources replaces an earlier one",
         Wrap("<locale>C</locale><other/><locale>POSIX</locale><resources/><locale>C.UTF-8</locale>"), {"POSIX", {}}},
        {"only the first resources element is read",
         Wrap("<resources><resource ID=\"1\">one</resource></resources>"
              "<resources><resource ID=\"1\">late</resource><resource ID=\"2\">two</resource></resources>"),
         {"", {{1, u"one"}, {2, u""}}}},
        {"the largest id", Wrap("<resources><resource ID=\"4294967295\">max</resource></resources>"),
         {"", {{4294967295u, u"max"}, {0, u""}}}},
        {"leading zeros are decimal", Wrap("<resources><resource ID=\"0010\">ten</resource></resources>"),
         {"", {{10, u"ten"}, {8, u""}}}},
        {"id with trailing characters", Wrap("<resources><resource ID=\"12a\">x</resource></resources>"),
         {"", {{0, u"x"}, {12, u""}}}},
        {"empty id", Wrap("<resources><resource ID=\"\">x</resource></resources>"), {"", {{0, u"x"}}}},
        {"missing id", Wrap("<resources><resource>x</resource></resources>"), {"", {{0, u"x"}}}},
        {"id above 32 bits", Wrap("<resources><resource ID=\"4294967296\">x</resource></resources>"),
         {"", {{0, u"x"}}}},
        {"negative id", Wrap("<resources><resource ID=\"-5\">x</resource></resources>"),
         {"", {{0, u"x"}, {4294967291u, u""}}}},
        {"signed or padded id", Wrap("<resources><resource ID=\"+7\">a</resource><resource ID=\" 8\">b</resource>"
                                     "<resource ID=\"9 \">c</resource></resources>"),
         {"", {{0, u"c"}, {7, u""}, {8, u""}, {9, u""}}}},
        {"hexadecimal id", Wrap("<resources><resource ID=\"0x10\">x</resource></resources>"),
         {"", {{0, u"x"}, {16, u""}}}},
        {"empty resource and nested text",
         Wrap("<resources><resource ID=\"1\"/><resource ID=\"2\">a<b>b<c>c</c></b><!-- no -->d<![CDATA[<e>]]>"
              "</resource></resources>"),
         {"", {{1, u""}, {2, u"abcd<e>"}}}},
        {"escapes, entities and non-ASCII text",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE root [<!ENTITY who \"the wall\">]>"
         "<root><resources><resource ID=\"3\">&who; &amp; &who; &lt;&#x20AC;&gt; \xC3\xA9</resource>"
         "</resources></root>",
         {"", {{3, u"the wall & the wall <\u20AC> \u00e9"}}}},
        {"names are compared as written",
         "<root xmlns:x=\"urn:x\"><x:resources><resource ID=\"1\">x</resource></x:resources>"
         "<Resources><resource ID=\"2\">y</resource></Resources>"
         "<resources><Resource ID=\"3\">z</Resource><resource id=\"4\">w</resource></resources></root>",
         {"", {{1, u""}, {2, u""}, {3, u""}, {0, u"w"}}}},
        {"root without children", "<root/>", {"", {{0, u""}}}},
        {"malformed XML gives an empty provider",
         Wrap("<locale>C</locale><resources><resource ID=\"1\">one</resource></resources><unclosed>"),
         {"", {{1, u""}}}},
        // The parser throws from inside; its exception outlives the parse.
        {"unsupported XML version",
         "<?xml version=\"1.;\"?><root><locale>C</locale><resources><resource ID=\"1\">one</resource>"
         "</resources></root>",
         {"", {{1, u""}}}},
        {"not XML at all", "this is not a resource file", {"", {{0, u""}}}},
        {"empty file", "", {"", {{0, u""}}}},
    };
    return cases;
}

// An expected empty text stands for an id that must not be found as well as for an empty resource,
// because GetString answers both alike.
void ExpectLoaded(const IStringProvider& strings, const Loaded& expected)
{
    EXPECT_EQ(U8(strings.GetLocale()), expected.locale);
    for (const auto& [id, text] : expected.texts)
        EXPECT_EQ(U16(strings.GetString(id)), text) << "id " << id;
}

TEST(StringProviderTest, ReadsTheFileGrammar)
{
    for (const FileCase& c : FileCases()) {
        SCOPED_TRACE(c.name);
        // Removed at the end of each pass, so it has to be declared before the provider that reads
        // it.
        TempFile file(c.xml);
        MessageProvider provider(file.Path16());
        // Even a file that can't be parsed must give a provider object. The check is fatal because
        // the next line dereferences it.
        ASSERT_NE(provider.GetIStringProvider(), nullptr);
        ExpectLoaded(*provider.GetIStringProvider(), c.expected);
    }
}

TEST(StringProviderTest, MissingOrUnreadableFileGivesAnEmptyProvider)
{
    // Tries a file that doesn't exist, a directory and an empty path.
    for (const char16_t* path : {u"/nonexistent/zel/strings.xml", u"/tmp", u""}) {
        SCOPED_TRACE(U8(UTF8String(UTF16String(path))));
        MessageProvider provider{UTF16String(path)};
        ExpectLoaded(*provider.GetIStringProvider(), {"", {{1000, u""}, {0, u""}}});
    }
    // A path is a file name, never a URL to fetch.
    MessageProvider byUrl(u"http://127.0.0.1:9/strings.xml");
    EXPECT_EQ(U16(byUrl.GetIStringProvider()->GetString(1000)), u"");
}

// Every path that is no resource file leaves the provider empty at once: no
// wait for a writer, no reading of an endless stream, nothing of a file past
// the bound read into memory.
TEST(StringProviderTest, PathsThatAreNoResourceFileGiveAnEmptyProviderAtOnce)
{
    // 16 MiB, or 16777216 bytes. The same value sizes the hostile files and the file below that
    // must still load.
    const uint64_t bound = uint64_t{16} << 20;
    HostilePaths paths("<?xml version=\"1.0\" encoding=\"UTF-8\"", bound);
    // The provider is made inside the callback, so loading is part of the work being limited. Id 0
    // is asked as well as 1 because malformed ids end up there.
    ExpectAnsweredWithinLimits(paths, [](const HostilePath& c) {
        MessageProvider provider{UTF16String(UTF8String(c.path.c_str()))};
        const IStringProvider& strings = *provider.GetIStringProvider();
        return strings.GetString(0).Length() == 0 && strings.GetString(1).Length() == 0 &&
               strings.GetLocale().Length() == 0;
    });

    // The bound itself is still read: a file of exactly 16 MiB loads.
    std::string xml = ResourceXml({{1, "one"}});
    // Pads with spaces after the closing root tag, where XML allows white space, so the file
    // reaches the exact size and stays well-formed.
    xml.resize(bound, ' ');
    TempFile file(xml);
    MessageProvider provider(file.Path16());
    EXPECT_EQ(U16(provider.GetIStringProvider()->GetString(1)), u"one");
}

TEST(StringProviderTest, EntityExpansionBombIsRefused)
{
    // Each level names the one below ten times, so lol9 stands for 10^9 copies of a three-letter
    // text: some 3 GB from about 700 bytes of declarations.
    std::string doctype = "<!DOCTYPE root [<!ENTITY lol0 \"lol\">";
    for (int level = 1; level <= 9; ++level) {
        doctype += "<!ENTITY lol" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i)
            doctype += "&lol" + std::to_string(level - 1) + ";";
        doctype += "\">";
    }
    doctype += "]>";
    TempFile file("<?xml version=\"1.0\"?>" + doctype +
                  "<root><locale>C</locale><resources><resource ID=\"1\">&lol9;</resource>"
                  "<resource ID=\"2\">two</resource></resources></root>");
    MessageProvider provider(file.Path16());
    // The second resource and the locale are harmless by themselves, yet they must be empty too,
    // since the whole file is refused.
    ExpectLoaded(*provider.GetIStringProvider(), {"", {{1, u""}, {2, u""}}});
}

// Each file holds a resource that must be read when the file is within the
// bounds of expansion and nesting, and nothing at all when it is past them.
struct BoundCase {
    const char* name;
    std::string xml;
    bool loads;
};

// `depth` elements, each inside the one before.
std::string Chain(size_t depth)
{
    // Opening and closing tags grow in separate strings, so depth 2 gives <n><n></n></n>. Every
    // element is closed, which also makes the result usable as the replacement text of an entity.
    std::string open;
    std::string close;
    for (size_t i = 0; i < depth; ++i) {
        open += "<n>";
        close += "</n>";
    }
    return open + close;
}

std::string Nested(size_t depth)
{
    // The root adds one level: a depth of 999 makes 1000 levels and loads, while 1000 makes 1001
    // and doesn't. The resource stands before the chain, so an empty result means that text
    // already read was dropped.
    return "<root><resources><resource ID=\"1\">one</resource></resources>" + Chain(depth) + "</root>";
}

std::string Expanded(size_t entitySize, int references)
{
    // The expanded size is entitySize times references: 65536 * 60 = 3932160 characters still
    // load, and 65536 * 70 = 4587520 don't. The file itself stays small, so only the expansion can
    // be what is refused.
    std::string xml = "<!DOCTYPE root [<!ENTITY big \"" + std::string(entitySize, 'x') + "\">]><root><resources>"
                      "<resource ID=\"1\">one</resource><resource ID=\"2\">";
    for (int i = 0; i < references; ++i)
        xml += "&big;";
    return xml + "</resource></resources></root>";
}

// An entity whose replacement is markup: the elements it makes nest too.
std::string NestedByEntity(size_t depth)
{
    // As written, the file is only a few levels deep; the rest appears when the entity is
    // expanded. With root, a and b on top, a depth of 998 makes 1001 levels and 900 makes 903.
    return "<!DOCTYPE root [<!ENTITY deep \"" + Chain(depth) + "\">]><root><resources>"
           "<resource ID=\"1\">one</resource></resources><a><b>&deep;</b></a></root>";
}

TEST(StringProviderTest, FilesPastTheBoundsOfExpansionOrNestingGiveAnEmptyProvider)
{
    const BoundCase cases[] = {
        // Root, the nested elements: the bound is 1000 levels.
        {"nested 999 deep", Nested(999), true},
        {"nested 1000 deep", Nested(1000), false},
        {"nested 100000 deep", Nested(100000), false},
        {"nested past the bound by an entity", NestedByEntity(998), false},
        {"nested within the bound by an entity", NestedByEntity(900), true},
        {"a 1 MiB entity referenced 99 times", Expanded(1u << 20, 99), false},
        {"a 64 KiB entity referenced 70 times", Expanded(1u << 16, 70), false},
        {"a 64 KiB entity referenced 60 times", Expanded(1u << 16, 60), true},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFile file(c.xml);
        MessageProvider provider(file.Path16());
        // Only resource 1 is asked for, because each generated file has it ahead of the part that
        // may break a bound.
        EXPECT_EQ(U16(provider.GetIStringProvider()->GetString(1)), c.loads ? u"one" : u"");
    }
}

// Watches a file for being opened or read.
class OpenWatch {
public:
    // inotify reports only what happens after the watch is added, so this must be made before the
    // provider under test. Non-blocking mode lets Touched return at once when nothing has
    // happened.
    explicit OpenWatch(const std::string& path) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // A non-fatal check, because the fatal ones return from the function and can't be used in
        // a constructor.
        EXPECT_GE(m_fd, 0);
        EXPECT_GE(inotify_add_watch(m_fd, path.c_str(), IN_OPEN | IN_ACCESS), 0);
    }
    ~OpenWatch() { ::close(m_fd); }
    bool Touched() const
    {
        char events[4096];
        const ssize_t size = ::read(m_fd, events, sizeof events);
        // EAGAIN is the only answer that means no events. Any other error counts as touched, so a
        // broken watch fails the test instead of passing it. Reading also uses up the events, so a
        // second call would report only newer ones.
        return size > 0 || (size < 0 && errno != EAGAIN);
    }

private:
    int m_fd;
};

// A local HTTP "server" that never answers: it only records connections.
class ConnectionTrap {
public:
    ConnectionTrap() : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
    {
        // Zeroing the address leaves the port at 0, which asks the kernel for a free one.
        // getsockname then tells which port it chose.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // From here on the kernel completes connections by itself and queues them, so a client
        // gets through without any thread accepting, and Connected can find it later.
        EXPECT_EQ(::listen(m_fd, 8), 0);
        socklen_t size = sizeof address;
        EXPECT_EQ(::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size), 0);
        m_port = ntohs(address.sin_port);
    }
    ~ConnectionTrap() { ::close(m_fd); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/strings.ent"; }
    // Takes one waiting connection from the queue, if there is one, and closes it. The socket is
    // non-blocking, so an empty queue answers false immediately.
    bool Connected() const
    {
        const int client = ::accept(m_fd, nullptr, nullptr);
        if (client >= 0)
            ::close(client);
        return client >= 0;
    }

private:
    int m_fd;
    int m_port = 0;
};

struct ExternalForm {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything. The URL comes
    // as an argument because the path or port is known only while the test runs.
    std::string (*xml)(const std::string& url);
    Loaded expected;
};

const std::vector<ExternalForm>& ExternalForms()
{
    static const std::vector<ExternalForm> forms = {
        {"general entity in a text",
         [](const std::string& url) {
             // The brackets tell refusal from omission: if the reference were merely skipped, the
             // text would be [] and not empty.
             return "<?xml version=\"1.0\"?><!DOCTYPE root [<!ENTITY ext SYSTEM \"" + url +
                    "\">]><root><resources><resource ID=\"1\">[&ext;]</resource>"
                    "<resource ID=\"2\">two</resource></resources></root>";
         },
         {"", {{1, u""}, {2, u""}}}},
        {"parameter entity in the internal subset",
         [](const std::string& url) {
             // The reference sits inside the DTD and the body doesn't use it, yet the harmless
             // resource 2 is lost as well.
             return "<?xml version=\"1.0\"?><!DOCTYPE root [<!ENTITY % ext SYSTEM \"" + url +
                    "\"> %ext;]><root><resources><resource ID=\"2\">two</resource></resources></root>";
         },
         {"", {{2, u""}}}},
        // The external subset is simply not loaded: such a file still reads.
        {"external DTD",
         [](const std::string& url) {
             // Nothing in the body depends on the DTD, so the locale and resource 2 can be read
             // without it.
             return "<?xml version=\"1.0\"?><!DOCTYPE root SYSTEM \"" + url +
                    "\"><root><locale>C</locale><resources><resource ID=\"2\">two</resource></resources></root>";
         },
         {"C", {{2, u"two"}}}},
    };
    return forms;
}

TEST(StringProviderTest, ExternalFileEntitiesAreNeverRead)
{
    TempFile secret("SECRET");
    for (const ExternalForm& form : ExternalForms()) {
        SCOPED_TRACE(form.name);
        TempFile file(form.xml("file://" + secret.Path()));
        // Made after the secret was written, so that writing isn't reported, and made anew for
        // each form, so one form's events can't be blamed on the next.
        OpenWatch watch(secret.Path());
        MessageProvider provider(file.Path16());
        EXPECT_FALSE(watch.Touched());
        ExpectLoaded(*provider.GetIStringProvider(), form.expected);
    }
}

TEST(StringProviderTest, ExternalHttpEntitiesAreNeverFetched)
{
    ConnectionTrap trap;
    for (const ExternalForm& form : ExternalForms()) {
        SCOPED_TRACE(form.name);
        TempFile file(form.xml(trap.Url()));
        MessageProvider provider(file.Path16());
        // Asked within each pass, so that the trace names the form that caused a connection. The
        // trap itself serves all forms.
        EXPECT_FALSE(trap.Connected());
        ExpectLoaded(*provider.GetIStringProvider(), form.expected);
    }
}

// Each provider initialises and terminates the XML parser's platform; made on
// several threads at once, every one must still read its file.
TEST(StringProviderTest, ProvidersMadeOnSeveralThreadsAllLoad)
{
    TempFile file(ResourceXml({{1000, "start"}}, "C"));
    std::vector<std::thread> threads;
    // One counter for each thread, sized before any thread starts so that the elements never move.
    // Each thread writes only its own, which makes locks or atomics unnecessary.
    std::vector<int> failures(4, 0);
    for (size_t t = 0; t < failures.size(); ++t) {
        // The index is captured by value because the loop goes on changing it. The rest is
        // captured by reference and stays alive until the joins below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                // Made and destroyed in every pass, 4 * 25 = 100 times in all, so one thread's
                // shutdown can fall into the middle of another's parse.
                MessageProvider provider(file.Path16());
                if (U16(provider.GetIStringProvider()->GetString(1000)) != u"start")
                    ++failures[t];
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    // The counters are read only after all the joins, when no thread can still be writing them.
    for (const int count : failures)
        EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace Zel::test
