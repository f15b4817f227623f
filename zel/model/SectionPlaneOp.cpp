#include "zel/model/SectionPlaneOp.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zel {

namespace {

constexpr uint32_t kNoPosition = std::numeric_limits<uint32_t>::max();
constexpr size_t kShortestOperation = 6;  // "+(1,2)"

// What StringUtil::ToInt accepts in base 10, over exactly these bytes: leading
// white space as the C runtime sees it, an optional sign, digits, nothing
// after them, and the signed 32-bit range. It stops at the first byte that
// cannot belong to a number, so an operation's text costs a byte or two.
bool ReadIndex(std::string_view text, int32_t& value)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t digits = i;
    constexpr uint64_t kBeyondRange = uint64_t{1} << 32;
    uint64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + static_cast<uint64_t>(text[i] - '0');
        if (magnitude > kBeyondRange) {
            magnitude = kBeyondRange;  // saturate; any further digit keeps it out of range
        }
    }
    if (i == digits || i != text.size()) {
        return false;
    }
    const uint64_t limit = negative ? uint64_t{1} << 31 : uint64_t{std::numeric_limits<int32_t>::max()};
    if (magnitude > limit) {
        return false;
    }
    value = static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude));
    return true;
}

struct Range {
    uint32_t begin;
    uint32_t end;  // one past the last byte
};

// The bracket structure of a whole text, found in one pass, so that each
// operation reads only the bytes of its own level and jumps over its nested
// groups: every byte is looked at by a bounded number of operations.
class TextStructure {
public:
    explicit TextStructure(std::string_view text) : m_text(text), m_partner(text.size(), kNoPosition)
    {
        std::vector<uint32_t> open;
        for (uint32_t i = 0; i < text.size(); ++i) {
            switch (text[i]) {
            case '(':
                open.push_back(i);
                break;
            case ')':
                if (!open.empty()) {
                    m_partner[open.back()] = i;
                    open.pop_back();
                }
                break;
            case ',':
                m_commas.push_back(i);
                break;
            default:
                break;
            }
        }
    }

    // Splits the inner text of the operation [begin, end) into its two
    // operands, the text of a node that starts with the operator and "(" and
    // ends with ")". Reads the level of the inner text from left to right:
    // the left operand ends at the first comma or with the first group, the
    // right operand is the last group after it (with the byte before), or
    // else the text after the last comma at any depth.
    bool Split(Range node, Range& left, Range& right) const
    {
        const uint32_t inner = node.begin + 2;
        const uint32_t innerEnd = node.end - 1;
        // Every ")" inside must close a "(" inside. In the whole text the "("
        // after the operator pairs with the first ")" that closes more than
        // the inner text opened; when that ")" lies inside, it closes nothing
        // there.
        const uint32_t first = m_partner[node.begin + 1];
        if (first != kNoPosition && first < innerEnd) {
            return false;
        }
        bool haveLeft = false;
        bool haveRight = false;
        // The last comma of this level, and whether it comes after every
        // group (and so is the last comma at any depth).
        uint32_t levelComma = kNoPosition;
        bool commaIsLast = true;
        for (uint32_t i = inner; i < innerEnd;) {
            const char byte = m_text[i];
            if (byte == '(') {
                const uint32_t close = m_partner[i];
                commaIsLast = false;
                if (close == kNoPosition || close >= innerEnd) {
                    break;  // open to the end: nothing more on this level
                }
                if (!haveLeft) {
                    left = {inner, close + 1};
                    haveLeft = true;
                } else {
                    right = {i - 1, close + 1};
                    haveRight = true;
                }
                i = close + 1;
                continue;
            }
            if (byte == ',') {
                if (!haveLeft) {
                    if (i == inner) {
                        return false;
                    }
                    left = {inner, i};
                    haveLeft = true;
                }
                levelComma = i;
                commaIsLast = true;
            }
            ++i;
        }
        if (!haveLeft) {
            return false;
        }
        if (haveRight) {
            return true;
        }
        const uint32_t comma = levelComma != kNoPosition && commaIsLast ? levelComma : LastCommaBefore(innerEnd);
        if (comma == kNoPosition || comma < inner || comma + 1 == innerEnd) {
            return false;
        }
        right = {comma + 1, innerEnd};
        return true;
    }

private:
    uint32_t LastCommaBefore(uint32_t end) const
    {
        const auto after = std::lower_bound(m_commas.begin(), m_commas.end(), end);
        return after == m_commas.begin() ? kNoPosition : *(after - 1);
    }

