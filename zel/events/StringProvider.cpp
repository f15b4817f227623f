#include "zel/events/internal/StringProvider.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "zel/core/StringUtil.h"
#include "zel/platform/InputFile.h"

namespace Zel {

namespace {

namespace xc = xercesc;

// Entity references a document may expand in all before it is rejected. A
// string-resource file needs none beyond the predefined ones (which do not
// count); the limit stops exponential ("billion laughs") and quadratic
// blow-ups early.
constexpr unsigned int kEntityExpansionLimit = 100;

// Bounds of the document a file expands to, checked before the file is parsed
// for its table. The entity limit above counts expansions, not their size:
// one large internal entity referenced a hundred times would still expand a
// small file a hundredfold, and the tree would hold all of it. So the
// expanded document may hold at most 64 units (UTF-16) for each byte of the
// file and never more than 8 Mi units (16 MiB of text), names, attribute
// values and comments included, each node counted at least kNodeWeight.
constexpr size_t kExpansionPerByte = 64;
constexpr size_t kMaxExpandedUnits = size_t{8} << 20;
constexpr size_t kNodeWeight = 16;

// The file itself is held to the bytes of the expanded document's bound, and
// refused from its size alone: a file far past it is never read into memory
// nor buffered by the parser on its way to being refused.
constexpr uint64_t kMaxFileBytes = uint64_t{kMaxExpandedUnits} * sizeof(char16_t);

// Elements may nest this deep, entity replacement included. With namespace
// processing on, the parser walks the whole element stack for every start
// tag, so deep nesting costs time quadratic in the depth.
constexpr size_t kMaxDepth = 1000;

// Xerces counts its own initialisations, but the count is not guarded. Every
// provider of the process initialises and terminates under this lock, so the
// count stays right when providers are made on several threads, and a host
// that initialised Xerces itself keeps it initialised.
std::mutex& XercesPlatformMutex()
{
    static std::mutex mutex;
    return mutex;
}

class XercesPlatformReference {
public:
    XercesPlatformReference()
    {
        std::lock_guard lock(XercesPlatformMutex());
        xc::XMLPlatformUtils::Initialize();
    }
    ~XercesPlatformReference()
    {
        std::lock_guard lock(XercesPlatformMutex());
        xc::XMLPlatformUtils::Terminate();
    }
    XercesPlatformReference(const XercesPlatformReference&) = delete;
    XercesPlatformReference& operator=(const XercesPlatformReference&) = delete;
};

// Xerces stops at the first fatal error but keeps the tree it has built so
// far; a file that is not well-formed must give nothing at all, so the
// loader asks whether one occurred.
class FatalErrorFlag : public xc::ErrorHandler {
public:
    void warning(const xc::SAXParseException&) override {}
    void error(const xc::SAXParseException&) override {}
    void fatalError(const xc::SAXParseException&) override { m_raised = true; }
    void resetErrors() override { m_raised = false; }
    bool Raised() const { return m_raised; }

private:
    bool m_raised = false;
};

// Thrown out of the parser by DocumentMeasure when a bound is passed.
struct BoundPassed {};

// Measures a document as a parser without namespace processing streams it
// (that parser's cost does not grow with the depth), and stops it as soon as
// the document passes a bound: nothing of it is kept.
class DocumentMeasure : public xc::DefaultHandler {
public:
    explicit DocumentMeasure(size_t fileSize)
        : m_limit(std::min(kMaxExpandedUnits, kExpansionPerByte * std::max<size_t>(fileSize, 1)))
    {
    }

    void startElement(const XMLCh*, const XMLCh*, const XMLCh* qname, const xc::Attributes& attributes) override
    {
        if (++m_depth > kMaxDepth)
            throw BoundPassed();
        Add(xc::XMLString::stringLen(qname));
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i)
            Add(xc::XMLString::stringLen(attributes.getQName(i)) + xc::XMLString::stringLen(attributes.getValue(i)));
    }
    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override { --m_depth; }
    void characters(const XMLCh*, const XMLSize_t length) override { Add(length); }
    void ignorableWhitespace(const XMLCh*, const XMLSize_t length) override { Add(length); }
    void comment(const XMLCh*, const XMLSize_t length) override { Add(length); }
    void processingInstruction(const XMLCh* target, const XMLCh* data) override
    {
        Add(xc::XMLString::stringLen(target) + xc::XMLString::stringLen(data));
    }

private:
    void Add(size_t units)
    {
        m_units += std::max(units, kNodeWeight);
        if (m_units > m_limit)
            throw BoundPassed();
    }

    const size_t m_limit;
    size_t m_units = 0;
    size_t m_depth = 0;
};

// Whether the document in `content` stays within the bounds above. A file
// that is not well-formed passes here and fails the real parse.
bool WithinBounds(const std::string& content)
{
    xc::SecurityManager security;
    security.setEntityExpansionLimit(kEntityExpansionLimit);
    DocumentMeasure measure(content.size());
    const std::unique_ptr<xc::SAX2XMLReader> reader(xc::XMLReaderFactory::createXMLReader());
    reader->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, false);
    reader->setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(xc::XMLUni::fgXercesSchema, false);
    reader->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(xc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader->setProperty(xc::XMLUni::fgXercesSecurityManager, &security);
    reader->setContentHandler(&measure);
    reader->setLexicalHandler(&measure);
    reader->setErrorHandler(&measure);
    const xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(content.data()), content.size(),
                                       u"string-resources");
    try {
        reader->parse(source);
    } catch (const BoundPassed&) {
        return false;
    } catch (const xc::SAXParseException&) {
    }
    return true;
}

