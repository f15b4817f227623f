// The topology defaults a producer inherits, and merge records.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/TopologyDoubles.h"
#include "zel/core/AssertOption.h"

namespace Zel {
namespace {

// Pins down what topology interfaces answer when a producer does not override them, and how merge
// records store, copy and release their entries. The default tests load outputs with recognisable
// values, call the default, and then check both the return code and whether the outputs changed.
// The two differ by method: some defaults succeed and write, others decline and leave the caller's
// data alone. The ownership test relies on deleting the body, and the merge tests read entries
// back through one text helper.
TEST(TopologyDataTest, BodyLaterQueriesAnswerNotImplementedAndWriteNothing)
{
    const test::BodyDouble body;
    int32_t count = 7;
    // The address of the counter serves as a recognisable non-null value. It is compared later and
    // not dereferenced here.
    IEdgeData* edge = reinterpret_cast<IEdgeData*>(&count);
    IFaceData* face = reinterpret_cast<IFaceData*>(&count);
    double low[3] = {7, 7, 7};
    double high[3] = {7, 7, 7};
    uint64_t mergers = 7;
    MergeInfo info;
    // A filled record shows whether a declined merger query clears or overwrites what the caller
    // passed in.
    info.SetMerger("kept", u"kept");
    const auto type = static_cast<IBodyData::MergerTypeEnum>(2);

    EXPECT_EQ(body.NumEdges_ex(count), kDataReturnCode_NotImplemented);
    EXPECT_EQ(body.Edge_ex(0, edge), kDataReturnCode_NotImplemented);
    EXPECT_EQ(body.NumFaces_ex(count), kDataReturnCode_NotImplemented);
    EXPECT_EQ(body.Face_ex(0, face), kDataReturnCode_NotImplemented);
    EXPECT_EQ(body.BBox_ex(low, high), kDataReturnCode_NotImplemented);
    EXPECT_EQ(body.NumberOfMergers_ex(type, mergers), kDataReturnCode_NotImplemented);
    EXPECT_EQ(body.Merger_ex(type, 0, info), kDataReturnCode_NotImplemented);

    // These checks follow all the calls, so a write by any one of them would show.
    EXPECT_EQ(count, 7);
    EXPECT_EQ(edge, reinterpret_cast<IEdgeData*>(&count));
    EXPECT_EQ(face, reinterpret_cast<IFaceData*>(&count));
    EXPECT_EQ(low[0], 7.0);
    EXPECT_EQ(high[2], 7.0);
    EXPECT_EQ(mergers, 7u);
    UTF8String id;
    UTF16String name;
    info.Merger(id, name);
    EXPECT_TRUE(id == "kept");
}

// The qualified calls bind to the interface's own version, bypassing any override in the double.
TEST(TopologyDataTest, FaceDefaults)
{
    const test::FaceDouble face;
    ILoopData* loop = reinterpret_cast<ILoopData*>(0x10);
    // Loop answers Failed, not NotImplemented, and leaves the pointer alone.
    EXPECT_EQ(face.IFaceData::Loop(0, loop), kDataReturnCode_Failed);
    EXPECT_EQ(loop, reinterpret_cast<ILoopData*>(0x10));

    bool flag = true;
    EXPECT_EQ(face.IFaceData::IsFirstLoopIsOuter(flag), kDataReturnCode_Ok);
    EXPECT_FALSE(flag);
    // The flag is set back to true before each call, as the previous default has just cleared it
    // and a missing write would go unnoticed.
    flag = true;
    EXPECT_EQ(face.IFaceData::IsLoopReversed(3, flag), kDataReturnCode_Ok);
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_EQ(face.IFaceData::IsOuterLoopNaturalBoundary(flag), kDataReturnCode_Ok);
    EXPECT_FALSE(flag);

    flag = true;
    double a = 7;
    double b = 7;
    double c = 7;
    double d = 7;
    EXPECT_EQ(face.IFaceData::ParBoxLoop(flag, a, b, c, d), kDataReturnCode_Ok);
    EXPECT_FALSE(flag);
    EXPECT_EQ(a + b + c + d, 0.0);

    // Unlike the loop box above, this default declines and must keep its hands off the outputs, so
    // the 7 put back here has to survive.
    a = 7;
    EXPECT_EQ(face.ParameterRange_ex(a, b, c, d), kDataReturnCode_NotImplemented);
    EXPECT_EQ(a, 7.0);
}

TEST(TopologyDataTest, OtherLevelDefaults)
{
    const test::ShellDouble shell;
    const test::LoopDouble loop;
    const test::CoEdgeDouble coedge;
    const test::EdgeDouble edge;
    const test::VertexDouble vertex;

    bool flag = true;
    double value = 7;
    INurbsCurveData* curve = nullptr;
    EXPECT_EQ(shell.ShellType_ex(), kShellType_Unspecified);
    EXPECT_EQ(shell.IsSheet_ex(flag), kDataReturnCode_NotImplemented);
    EXPECT_EQ(loop.LoopType_ex(), kLoopType_Unspecified);
    EXPECT_EQ(loop.IsOuter(flag), kDataReturnCode_NotImplemented);
    EXPECT_EQ(coedge.ParameterSpaceCurve_ex(curve), kDataReturnCode_NotImplemented);
    EXPECT_FALSE(edge.SetNonMergeable());
    // One variable can stand for both ends of the range because the default writes neither.
    EXPECT_EQ(edge.EdgeRange_ex(value, value), kDataReturnCode_NotImplemented);
    EXPECT_EQ(edge.LocalTolerance_ex(value), kDataReturnCode_NotImplemented);
    EXPECT_EQ(edge.IsFree_ex(flag), kDataReturnCode_NotImplemented);
    EXPECT_EQ(vertex.LocalTolerance_ex(value), kDataReturnCode_NotImplemented);
    // The flag, value and pointer went through several calls; still holding their first values,
    // they show that none of the declining defaults wrote to them.
    EXPECT_TRUE(flag);
    EXPECT_EQ(value, 7.0);
    EXPECT_EQ(curve, nullptr);

    // With assertions switched on, the classification defaults only pass
    // through the assertion lock.
    AssertOption::SetAssert(true);
    EXPECT_EQ(shell.ShellType_ex(), kShellType_Unspecified);
    EXPECT_EQ(loop.LoopType_ex(), kLoopType_Unspecified);
    // The setting is static, so leaving it on would carry over into tests that run later in the
    // same process.
    AssertOption::SetAssert(false);
}

// Passing an owner to the constructor hands the new object to that owner. Lump and shell are
// therefore plain pointers here, and deleting them by hand would free them twice.
TEST(TopologyDataTest, TopologyLivesInTheBodysOwnerTree)
{
    auto body = std::make_unique<test::BodyDouble>();
    EXPECT_EQ(body->Owner(), nullptr);
    auto* lump = new test::LumpDouble(body.get());
    auto* shell = new test::ShellDouble(lump);
    EXPECT_EQ(shell->Owner(), lump);
    body.reset();  // frees lump and shell; the sanitizer build reports a leak otherwise
}

// Turns a lookup into one comparable text. The id is filled beforehand, so a failed lookup returns
// none: followed by whatever the call left in it, and none:unchanged shows that it was not
// touched.
std::string MergeeText(const MergeInfo& info, uint64_t index)
{
    UTF8String id("unchanged");
    UTF16String name;
    if (!info.MergeeAt(index, id, name)) {
        return "none:" + std::string(id.Value(), id.Length());
    }
    return std::string(id.Value(), id.Length());
}

TEST(TopologyDataTest, MergeInfoKeepsMergeesInOrder)
{
    MergeInfo info;
    EXPECT_EQ(info.MergeesCount(), 0u);
    EXPECT_EQ(MergeeText(info, 0), "none:unchanged");

    info.SetMerger("m", u"Merger");
    info.AddMergee("a", u"A");
    info.AddMergee(UTF8String("b"), UTF16String(u"B"));
    info.AddMergee("c", u"C");
    // Removing b closes the gap: c moves from index 2 to 1, and index 2, now equal to the count,
    // is out of range.
    EXPECT_TRUE(info.RemoveMergeeAt(1));
    EXPECT_EQ(info.MergeesCount(), 2u);
    EXPECT_EQ(MergeeText(info, 0), "a");
    EXPECT_EQ(MergeeText(info, 1), "c");
    EXPECT_FALSE(info.RemoveMergeeAt(2));

    // Setting at an index equal to the count is refused and does not append; the count stays at 2.
    EXPECT_FALSE(info.SetMergeeAt(2, "x", u"X"));
    EXPECT_EQ(info.MergeesCount(), 2u);
    EXPECT_TRUE(info.SetMergeeAt(1, "z", u"Z"));
    EXPECT_EQ(MergeeText(info, 1), "z");

    // Clearing the mergees leaves the merger alone, so its id and name can still be read below.
    info.RemoveAllMergees();
    EXPECT_EQ(info.MergeesCount(), 0u);
    UTF8String id;
    UTF16String name;
    info.Merger(id, name);
    EXPECT_TRUE(id == "m");
    EXPECT_TRUE(name == UTF16String(u"Merger"));
}

TEST(TopologyDataTest, MergeInfoCopiesAreDeep)
{
    MergeInfo source;
    source.SetMerger("m", u"M");
    source.AddMergee("a", u"A");

    MergeInfo copy(source);
    // The copy is both extended and edited in place. A shared list would show up in the source as
    // a count of 2 or an x at index 0.
    copy.AddMergee("b", u"B");
    copy.SetMergeeAt(0, "x", u"X");
    EXPECT_EQ(source.MergeesCount(), 1u);
    EXPECT_EQ(MergeeText(source, 0), "a");

    MergeInfo assigned;
    assigned = source;
    // Emptying the source after the assignment shows that the assigned record holds entries of its
    // own.
    source.RemoveAllMergees();
    EXPECT_EQ(MergeeText(assigned, 0), "a");

    MergeInfo moved(std::move(assigned));
    EXPECT_EQ(MergeeText(moved, 0), "a");
    assigned = moved;  // a moved-from record may be assigned to
    EXPECT_EQ(MergeeText(assigned, 0), "a");
}

}  // namespace
}  // namespace Zel
