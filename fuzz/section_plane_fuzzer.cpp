// Fuzz target for section-plane expression text. Beside crashes it checks the
// reader against a plain reference that re-scans every operand's text the
// slow, obvious way (and reads indices with StringUtil::ToInt itself): both
// must agree on IsValid, IsIndex and the written text. A valid expression
// must read back from its own text to the same text, and copies and moves
// must write what their source wrote.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FuzzCheck.h"
#include "zel/core/StringUtil.h"
#include "zel/model/SectionPlaneOp.h"

namespace {

using Zel::SectionPlaneOp;

struct Reference {
    int op = 3;  // 0 union, 1 intersection, 2 index, 3 invalid
    std::unique_ptr<Reference> left;
    std::unique_ptr<Reference> right;
    uint64_t index = 0;
};

bool ReferenceSplit(const std::string& inner, std::string& left, std::string& right)
{
    std::vector<size_t> open;
    bool commaSeen = false;
    size_t lastComma = 0;
    for (size_t i = 0; i < inner.size(); ++i) {
        const char byte = inner[i];
        if (byte == '(') {
            open.push_back(i);
        } else if (byte == ')') {
            if (open.empty()) {
                return false;
            }
            const size_t p = open.back();
            open.pop_back();
            if (open.empty()) {
                if (left.empty()) {
                    left = inner.substr(0, i + 1);
                } else {
                    right = inner.substr(p - 1, i - p + 2);
                }
            }
        } else if (byte == ',') {
            commaSeen = true;
            lastComma = i;
            if (open.empty() && left.empty()) {
                left = inner.substr(0, i);
                if (left.empty()) {
                    return false;
                }
            }
        }
    }
    if (right.empty() && commaSeen) {
        right = inner.substr(lastComma + 1);
    }
    return !left.empty() && !right.empty();
}

std::unique_ptr<Reference> ReferenceParse(const std::string& text, uint32_t depth)
{
    auto node = std::make_unique<Reference>();
    int32_t value = 0;
    // A zero byte belongs to the text, so such a text is never a number.
    if (std::memchr(text.data(), 0, text.size()) == nullptr &&
        Zel::StringUtil::ToInt(text.c_str(), value, 10) == Zel::StringUtil::kConversionStatus_Ok) {
        node->op = 2;
        node->index = static_cast<uint64_t>(int64_t{value});
        return node;
    }
    if (text.size() < 6 || (text[0] != '*' && text[0] != '+') || text[1] != '(' || text.back() != ')' ||
        depth >= SectionPlaneOp::kMaxNestingDepth) {
        return node;
    }
    std::string left;
    std::string right;
    if (!ReferenceSplit(text.substr(2, text.size() - 3), left, right)) {
        return node;
    }
    node->left = ReferenceParse(left, depth + 1);
    node->right = ReferenceParse(right, depth + 1);
    node->op = text[0] == '*' ? 1 : 0;
    return node;
}

bool ReferenceValid(const Reference& node)
{
    if (node.op == 2) {
        return true;
    }
    return node.op != 3 && node.left && node.right && ReferenceValid(*node.left) && ReferenceValid(*node.right);
}

std::string ReferenceWrite(const Reference& node)
{
    if (node.op == 2) {
        return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(node.index)));
    }
    return std::string(node.op == 0 ? "+(" : "*(") + ReferenceWrite(*node.left) + "," +
           ReferenceWrite(*node.right) + ")";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SectionPlaneOp op(Zel::UTF8String(text.data(), text.size()));
    const Zel::UTF8String written = op.String();

    const std::unique_ptr<Reference> reference = ReferenceParse(text, 0);
    const bool valid = ReferenceValid(*reference);
    fuzz::Check(op.IsValid() == valid);
    fuzz::Check(op.IsIndex() == (reference->op == 2));
    const std::string expected = valid ? ReferenceWrite(*reference) : std::string();
    fuzz::Check(std::string(written.Value(), written.Length()) == expected);

    if (valid) {
        fuzz::Check(fuzz::SameBytes(SectionPlaneOp(written).String(), written));
    }
    SectionPlaneOp copy(op);
    fuzz::Check(fuzz::SameBytes(copy.String(), written));
    SectionPlaneOp target(5);
    target = std::move(copy);
    if (valid) {
        fuzz::Check(fuzz::SameBytes(target.String(), written));
    }
    return 0;
}
