// Net visibility and net styles along occurrence paths, the hierarchy store
// they read, and the scoped path steps of a walk.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ObjectDoubles.h"
#include "tests/support/TextHelpers.h"
#include "zel/model/DynamicPath.h"
#include "zel/model/HierarchyAndVisibilityInfos.h"
#include "zel/model/NetAttributeUtil.h"

namespace Zel::test {
namespace {

TEST(HierarchyAndVisibilityInfos, SettersInsertOrReplace)
{
    HierarchyAndVisibilityInfos infos;
    infos.SetFileIdToChildren("f", {"a", "b"});
    // Replaces the set instead of merging into it: after {"a", "b"} and {"c"} only "c" is left.
    infos.SetFileIdToChildren("f", {"c"});
    // The argument comes out of the store being changed, and the entry must still read {"c"}
    // afterwards.
    infos.SetFileIdToChildren("f", infos.FileIdToChildrenMAP().at("f"));  // onto itself
    infos.SetCompIdToCompIsAssembly("a", true);
    infos.SetCompIdToCompIsAssembly("a", false);
    infos.SetInsIdToInsInfo("i", InstanceInfo{false, "a"});
    infos.SetInsIdToInsInfo("i", InstanceInfo{true, "b"});
    infos.SetGSIdToVisibility("g", false);
    infos.SetInvisibleGeometry("x");
    // Marking a geometry twice leaves one entry, so callers need not check first.
    infos.SetInvisibleGeometry("x");
    // The whole id sequence is the key. Setting the same path again changes its value to true and
    // adds no second entry.
    infos.SetPathToOverrideVisibility(Ids({"i", "x"}), false);
    infos.SetPathToOverrideVisibility(Ids({"i", "x"}), true);

    EXPECT_EQ(infos.FileIdToChildrenMAP().at("f"), std::set<UTF8String>{"c"});
    EXPECT_FALSE(infos.CompIdToCompIsAssemblyMAP().at("a"));
    EXPECT_TRUE(infos.InsIdToInsInfoMAP().at("i").Visible);
    EXPECT_EQ(infos.InsIdToInsInfoMAP().at("i").ChildId, UTF8String("b"));
    EXPECT_FALSE(infos.GSIdToVisibilityMAP().at("g"));
    EXPECT_EQ(infos.InvisibleGeometries().size(), 1u);
    ASSERT_EQ(infos.PathToOverrideVisibilityMAP().size(), 1u);
    EXPECT_TRUE(infos.PathToOverrideVisibilityMAP().at(Ids({"i", "x"})));
    // An instance about which nothing was said is visible and has no child.
    const InstanceInfo fresh;
    EXPECT_TRUE(fresh.Visible);
    EXPECT_TRUE(fresh.ChildId.IsEmpty());
}

// One model for every visibility case. A is an assembly, P a part; file F's
// smallest child is A, file E has no children. ih is hidden; gv and gh are a
// visible and a hidden geometric set; x is invisible in itself.
class NetVisibility : public ::testing::Test {
protected:
    NetVisibility()
    {
        infos.SetCompIdToCompIsAssembly("A", true);
        infos.SetCompIdToCompIsAssembly("P", false);
        // The children are kept in a std::set, so the order written here does not matter: "A"
        // sorts before "P" and is what the file stands for.
        infos.SetFileIdToChildren("F", {"P", "A"});
        infos.SetFileIdToChildren("E", {});
        infos.SetInsIdToInsInfo("i1", InstanceInfo{true, "A"});
        infos.SetInsIdToInsInfo("i2", InstanceInfo{true, "P"});
        infos.SetInsIdToInsInfo("i3", InstanceInfo{true, "P"});
        infos.SetInsIdToInsInfo("i4", InstanceInfo{true, "P"});
        infos.SetInsIdToInsInfo("i5", InstanceInfo{true, "P"});
        infos.SetInsIdToInsInfo("ih", InstanceInfo{false, "P"});
        infos.SetInsIdToInsInfo("if", InstanceInfo{true, "F"});
        infos.SetInsIdToInsInfo("ie", InstanceInfo{true, "E"});
        infos.SetGSIdToVisibility("gv", true);
        infos.SetGSIdToVisibility("gh", false);
        infos.SetInvisibleGeometry("x");
        // These entries make something visible that is hidden otherwise; the ones after them hide
        // something that is visible otherwise. Each can thus be told from the result without an
        // override.
        infos.SetPathToOverrideVisibility(Ids({"ih", "b"}), true);
        infos.SetPathToOverrideVisibility(Ids({"i3", "b"}), true);
        infos.SetPathToOverrideVisibility(Ids({"i4", "g"}), false);
        // Three ids from the top, in contrast to the two-id entry for i4, which is found below any
        // instance of an assembly.
        infos.SetPathToOverrideVisibility(Ids({"i1", "i5", "g"}), false);
        // Says hidden on purpose: the path {"solo"} still comes out visible, which proves that a
        // single id is not looked up.
        infos.SetPathToOverrideVisibility(Ids({"solo"}), false);
    }