    std::string_view m_text;
    std::vector<uint32_t> m_partner;  // of each "(": its ")", or kNoPosition
    std::vector<uint32_t> m_commas;   // ascending
};

bool HasOperationShape(std::string_view text)
{
    return text.size() >= kShortestOperation && (text[0] == '*' || text[0] == '+') && text[1] == '(' &&
           text.back() == ')';
}

}  // namespace

struct SectionPlaneOp::Access {
    using Node = std::unique_ptr<SectionPlaneOp>;

    // Destroys a tree without recursion and without allocating: a node with
    // a left operand is rotated to the right until it has none, and is then
    // deleted with nothing below it on that side.
    static void Release(Node node) noexcept
    {
        while (node) {
            if (node->m_left) {
                Node left = std::move(node->m_left);
                node->m_left = std::move(left->m_right);
                left->m_right = std::move(node);
                node = std::move(left);
            } else {
                Node right = std::move(node->m_right);
                node.reset();
                node = std::move(right);
            }
        }
    }

    static void DropOperands(SectionPlaneOp& op) noexcept
    {
        Release(std::move(op.m_left));
        Release(std::move(op.m_right));
    }

    // A copy of the whole tree, node for node; a failed allocation frees
    // what was copied so far.
    static Node Clone(const SectionPlaneOp& source)
    {
        Node root = std::make_unique<SectionPlaneOp>();
        std::vector<std::pair<const SectionPlaneOp*, SectionPlaneOp*>> pending{{&source, root.get()}};
        while (!pending.empty()) {
            const auto [from, to] = pending.back();
            pending.pop_back();
            to->m_operation = from->m_operation;
            to->m_index = from->m_index;
            if (from->m_left) {
                to->m_left = std::make_unique<SectionPlaneOp>();
                pending.emplace_back(from->m_left.get(), to->m_left.get());
            }
            if (from->m_right) {
                to->m_right = std::make_unique<SectionPlaneOp>();
                pending.emplace_back(from->m_right.get(), to->m_right.get());
            }
        }
        return root;
    }

    static bool HasBothOperands(const SectionPlaneOp& op) { return op.m_left && op.m_right; }

    static void Parse(SectionPlaneOp& root, const UTF8String& text)
    {
        const std::string_view whole(text.Value(), text.Length());
        int32_t value = 0;
        if (ReadIndex(whole, value)) {
            root.BecomeLeaf(static_cast<uint64_t>(int64_t{value}));
            return;
        }
        if (!HasOperationShape(whole) || whole.size() >= kNoPosition) {
            return;
        }
        const TextStructure structure(whole);
        struct Pending {
            SectionPlaneOp* node;
            Range range;
            uint32_t depth;  // operations above the node
        };
        std::vector<Pending> pending{{&root, {0, static_cast<uint32_t>(whole.size())}, 0}};
        while (!pending.empty()) {
            const Pending item = pending.back();
            pending.pop_back();
            const std::string_view part = whole.substr(item.range.begin, item.range.end - item.range.begin);
            if (ReadIndex(part, value)) {
                item.node->BecomeLeaf(static_cast<uint64_t>(int64_t{value}));
                continue;
            }
            Range left{};
            Range right{};
            if (!HasOperationShape(part) || item.depth >= kMaxNestingDepth ||
                !structure.Split(item.range, left, right)) {
                continue;  // stays invalid
            }
            SectionPlaneOp& node = *item.node;
            node.m_left = std::make_unique<SectionPlaneOp>();
            node.m_right = std::make_unique<SectionPlaneOp>();
            node.m_operation = part[0] == '*' ? kSectionPlaneOp_Intersection : kSectionPlaneOp_Union;
            pending.push_back({node.m_left.get(), left, item.depth + 1});
            pending.push_back({node.m_right.get(), right, item.depth + 1});
        }
    }

