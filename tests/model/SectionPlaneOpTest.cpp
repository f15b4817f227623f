// Section-plane expressions: reading and writing the text form, assignment,
// deep nesting, and the section camera's default expression.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "tests/support/RecordingObjectVisitor.h"
#include "tests/support/SectionCameraDouble.h"
#include "tests/support/TextHelpers.h"
#include "zel/model/SectionPlaneOp.h"
#include "zel/model/SectionPlaneUtil.h"

namespace Zel::test {
namespace {

SectionPlaneOp Parsed(const std::string& text)
{
    return SectionPlaneOp(Bytes(text));
}

// An expression with `depth` unions nested in their left operands.
std::string Nested(size_t depth)
{
    std::string text;
    text.reserve(5 * depth + 1);
    for (size_t i = 0; i < depth; ++i) {
        text += "+(";
    }
    text += "1";
    for (size_t i = 0; i < depth; ++i) {
        text += ",2)";
    }
    return text;
}

TEST(SectionPlaneOpText, ReadAndWritten)
{
    struct Case {
        std::string text;
        bool valid;
        bool index;
        std::string written;
    } cases[] = {
        {"7", true, true, "7"},
        {" \t7", true, true, "7"},
        {"+7", true, true, "7"},
        {"-1", true, true, "-1"},
        {"007", true, true, "7"},
        {"2147483647", true, true, "2147483647"},
        {"-2147483648", true, true, "-2147483648"},
        {"2147483648", false, false, ""},
        {"-2147483649", false, false, ""},
        {"7 ", false, false, ""},
        {"", false, false, ""},
        {"x", false, false, ""},
        {"-", false, false, ""},
        {std::string("7\0", 2), false, false, ""},
        {"+(1,2)", true, false, "+(1,2)"},
        {"*(1,2)", true, false, "*(1,2)"},
        {"+(0,*(1,2))", true, false, "+(0,*(1,2))"},
        {"*(+(0,1),2)", true, false, "*(+(0,1),2)"},
        {"+(*(1,2),*(3,-4))", true, false, "+(*(1,2),*(3,-4))"},
        {"+( 1,2)", true, false, "+(1,2)"},
        // Shape errors: too short, wrong operator or brackets, no comma.
        {"+(1)", false, false, ""},
        {"+(12)", false, false, ""},
        {"-(1,2)", false, false, ""},
        {"+[1,2]", false, false, ""},
        {"+(1,2", false, false, ""},
        {" +(1,2)", false, false, ""},
        // A ")" that closes nothing inside.
        {"+(1),2)", false, false, ""},
        {"+(1,2))", false, false, ""},
        {"+(1,2)(3)", false, false, ""},
        // Operands that are no expression: the tree exists but is invalid.
        {"+(1,x)", false, false, ""},
        {"+(1,2 )", false, false, ""},
        {"+(,2)", false, false, ""},
        {"+(12,)", false, false, ""},
        {"+((1),2)", false, false, ""},
        {"+(1,(2))", false, false, ""},
        {"+(1,+(2,x))", false, false, ""},
        // Lenient reading: the first comma and the last one, groups first.
        {"+(1,2,3)", true, false, "+(1,3)"},
        {"+(+(1,2)x,3)", true, false, "+(+(1,2),3)"},
        {"+(+(1,2),3,*(4,5))", true, false, "+(+(1,2),*(4,5))"},
        {"+(1,+(2,3)", true, false, "+(1,3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        const SectionPlaneOp op = Parsed(c.text);
        EXPECT_EQ(op.IsValid(), c.valid);
        EXPECT_EQ(op.IsIndex(), c.index);
        EXPECT_EQ(Std(op.String()), c.written);
        if (c.valid) {
            EXPECT_EQ(Std(Parsed(Std(op.String())).String()), c.written) << "round trip";
        }
    }
}

TEST(SectionPlaneOpText, IndexWrittenFromItsLow32Bits)
{
    struct Case {
        uint64_t index;
        std::string written;
    } cases[] = {
        {0, "0"},
        {(uint64_t{1} << 31) - 1, "2147483647"},
        {uint64_t{1} << 31, "-2147483648"},
        {(uint64_t{1} << 32) + 5, "5"},
        {std::numeric_limits<uint64_t>::max(), "-1"},
    };
    for (const Case& c : cases) {
        const SectionPlaneOp leaf(c.index);
        EXPECT_TRUE(leaf.IsIndex());
        EXPECT_TRUE(leaf.IsValid());
        EXPECT_EQ(Std(leaf.String()), c.written);
    }
    EXPECT_FALSE(SectionPlaneOp().IsValid());
    EXPECT_FALSE(SectionPlaneOp().IsIndex());
    EXPECT_EQ(Std(SectionPlaneOp().String()), "");
}

TEST(SectionPlaneOpBuild, UnionAndIntersection)
{
    const SectionPlaneOp both = SectionPlaneUtil::Union(SectionPlaneOp(3), SectionPlaneOp(4));
    EXPECT_EQ(Std(both.String()), "+(3,4)");
    EXPECT_EQ(Std(SectionPlaneUtil::Intersect(both, SectionPlaneOp(5)).String()), "*(+(3,4),5)");

    const SectionPlaneOp withInvalid = SectionPlaneUtil::Union(SectionPlaneOp(3), SectionPlaneOp());
    EXPECT_FALSE(withInvalid.IsValid());
    EXPECT_EQ(Std(withInvalid.String()), "");

    // An operation value is stored unchecked; one outside the four writes nothing.
    const SectionPlaneOp odd(static_cast<SectionPlaneOp::SectionPlaneOpEnum>(7), SectionPlaneOp(1), SectionPlaneOp(2));
    EXPECT_TRUE(odd.IsValid());
    EXPECT_EQ(Std(odd.String()), "");
}

TEST(SectionPlaneOpAssignment, TakesTheSourcesShape)
{
    // An invalid source leaves a valid target unchanged, copied or moved.
    SectionPlaneOp target = Parsed("+(1,2)");
    target = SectionPlaneOp();
    EXPECT_EQ(Std(target.String()), "+(1,2)");
    SectionPlaneOp invalid;
    target = std::move(invalid);
    EXPECT_EQ(Std(target.String()), "+(1,2)");

    // A leaf makes the target that leaf; an operation makes it that operation.
    target = SectionPlaneOp(5);
    EXPECT_TRUE(target.IsIndex());
    EXPECT_EQ(Std(target.String()), "5");
    target = Parsed("*(3,4)");
    EXPECT_EQ(Std(target.String()), "*(3,4)");

    // Self-assignment changes nothing.
    SectionPlaneOp& self = target;
    target = self;
    target = std::move(self);
    EXPECT_EQ(Std(target.String()), "*(3,4)");

    // A tree with an invalid operand still has both operands: it is taken.
    target = Parsed("+(1,x)");
    EXPECT_FALSE(target.IsValid());
}

TEST(SectionPlaneOpAssignment, MovesLeaveTheSourceInvalid)
{
    SectionPlaneOp tree = Parsed("+(0,*(1,2))");
    SectionPlaneOp moved(std::move(tree));
    EXPECT_EQ(Std(moved.String()), "+(0,*(1,2))");
    EXPECT_FALSE(tree.IsValid());

    SectionPlaneOp leaf(9);
    SectionPlaneOp target = Parsed("+(1,2)");
    target = std::move(leaf);
    EXPECT_EQ(Std(target.String()), "9");
    EXPECT_FALSE(leaf.IsValid());
    EXPECT_FALSE(leaf.IsIndex());

    // A moved-from source is invalid: assigning it changes nothing.
    target = leaf;
    EXPECT_EQ(Std(target.String()), "9");
}

// A tree that became a leaf copies as that leaf, not as its former operands.
TEST(SectionPlaneOpAssignment, CopyOfAFormerTreeIsTheLeaf)
{
    SectionPlaneOp former = Parsed("+(1,2)");
    former = SectionPlaneOp(7);
    const SectionPlaneOp copy(former);
    EXPECT_EQ(Std(copy.String()), "7");
    EXPECT_EQ(Std(SectionPlaneUtil::Union(former, SectionPlaneOp(8)).String()), "+(7,8)");
    SectionPlaneOp target = Parsed("*(3,4)");
    target = former;
    EXPECT_EQ(Std(target.String()), "7");
}

TEST(SectionPlaneOpAssignment, CopiesAreIndependent)
{
    auto source = std::make_unique<SectionPlaneOp>(Parsed("*(+(0,1),2)"));
    SectionPlaneOp copied(*source);
    SectionPlaneOp assigned(4);
    assigned = *source;
    source.reset();
    EXPECT_TRUE(copied.IsValid());
    EXPECT_EQ(Std(copied.String()), "*(+(0,1),2)");
    EXPECT_EQ(Std(assigned.String()), "*(+(0,1),2)");
}

TEST(SectionPlaneOpNesting, BoundedDepth)
{
    const std::string deepest = Nested(SectionPlaneOp::kMaxNestingDepth);
    const SectionPlaneOp atLimit = Parsed(deepest);
    ASSERT_TRUE(atLimit.IsValid());
    EXPECT_EQ(Std(atLimit.String()), deepest);
    const SectionPlaneOp copy(atLimit);
    EXPECT_EQ(Std(copy.String()), deepest);

    EXPECT_FALSE(Parsed(Nested(SectionPlaneOp::kMaxNestingDepth + 1)).IsValid());
    // Far deeper than any stack would hold, had reading recursed.
    const SectionPlaneOp deep = Parsed(Nested(1'000'000));
    EXPECT_FALSE(deep.IsValid());
    EXPECT_EQ(Std(deep.String()), "");
}

TEST(SectionCamera, DefaultsAndVisit)
{
    SectionCameraDouble camera("section-1");
    EXPECT_EQ(Std(camera.SectioningOperations()), "");
    RecordingObjectVisitor visitor;
    camera.AcceptVisitor(&visitor);
    ASSERT_EQ(visitor.Calls().size(), 1u);
    EXPECT_STREQ(visitor.Calls()[0].kind, "ICamera");
    EXPECT_EQ(visitor.Calls()[0].object, static_cast<ICamera*>(&camera));
}

}  // namespace
}  // namespace Zel::test