bool HasName(const xc::DOMNode* node, std::u16string_view name)
{
    if (node->getNodeType() != xc::DOMNode::ELEMENT_NODE)
        return false;
    const XMLCh* nodeName = node->getNodeName();
    return nodeName && std::u16string_view(nodeName) == name;
}

// The text of all descendants of `node`, in document order. Walked without
// recursion: element nesting depth is the file's to choose.
UTF16String TextContent(const xc::DOMNode* node)
{
    std::u16string text;
    const xc::DOMNode* current = node->getFirstChild();
    while (current) {
        const auto type = current->getNodeType();
        if (type == xc::DOMNode::TEXT_NODE || type == xc::DOMNode::CDATA_SECTION_NODE) {
            if (const XMLCh* value = current->getNodeValue())
                text += value;
        }
        if (type != xc::DOMNode::COMMENT_NODE && type != xc::DOMNode::PROCESSING_INSTRUCTION_NODE
            && current->getFirstChild()) {
            current = current->getFirstChild();
            continue;
        }
        while (current != node && !current->getNextSibling())
            current = current->getParentNode();
        current = current == node ? nullptr : current->getNextSibling();
    }
    return UTF16String(text.data(), text.size());
}

// A plain unsigned decimal number of 32 bits; anything else is id 0.
// StringUtil::ToUnsignedlong alone would take blanks and a sign, and "-1"
// would become 4294967295.
uint32_t ResourceId(const XMLCh* attribute)
{
    if (!attribute || !*attribute)
        return 0;
    std::string digits;
    for (const XMLCh* unit = attribute; *unit; ++unit) {
        if (*unit < u'0' || *unit > u'9')
            return 0;
        digits += static_cast<char>(*unit);
    }
    uint32_t id = 0;
    if (StringUtil::ToUnsignedlong(digits.c_str(), id, 10) != StringUtil::kConversionStatus_Ok)
        return 0;
    return id;
}

bool ReadFile(const UTF16String& path, std::string& content)
{
    const UTF8String narrow(path);
    const std::string name(narrow.Value(), narrow.Length());
    if (name.empty() || name.find('\0') != std::string::npos)
        return false;
    // A FIFO, a device or a folder in the file's place is refused before
    // anything is read from it.
    try {
        platform::InputFile file = platform::OpenInputFile(name.c_str(), kMaxFileBytes);
        return file.error == 0 && platform::ReadInputFile(file, content, kMaxFileBytes) == 0;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace

StringProvider::StringProvider(const UTF16String& path) : m_path(path)
{
    Load();
}

StringProvider::~StringProvider() = default;

UTF8String StringProvider::GetLocale() const
{
    return m_locale;
}

UTF16String StringProvider::GetString(unsigned int id) const
{
    const auto found = m_table.find(id);
    // A miss would be an assertion report, and those are switched off for
    // good: it is simply the empty text.
    return found != m_table.end() ? found->second : UTF16String();
}

void StringProvider::Load()
{
    // The file is read here rather than by the parser, so that the path is
    // always a local file name and never a URL the parser would fetch.
    std::string content;
    if (!ReadFile(m_path, content))
        return;

    // Outside the try block: the exceptions Xerces throws keep memory of its
    // platform, which must stay initialised until they are destroyed at the
    // end of their handler.
    std::optional<XercesPlatformReference> platform;
    try {
        platform.emplace();
    } catch (const xc::XMLException&) {
        return;
    }

    try {
        if (!WithinBounds(content))
            return;

        xc::SecurityManager security;
        security.setEntityExpansionLimit(kEntityExpansionLimit);

        FatalErrorFlag errors;
        xc::XercesDOMParser parser;
        parser.setDoNamespaces(true);
        parser.setValidationScheme(xc::XercesDOMParser::Val_Never);
        parser.setDoSchema(false);
        parser.setLoadSchema(false);
        parser.setLoadExternalDTD(false);
        // With no entity resolver installed this refuses every external
        // entity: the parse fails instead of opening a file or a URL.
        parser.setDisableDefaultEntityResolution(true);
        parser.setSecurityManager(&security);
        // Entity replacement text goes straight into the tree, so names and
        // texts read the same as if the file had been written out in full.
        parser.setCreateEntityReferenceNodes(false);
        parser.setErrorHandler(&errors);

        const xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(content.data()), content.size(),
                                           u"string-resources");
        parser.parse(source);
        if (errors.Raised())
            return;

        const xc::DOMDocument* document = parser.getDocument();
        const xc::DOMElement* root = document ? document->getDocumentElement() : nullptr;
        if (!root)
            return;

        const xc::DOMNode* resources = nullptr;
        for (const xc::DOMNode* child = root->getFirstChild(); child; child = child->getNextSibling()) {
            if (HasName(child, u"locale")) {
                m_locale = UTF8String(TextContent(child));
            } else if (HasName(child, u"resources")) {
                resources = child;
                break;
            }
        }
        if (!resources)
            return;

        for (const xc::DOMNode* child = resources->getFirstChild(); child; child = child->getNextSibling()) {
            if (!HasName(child, u"resource"))
                continue;
            const auto* element = static_cast<const xc::DOMElement*>(child);
            m_table[ResourceId(element->getAttribute(u"ID"))] = TextContent(element);
        }
    } catch (const xc::XMLException&) {
    } catch (const xc::SAXException&) {
    } catch (const xc::DOMException&) {
    } catch (const xc::OutOfMemoryException&) {
    } catch (const std::exception&) {
    }
}

}  // namespace Zel