    static void Write(const SectionPlaneOp& root, std::string& out)
    {
        // A node to write, or (node null) a byte that closes or separates.
        struct Step {
            const SectionPlaneOp* node;
            char byte;
        };
        std::vector<Step> steps{{&root, '\0'}};
        while (!steps.empty()) {
            const Step step = steps.back();
            steps.pop_back();
            if (step.node == nullptr) {
                out.push_back(step.byte);
                continue;
            }
            const SectionPlaneOp& node = *step.node;
            switch (node.m_operation) {
            case kSectionPlaneOp_Index: {
                // "%d" of the low 32 bits, as a signed number.
                char digits[16];
                const int32_t shown = static_cast<int32_t>(static_cast<uint32_t>(node.m_index));
                const auto written = std::to_chars(digits, digits + sizeof digits, shown);
                out.append(digits, written.ptr);
                break;
            }
            case kSectionPlaneOp_Union:
            case kSectionPlaneOp_Intersection:
                out.push_back(node.m_operation == kSectionPlaneOp_Union ? '+' : '*');
                out.push_back('(');
                steps.push_back({nullptr, ')'});
                steps.push_back({node.m_right.get(), '\0'});
                steps.push_back({nullptr, ','});
                steps.push_back({node.m_left.get(), '\0'});
                break;
            default:
                break;  // an operation outside the four writes nothing
            }
        }
    }
};

SectionPlaneOp::SectionPlaneOp() : m_operation(kSectionPlaneOp_Invalid), m_index(0) {}

SectionPlaneOp::SectionPlaneOp(uint64_t index) : m_operation(kSectionPlaneOp_Index), m_index(index) {}

SectionPlaneOp::SectionPlaneOp(SectionPlaneOpEnum operation, const SectionPlaneOp& left, const SectionPlaneOp& right)
    : m_operation(operation), m_left(Access::Clone(left)), m_right(Access::Clone(right)), m_index(0)
{
}

SectionPlaneOp::SectionPlaneOp(const UTF8String& text) : m_operation(kSectionPlaneOp_Invalid), m_index(0)
{
    Access::Parse(*this, text);
}

SectionPlaneOp::SectionPlaneOp(const SectionPlaneOp& other) : m_operation(kSectionPlaneOp_Invalid), m_index(0)
{
    *this = other;
}

SectionPlaneOp::SectionPlaneOp(SectionPlaneOp&& other) noexcept : m_operation(kSectionPlaneOp_Invalid), m_index(0)
{
    *this = std::move(other);
}

SectionPlaneOp& SectionPlaneOp::operator=(const SectionPlaneOp& other)
{
    if (this == &other) {
        return *this;
    }
    if (Access::HasBothOperands(other)) {
        // Copies first: a failed copy leaves this as it was.
        Access::Node left = Access::Clone(*other.m_left);
        Access::Node right = Access::Clone(*other.m_right);
        m_operation = other.m_operation;
        m_left.swap(left);
        m_right.swap(right);
        Access::Release(std::move(left));
        Access::Release(std::move(right));
    } else if (other.m_operation == kSectionPlaneOp_Index) {
        BecomeLeaf(other.m_index);
    }
    return *this;
}

SectionPlaneOp& SectionPlaneOp::operator=(SectionPlaneOp&& other) noexcept
{
    if (this == &other) {
        return *this;
    }
    if (Access::HasBothOperands(other)) {
        Access::DropOperands(*this);
        m_operation = other.m_operation;
        m_left = std::move(other.m_left);
        m_right = std::move(other.m_right);
        other.m_operation = kSectionPlaneOp_Invalid;
    } else if (other.m_operation == kSectionPlaneOp_Index) {
        BecomeLeaf(other.m_index);
        other.m_operation = kSectionPlaneOp_Invalid;
        other.m_index = 0;
    }
    return *this;
}

SectionPlaneOp::~SectionPlaneOp()
{
    Access::DropOperands(*this);
}

bool SectionPlaneOp::IsIndex() const
{
    return m_operation == kSectionPlaneOp_Index;
}

bool SectionPlaneOp::IsValid() const
{
    std::vector<const SectionPlaneOp*> pending{this};
    while (!pending.empty()) {
        const SectionPlaneOp& node = *pending.back();
        pending.pop_back();
        if (node.m_operation == kSectionPlaneOp_Index) {
            continue;
        }
        if (node.m_operation == kSectionPlaneOp_Invalid || !node.m_left || !node.m_right) {
            return false;
        }
        pending.push_back(node.m_left.get());
        pending.push_back(node.m_right.get());
    }
    return true;
}

UTF8String SectionPlaneOp::String() const
{
    if (!IsValid()) {
        return UTF8String();
    }
    std::string text;
    Access::Write(*this, text);
    return UTF8String(text.data(), text.size());
}

// A leaf has no operands, so that a later copy or assignment of it reads as
// the leaf it is.
void SectionPlaneOp::BecomeLeaf(uint64_t index) noexcept
{
    Access::DropOperands(*this);
    m_operation = kSectionPlaneOp_Index;
    m_index = index;
}

}  // namespace Zel
