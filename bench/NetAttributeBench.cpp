// Net visibility and net styles of every leaf of an assembly tree of about
// 10^5 instances and depth 8, against a plain recursive walk over the same
// tree that carries a visibility flag and a style list down. Both walk the
// same objects and read the same hierarchy facts; the net walk keeps the
// occurrence path with DynamicPath steps and asks NetAttributeUtil at each
// leaf, the plain walk inherits what the level above found.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ObjectDoubles.h"
#include "zel/model/DynamicPath.h"
#include "zel/model/HierarchyAndVisibilityInfos.h"
#include "zel/model/NetAttributeUtil.h"

namespace {

using namespace Zel;
using namespace Zel::test;

// Instances per component at each depth: 4 + 16 + ... + 4^7 + 4^7 * 5 =
// 103,764 instances, 81,920 of them placing a part with one body.
constexpr int kBranching[8] = {4, 4, 4, 4, 4, 4, 4, 5};
constexpr int kDepth = 8;

IdSet One(const std::string& id)
{
    IdSet set;
    set.AddWithoutUniquenessCheck(UTF8String(id.c_str()));
    return set;
}

struct Node;

struct Child {
    InstanceDouble* instance;
    Node* node;
};

// A component of the tree: an assembly with its instances, or a part with
// its body.
struct Node {
    IComponent* component = nullptr;
    BrepDouble* body = nullptr;
    std::vector<Child> children;
};

struct Model {
    std::vector<std::unique_ptr<IObject>> owned;
    std::vector<std::unique_ptr<Node>> nodes;
    Node* root = nullptr;
    HierarchyAndVisibilityInfos infos;
    std::map<UTF8String, IObject*> objects;
    std::map<IdSet, NetStylesInfo> styleOverrides;
    int64_t leaves = 0;

    template <class Object>
    Object* Make(const std::string& id)
    {
        auto object = std::make_unique<Object>(UTF8String(id.c_str()));
        Object* raw = object.get();
        objects[raw->Id()] = raw;
        owned.push_back(std::move(object));
        return raw;
    }

    Node* Build(int depth, const std::string& name)
    {
        nodes.push_back(std::make_unique<Node>());
        Node* node = nodes.back().get();
        if (depth == kDepth) {
            auto* part = Make<PartDouble>("P" + name);
            part->SetStyles(One("style-part"));
            node->component = part;
            node->body = Make<BrepDouble>("B" + name);
            infos.SetCompIdToCompIsAssembly(part->Id(), false);
            ++leaves;
            return node;
        }
        auto* assembly = Make<AssemblyDouble>("A" + name);
        node->component = assembly;
        infos.SetCompIdToCompIsAssembly(assembly->Id(), true);
        for (int i = 0; i < kBranching[depth]; ++i) {
            const std::string childName = name + "." + std::to_string(i);
            auto* instance = Make<InstanceDouble>("I" + childName);
            Node* child = Build(depth + 1, childName);
            instance->SetChild(InstanceChildId(child->component));
            // Every 13th instance hidden, every 7th styled, every 11th with a
            // material whose layer names a styled material.
            const size_t serial = objects.size();
            const bool visible = serial % 13 != 0;
            if (serial % 7 == 0) {
                instance->SetStyles(One("style-" + std::to_string(serial % 5)));
            } else if (serial % 11 == 0) {
                instance->SetMaterials(One("material-layered"));
            }
            infos.SetInsIdToInsInfo(instance->Id(), InstanceInfo{visible, child->component->Id()});
            node->children.push_back(Child{instance, child});
        }
        return node;
    }

    Model()
    {
        auto* styled = Make<MaterialDouble>("material-styled");
        styled->SetStyles(One("style-material"));
        auto* layered = Make<MaterialDouble>("material-layered");
        static MaterialLayerDataDouble layer;
        layer.SetMaterial("material-styled");
        layered->SetMaterialData(&layer);
        root = Build(0, "");
        // A few overrides of each kind, deep in the tree.
        for (int i = 0; i < 4; ++i) {
            IdSet path;
            Node* node = root->children[i].node;
            path.AddWithoutUniquenessCheck(root->children[i].instance->Id());
            path.AddWithoutUniquenessCheck(node->children[0].instance->Id());
            infos.SetPathToOverrideVisibility(path, i % 2 == 0);
            styleOverrides[path] = NetStylesInfo{kNetStylesLevel_AssemblyOverride, One("style-override")};
        }
    }
};

const Model& TheModel()
{
    static const Model model;
    return model;
}

struct Totals {
    int64_t visible = 0;
    int64_t styled = 0;
};

// The plain walk: visibility is the instance's own and its parent's; styles
// are the nearest instance's, else the part's.
void PlainWalk(const Model& model, const Node& node, bool visible, const IdSet& styles, Totals& totals)
{
    if (node.body != nullptr) {
        totals.visible += visible ? 1 : 0;
        const IdSet own = styles.IsEmpty() ? dynamic_cast<const PartDouble*>(node.component)->Styles() : styles;
        totals.styled += own.Size();
        return;
    }
    const auto& instances = model.infos.InsIdToInsInfoMAP();
    for (const Child& child : node.children) {
        const auto info = instances.find(child.instance->Id());
        const bool childVisible = visible && (info == instances.end() || info->second.Visible);
        IdSet childStyles = styles;
        if (childStyles.IsEmpty()) {
            childStyles = child.instance->Styles();
        }
        PlainWalk(model, *child.node, childVisible, childStyles, totals);
    }
}

enum Asked { kBoth, kVisibilityOnly, kStylesOnly, kWalkOnly };

void NetWalk(const Model& model, const Node& node, IdSet& path, Asked asked, Totals& totals)
{
    if (node.body != nullptr) {
        DynamicPath step(path, node.body->Id());
        if (asked == kBoth || asked == kVisibilityOnly) {
            totals.visible += NetAttributeUtil::ComputeNetVisibility(path, model.infos, true) ? 1 : 0;
        }
        if (asked == kBoth || asked == kStylesOnly) {
            const NetStylesInfo styles = NetAttributeUtil::ComputeNetStyles(model.root->component, path,
                                                                            model.styleOverrides, model.objects);
            totals.styled += styles.Styles.Size();
        }
        return;
    }
    for (const Child& child : node.children) {
        DynamicPath step(path, child.instance->Id());
        NetWalk(model, *child.node, path, asked, totals);
    }
}

void BaselinePlainWalk(benchmark::State& state)
{
    const Model& model = TheModel();
    for (auto _ : state) {
        Totals totals;
        PlainWalk(model, *model.root, true, IdSet(), totals);
        benchmark::DoNotOptimize(totals);
    }
    state.SetItemsProcessed(state.iterations() * model.leaves);
}
BENCHMARK(BaselinePlainWalk)->Unit(benchmark::kMillisecond);

void NetVisibilityAndStyles(benchmark::State& state)
{
    const Model& model = TheModel();
    for (auto _ : state) {
        Totals totals;
        IdSet path;
        NetWalk(model, *model.root, path, static_cast<Asked>(state.range(0)), totals);
        benchmark::DoNotOptimize(totals);
    }
    state.SetItemsProcessed(state.iterations() * model.leaves);
}
// 0: both (the goal's measure); 1: visibility only; 2: styles only; 3: the
// walk with its DynamicPath steps alone.
BENCHMARK(NetVisibilityAndStyles)
    ->Arg(kBoth)
    ->Arg(kVisibilityOnly)
    ->Arg(kStylesOnly)
    ->Arg(kWalkOnly)
    ->Unit(benchmark::kMillisecond);

}  // namespace