    HierarchyAndVisibilityInfos infos;
};

TEST_F(NetVisibility, Table)
{
    struct Row {
        const char* what;
        IdSet path;
        // Whether the path's top itself lies in an assembly. Only then is an entry for the path
        // from its first id considered; lower down, the component each instance places decides.
        bool assemblyContext;
        bool visible;
    };
    // Three traces. {"i3", "gh", "b"}: the set gh is left out of the lookup key, so {"i3", "b"}
    // matches and makes it visible in an assembly context. {"i1", "ih", "b"}: i1 places assembly
    // A, so the rest {"ih", "b"} is looked up and lifts the hiding even without the top context.
    // {"i1", "i4", "i1", "g"}: the second i1 is dropped, and the rest {"i4", "g"} below i1 is
    // hidden.
    const std::vector<Row> rows = {
        {"empty path", Ids({}), true, true},
        {"sets only, one hidden", Ids({"gv", "gh"}), false, true},
        {"unknown ids are visible", Ids({"u1", "u2"}), false, true},
        {"a hidden instance", Ids({"ih", "b"}), false, false},
        {"a hidden instance, a longer override in an assembly", Ids({"ih", "b"}), true, true},
        {"a hidden instance alone: no one-id lookup", Ids({"ih"}), true, false},
        {"a one-id override is never looked up", Ids({"solo"}), true, true},
        {"through a hidden set", Ids({"i3", "gh", "b"}), false, false},
        {"through a hidden set, overridden for its full length", Ids({"i3", "gh", "b"}), true, true},
        {"a hidden set above a visible instance", Ids({"gh", "i2", "b"}), false, false},
        {"an invisible geometry", Ids({"i2", "x"}), false, false},
        {"an invisible geometry on top", Ids({"x"}), false, false},
        {"below an assembly instance, the assembly's entry", Ids({"i1", "i4", "g"}), false, false},
        {"a top-level entry without the top context", Ids({"i1", "i5", "g"}), false, true},
        {"a top-level entry with the top context", Ids({"i1", "i5", "g"}), true, false},
        {"a hidden instance below an assembly, its override", Ids({"i1", "ih", "b"}), false, true},
        {"below a part no entry applies", Ids({"i2", "i4", "g"}), false, true},
        {"a file counts as its smallest child (an assembly)", Ids({"if", "i4", "g"}), false, false},
        {"a file without children is no assembly", Ids({"ie", "i4", "g"}), false, true},
        {"duplicates reduced before the lookups", Ids({"ih", "ih", "b"}), true, true},
        {"a repeat keeps its first place", Ids({"i1", "i4", "i1", "g"}), false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(NetAttributeUtil::ComputeNetVisibility(row.path, infos, row.assemblyContext), row.visible)
            << row.what << " " << Listed(row.path);
    }
}

TEST_F(NetVisibility, LongPathsOfOutsideInputStayLinear)
{
    // Every id repeated: the filter must not compare each id with each other.
    IdSet path;
    // 200000 ids with 50000 distinct values, each occurring four times. Testing every id against
    // all kept ones would take up to ten thousand million comparisons.
    for (int i = 0; i < 200000; ++i) {
        // The unchecked add is needed to get the repeats into the path at all, so that the
        // reduction is left to the function under test.
        path.AddWithoutUniquenessCheck(UTF8String(std::to_string(i % 50000).c_str()));
    }
    // None of these ids is known to the store, and unknown ids are visible.
    EXPECT_TRUE(NetAttributeUtil::ComputeNetVisibility(path, infos, true));
}

// One model for every styles case. Materials: "m" has styles; "mLayer" has
// none and its layer names "m"; "mSelf" names itself; "mLoopA" and "mLoopB"
// name each other; "mOne" is a layer set of one layer naming "m"; "mTwo" a
// set of two.
class NetStyles : public ::testing::Test {
protected:
    NetStyles()
    {
        // The only material with styles of its own, so every material that yields "sM" must have
        // been followed to this one.
        m.SetStyles(Ids({"sM"}));
        toM.SetMaterial("m");
        // Plain addresses of fixture members are linked here and in the lines below, so the data
        // objects have to live as long as the materials are queried.
        mLayer.SetMaterialData(&toM);
        toSelf.SetMaterial("mSelf");
        mSelf.SetMaterialData(&toSelf);
        // Closes a loop of two: mLoopA leads to mLoopB and back. Following such names has to stop
        // without finding styles.
        toB.SetMaterial("mLoopB");
        mLoopA.SetMaterialData(&toB);
        toA.SetMaterial("mLoopA");
        mLoopB.SetMaterialData(&toA);
        oneLayer.AddMember(&toM);
        mOne.SetMaterialData(&oneLayer);
        twoLayers.AddMember(&toM);
        // The same layer a second time: both name "m", yet the set yields nothing, so it is the
        // number of layers that counts and not whether they agree.
        twoLayers.AddMember(&toM);
        mTwo.SetMaterialData(&twoLayers);

        assembly.SetStyles(Ids({"sA"}));
        part.SetStyles(Ids({"sP"}));
        styled.SetStyles(Ids({"sI"}));
        plain.SetChild(InstanceChildId(&part));
        throughFile.SetChild(InstanceChildId(&file));
        file.AddChild(FileChildId(&part));
        throughEmptyFile.SetChild(InstanceChildId(&emptyFile));
        // The file names a part that is deliberately left out of the object map, so its id can be
        // read but not resolved.
        fileOfUnknown.AddChild(FileChildId(&unregistered));
        throughFileOfUnknown.SetChild(InstanceChildId(&fileOfUnknown));
        dangling.SetChild(InstanceChildId(&unregistered));
        // Places the assembly inside itself, a cycle in the model. Walks end because they follow
        // the finite path and not the model.
        loop.SetChild(InstanceChildId(&assembly));
        element.SetStyles(Ids({"sE"}));

        for (IObject* object : std::initializer_list<IObject*>{
                 &m, &mLayer, &mSelf, &mLoopA, &mLoopB, &mOne, &mTwo, &assembly, &part, &plainAssembly, &file,
                 &emptyFile, &fileOfUnknown, &throughFileOfUnknown, &styled, &plain, &throughFile, &throughEmptyFile, &dangling, &loop, &element, &set,
                 &body}) {
            // Keyed by each object's own id. The map holds plain pointers and owns nothing;
            // "unregistered" stays out so that looking it up fails.
            objects[object->Id()] = object;
        }
        // Stored with the Component level although the table expects AssemblyOverride: the level
        // returned tells where the styles were found and is not copied from the entry.
        overrides[Ids({"styled", "element"})] = NetStylesInfo{kNetStylesLevel_Component, Ids({"sO"})};
    }

    // Shortens the calls that use the fixture's own overrides and objects; the Levels test calls
    // the function directly because it swaps the override map.
    NetStylesInfo Styles(IObject* owner, const IdSet& path) const
    {
        return NetAttributeUtil::ComputeNetStyles(owner, path, overrides, objects);
    }

    MaterialDouble m{"m"}, mLayer{"mLayer"}, mSelf{"mSelf"}, mLoopA{"mLoopA"}, mLoopB{"mLoopB"}, mOne{"mOne"},
        mTwo{"mTwo"};
    MaterialLayerDataDouble toM, toSelf, toA, toB;
    MaterialLayerSetDataDouble oneLayer, twoLayers;
    AssemblyDouble assembly{"assembly"}, plainAssembly{"plainAssembly"};
    PartDouble part{"part"}, unregistered{"unregistered"};
    FileDouble file{"file"}, emptyFile{"emptyFile"}, fileOfUnknown{"fileOfUnknown"};
    InstanceDouble styled{"styled"}, plain{"plain"}, throughFile{"throughFile"},
        throughEmptyFile{"throughEmptyFile"}, throughFileOfUnknown{"throughFileOfUnknown"}, dangling{"dangling"},
        loop{"loop"};
    AnnotationCalloutElementDouble element{"element"};
    GeometricSetDouble set{"set"};
    BrepDouble body{"body"};
    std::map<UTF8String, IObject*> objects;
    std::map<IdSet, NetStylesInfo> overrides;
};

TEST_F(NetStyles, Levels)
{
    struct Row {
        const char* what;
        IObject* owner;
        IdSet path;
        NetStylesLevelEnum level;
        IdSet styles;
    };
    // For {"styled", "element", "body"} three sources compete. Owned by the assembly, the override
    // for the prefix {"styled", "element"} wins with "sO". Owned by the part, overrides are not
    // considered and the callout element's "sE" wins over the top instance's "sI". Note also the
    // two kinds of empty result: an instance with an unknown child or a childless file still
    // reports the Instance level, while a file whose child cannot be resolved reports None.
    const std::vector<Row> rows = {
        {"null owner", nullptr, Ids({"styled", "body"}), kNetStylesLevel_None, Ids({})},
        {"empty path", &assembly, Ids({}), kNetStylesLevel_None, Ids({})},
        {"a geometric set on top with nothing found", &plainAssembly, Ids({"set", "body"}), kNetStylesLevel_None,
         Ids({})},
        {"the top instance's styles", &assembly, Ids({"styled", "body"}), kNetStylesLevel_Instance, Ids({"sI"})},
        {"an override beats a callout element", &assembly, Ids({"styled", "element", "body"}),
         kNetStylesLevel_AssemblyOverride, Ids({"sO"})},
        {"outside an assembly no override: a callout element beats the top instance", &part,
         Ids({"styled", "element", "body"}), kNetStylesLevel_AnnotationCalloutElement, Ids({"sE"})},
        {"the owning component's styles", &part, Ids({"body"}), kNetStylesLevel_Component, Ids({"sP"})},
        {"down an instance to its part", &assembly, Ids({"plain", "body"}), kNetStylesLevel_Component, Ids({"sP"})},
        {"down an instance through a file to its first child", &assembly, Ids({"throughFile", "body"}),
         kNetStylesLevel_Component, Ids({"sP"})},
        {"a file without children", &assembly, Ids({"throughEmptyFile", "body"}), kNetStylesLevel_Instance, Ids({})},
        {"a file whose first child is unknown: no owner below", &assembly, Ids({"throughFileOfUnknown", "body"}),
         kNetStylesLevel_None, Ids({})},
        {"an instance of an unknown component", &assembly, Ids({"dangling", "body"}), kNetStylesLevel_Instance,
         Ids({})},
        {"an instance on its own", &assembly, Ids({"plain"}), kNetStylesLevel_Instance, Ids({})},
        {"an instance of its own assembly, again and again", &assembly, Ids({"loop", "loop", "loop", "body"}),
         kNetStylesLevel_Component, Ids({"sA"})},
    };
    // The same answers from a map of many entries, some of which share the
    // first ids of the paths asked about without being prefixes of them.
    std::map<IdSet, NetStylesInfo> many = overrides;
    // "sX" is expected by no row, so a hit on any of these added entries is visible at once. This
    // one shares the first id and then differs.
    many[Ids({"styled", "plain"})] = NetStylesInfo{kNetStylesLevel_None, Ids({"sX"})};
    // Agrees for two ids and differs at the third, so it lies close to the matching entry without
    // applying.
    many[Ids({"styled", "element", "other"})] = NetStylesInfo{kNetStylesLevel_None, Ids({"sX"})};
    // Longer than the path asked about: the path is a prefix of this key, and not the other way
    // round, so it must not match.
    many[Ids({"styled", "element", "body", "deeper"})] = NetStylesInfo{kNetStylesLevel_None, Ids({"sX"})};
    // Brings the map to 36 entries: the original one, the three near misses and these 32.
    for (int i = 0; i < 32; ++i) {
        const std::string id = "unrelated" + std::to_string(i);
        many[Ids({id.c_str(), "body"})] = NetStylesInfo{kNetStylesLevel_None, Ids({"sX"})};
    }
    // The same rows run against both maps, so the answers may not depend on how many overrides
    // there are or on the strategy used to search them.
    for (const std::map<IdSet, NetStylesInfo>* map : {&overrides, &many}) {
        for (const Row& row : rows) {
            const NetStylesInfo info = NetAttributeUtil::ComputeNetStyles(row.owner, row.path, *map, objects);
            EXPECT_EQ(info.Level, row.level) << row.what << " among " << map->size() << " overrides";
            EXPECT_EQ(info.Styles, row.styles) << row.what << ": " << Listed(info.Styles);
        }
    }
}

TEST_F(NetStyles, LongPathsOfOutsideInputStayLinear)
{
    // Every level places the same assembly again: a walk that went over the
    // ids below each level once more would take quadratic time.
    IdSet path;
    // Rescanning the remaining ids at each of the 100000 levels would come to about five thousand
    // million steps.
    for (int i = 0; i < 100000; ++i) {
        path.AddWithoutUniquenessCheck("loop");
    }
    // Something has to follow the last instance, since a path that ends in an instance is answered
    // at the Instance level and not from the component below it.
    path.AddWithoutUniquenessCheck("body");
    const NetStylesInfo info = Styles(&assembly, path);
    EXPECT_EQ(info.Level, kNetStylesLevel_Component);
    EXPECT_EQ(info.Styles, Ids({"sA"}));
}

TEST_F(NetStyles, MaterialsLeadToTheStylesTheirDataNames)
{
    struct Row {
        const char* what;
        IdSet materials;
        IdSet styles;
    };
    // The last row in steps: mLayer gives "sM" through its layer, mSelf gives nothing, m gives
    // "sM", mTwo gives nothing and mOne gives "sM", which makes three equal entries. Order and
    // repeats are kept, so the result is a list and not a set.
    const std::vector<Row> rows = {
        {"a material's own styles", Ids({"m"}), Ids({"sM"})},
        {"a layer naming a styled material", Ids({"mLayer"}), Ids({"sM"})},
        {"a material naming itself", Ids({"mSelf"}), Ids({})},
        {"two materials naming each other", Ids({"mLoopA"}), Ids({})},
        {"a layer set of one layer", Ids({"mOne"}), Ids({"sM"})},
        {"a layer set of two layers", Ids({"mTwo"}), Ids({})},
        {"unknown ids and objects that are no material", Ids({"nowhere", "part"}), Ids({})},
        {"in order, repeats kept, then the instance's own",
         Ids({"mLayer", "mSelf", "m", "mTwo", "mOne"}), Ids({"sM", "sM", "sM"})},
    };
    for (const Row& row : rows) {
        // Replaces the materials of the row before. The instance has no styles of its own, so
        // whatever comes back stems from the materials.
        plain.SetMaterials(row.materials);
        const NetStylesInfo info = Styles(&assembly, Ids({"plain"}));
        // The level stays Instance even where no style was found, so callers have to look at the
        // list as well.
        EXPECT_EQ(info.Level, kNetStylesLevel_Instance) << row.what;
        EXPECT_EQ(info.Styles, row.styles) << row.what << ": " << Listed(info.Styles);
    }

    // Styles from materials come before the object's own, hence "sM" ahead of "sI".
    styled.SetMaterials(Ids({"mLayer"}));
    EXPECT_EQ(Styles(&assembly, Ids({"styled", "body"})).Styles, Ids({"sM", "sI"}));
    // Needed because the last row left materials on this instance; their styles would be found at
    // the instance itself and the part below would never be asked.
    plain.SetMaterials(Ids({}));
    part.SetMaterials(Ids({"mOne"}));
    EXPECT_EQ(Styles(&assembly, Ids({"plain", "body"})).Styles, Ids({"sM", "sP"}));
}

TEST(NetStylesPriority, BeatsTheBodyOnlyFromInstancesOverridesAndCallouts)
{
    struct Row {
        NetStylesLevelEnum level;
        IdSet styles;
        bool higher;
    };
    // The level alone is not enough: the Instance level wins with {"s"} but not with an empty
    // list, because there is then nothing to put in place of the body's styles.
    const std::vector<Row> rows = {
        {kNetStylesLevel_None, Ids({"s"}), false},
        {kNetStylesLevel_Instance, Ids({"s"}), true},
        {kNetStylesLevel_AssemblyOverride, Ids({"s"}), true},
        {kNetStylesLevel_Component, Ids({"s"}), false},
        {kNetStylesLevel_AnnotationCalloutElement, Ids({"s"}), true},
        {kNetStylesLevel_Instance, Ids({}), false},
        {kNetStylesLevel_Instance, Ids({"", "s"}), false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(NetAttributeUtil::NetStylesPriorityHigherThanBodyLevel(NetStylesInfo{row.level, row.styles}),
                  row.higher)
            << row.level << " " << Listed(row.styles);
    }
}

TEST(DynamicPath, StepsNestAndARepeatedIdLeavesTheOuterStep)
{
    // Each step changes this one path in place, so it must outlive all of them. The braces below
    // fix the order in which the steps end: innermost first.
    IdSet path = Ids({"root"});
    {
        DynamicPath outer(path, "a");
        EXPECT_EQ(path, Ids({"root", "a"}));
        {
            DynamicPath inner(path, "b");
            EXPECT_EQ(path, Ids({"root", "a", "b"}));
            {
                // The id is already in the path, so this step adds nothing and has to remember
                // that. If its end removed an id regardless, it would take away either "b" or the
                // "a" that belongs to the outer step.
                DynamicPath repeat(path, "a");  // a cycle in the model
                EXPECT_EQ(path, Ids({"root", "a", "b"}));
            }
            EXPECT_EQ(path, Ids({"root", "a", "b"})) << "the repeat removed nothing";
        }
        // Only the inner step's own id is gone; "a" stays until the outer step ends.
        EXPECT_EQ(path, Ids({"root", "a"}));
    }
    EXPECT_EQ(path, Ids({"root"}));
}

}  // namespace
}  // namespace Zel::test
