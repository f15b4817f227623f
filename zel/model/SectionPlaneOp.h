// Section-plane expressions: how the section planes of a section camera
// combine. An expression is a binary tree whose leaves are indices of section
// planes and whose inner nodes are the union or the intersection of exactly
// two operands; it travels as a compact text:
//
//   SectionPlaneOp op("+(0,*(1,2))");   // plane 0, united with 1 cut by 2
//   op.IsValid();                       // true
//   op.String();                        // "+(0,*(1,2))"
//   SectionPlaneOp("+(1,x)").IsValid(); // false: the right operand is no index
//
// Text form: an index is a decimal integer as StringUtil::ToInt reads it in
// base 10 (optional leading white space, an optional sign, digits and nothing
// after them, within the signed 32-bit range); a union is "+(" a "," b ")",
// an intersection "*(" a "," b ")", with no spaces around operators,
// parentheses or commas. A leaf is written with "%d" from the low 32 bits of
// its index, so indices from 2^31 up do not survive the text form: the leaf
// of "-1" holds 2^64 - 1 and writes "-1" back, a leaf of 2^32 + 5 writes "5".
//
// Reading is lenient where the text strays from the form: an operation's
// left operand ends at the first comma of its own level (or after its first
// parenthesised group, when that comes first), its right operand is the last
// group of that level that closes after the left operand (with the operator
// byte before it) or else the text after the last comma. So "+(1,2,3)" reads
// as the union of 1 and 3. A ")" that closes nothing makes the operation
// invalid. A zero byte is part of the text like any other byte, so "7\0" is
// no index.
//
// Outside text is read without recursion, and without re-reading the text
// of each operand: one pass finds the brackets of the whole text, and then
// every operation reads only the bytes of its own level. Unions and
// intersections nest at most kMaxNestingDepth deep: an operation below that
// depth is read as invalid, which makes the whole expression invalid. An
// operation's text of 4 GiB or more is invalid too.
//
// Bad text never throws: it gives an invalid operation, or a tree with an
// invalid operand; IsValid reports either, and String of a tree that is not
// valid is the empty text.
//
// A node owns its operands; copies are deep. Every walk over a tree
// (copying, destroying, validating, writing) is iterative, so a tree of any
// depth is safe to handle.
//
// Assignment takes the source's shape where the source has one: from an
// operation with both operands, the operation and (deep copies of) the
// operands, keeping the target's own index; from a leaf, the leaf (the
// target drops any operands it held); from an invalid source or one that
// lacks an operand, nothing. A move leaves its source invalid without
// operands (and with index 0 after a leaf). The copy and move constructors
// start from an invalid operation and then assign, so a copy always writes
// the same text as its source.
#pragma once

#include <cstdint>
#include <memory>

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API SectionPlaneOp {
public:
    enum SectionPlaneOpEnum : int32_t {
        kSectionPlaneOp_Union = 0,         // text operator "+"
        kSectionPlaneOp_Intersection = 1,  // text operator "*"
        kSectionPlaneOp_Index = 2,         // a leaf: one section plane
        kSectionPlaneOp_Invalid = 3,
    };

    // Unions and intersections nested deeper than this are read as invalid.
    static constexpr uint32_t kMaxNestingDepth = 10000;

    // Invalid, without operands, index 0.
    SectionPlaneOp();
    // A leaf.
    explicit SectionPlaneOp(uint64_t index);
    // The operation, stored as given, with deep copies of both operands.
    SectionPlaneOp(SectionPlaneOpEnum operation, const SectionPlaneOp& left, const SectionPlaneOp& right);
    // Parses text; see above.
    explicit SectionPlaneOp(const UTF8String& text);
    SectionPlaneOp(const SectionPlaneOp& other);
    SectionPlaneOp(SectionPlaneOp&& other) noexcept;
    SectionPlaneOp& operator=(const SectionPlaneOp& other);
    SectionPlaneOp& operator=(SectionPlaneOp&& other) noexcept;
    ~SectionPlaneOp();

    bool IsIndex() const;
    // A leaf is valid; an invalid operation is not; any other operation is
    // valid when both operands are present and valid.
    bool IsValid() const;
    // The text form; empty when the tree is not valid. An operation value
    // outside the four writes nothing for its subtree.
    UTF8String String() const;

private:
    struct Access;
    friend struct Access;

    void BecomeLeaf(uint64_t index) noexcept;

    SectionPlaneOpEnum m_operation;
    std::unique_ptr<SectionPlaneOp> m_left;
    std::unique_ptr<SectionPlaneOp> m_right;
    uint64_t m_index;
};

}  // namespace Zel
