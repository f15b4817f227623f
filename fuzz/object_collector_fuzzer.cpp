// Fuzzes the object collector and the composite callout key with a producer's
// sequence of registrations and disposals: objects of several kinds under a
// handful of colliding ids (the empty id among them), added once or again,
// disposed by id and by pointer, destroyed all at once, and callouts whose
// elements and meshes are wired by the input.
//
// The collector must agree at every step with a plain model of its registry
// and of what it keeps aside, delete each object exactly once (the deletion
// log, and ASan for frees of freed objects), and composite keys must be
// deterministic.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "tests/support/DeletionLog.h"
#include "tests/support/ObjectDoubles.h"
#include "zel/data/AnnoCalloutCompositeChangeKeyContext.h"
#include "zel/model/ObjectCollector.h"

namespace {

using namespace Zel;
using fuzz::Check;
using test::DeletionLog;
using test::Logged;

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_pos < m_size; }
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    size_t Below(size_t n) { return Byte() % n; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

const std::vector<std::string> kIds = {"", "a", "ab", "b", std::string("a\0b", 3), "mesh"};

UTF8String Id(const std::string& id)
{
    return UTF8String(id.data(), id.size());
}

class OpenCollector : public ObjectCollector {
public:
    using ObjectCollector::DisposeObjectById;
    using ObjectCollector::DisposeObjectByPointer;
};

// A callout, element or mesh whose children the input names by id; the
// typed ids are made from stand-ins that only lend their id.
IObject* MakeObject(Input& in, const std::string& id)
{
    switch (in.Below(4)) {
    case 0: {
        auto* callout = new Logged<test::AnnotationCalloutDouble>(Id(id), u"Note");
        for (size_t n = in.Below(4); n > 0; --n) {
            const test::AnnotationCalloutElementDouble standIn(Id(kIds[in.Below(kIds.size())]));
            callout->AddChild(AnnotationCalloutChildId(&standIn));
        }
        return callout;
    }
    case 1: {
        auto* element = new Logged<test::AnnotationCalloutElementDouble>(Id(id), u"Leader");
        for (size_t n = in.Below(4); n > 0; --n) {
            const test::CurveDouble standIn(Id(kIds[in.Below(kIds.size())]));
            element->AddChild(AnnotationCalloutElementChildId(&standIn));
        }
        return element;
    }
    case 2:
        return new Logged<test::PolygonMeshDouble>(Id(id), u"Mesh");
    default:
        return new Logged<test::CurveDouble>(Id(id), u"Curve");
    }
}

struct Model {
    std::map<std::string, const IObject*> registry;
    std::set<const IObject*> aside;
    std::vector<IObject*> live;

    // What AddObject does: the first object under an id is registered, a
    // different one kept aside until the id is free and it is added again.
    void Add(const IObject* object, const std::string& id)
    {
        const auto [entry, inserted] = registry.emplace(id, object);
        if (inserted) {
            aside.erase(object);
        } else if (entry->second != object) {
            aside.insert(object);
        }
    }

    void Forget(const IObject* object)
    {
        aside.erase(object);
        std::erase(live, object);
    }
};

void CheckAgrees(OpenCollector& collector, const Model& model)
{
    for (const std::string& id : kIds) {
        const auto found = model.registry.find(id);
        const IObject* expected = found == model.registry.end() ? nullptr : found->second;
        Check(collector.QueryObject(Id(id)) == expected);
        Check(collector.HasObject(Id(id)) == (expected != nullptr));
    }
}

void CheckCompositeKey(Input& in, OpenCollector& collector)
{
    const UTF8String id = Id(kIds[in.Below(kIds.size())]);
    AnnoCalloutCompositeChangeKeyContext first(id, IdSet(), &collector);
    AnnoCalloutCompositeChangeKeyContext second(id, IdSet(), &collector);
    UTF8String a("unchanged");
    UTF8String b("unchanged");
    first.ChangeKey(a, kSnapshotVersion_5);
    second.ChangeKey(b, kSnapshotVersion_1);
    Check(fuzz::SameBytes(a, b));
    Check(a.Length() == 40 || fuzz::SameBytes(a, UTF8String("unchanged")));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    DeletionLog::Clear();
    Model model;
    size_t created = 0;
    {
        OpenCollector collector;
        for (int step = 0; step < 256 && in.More(); ++step) {
            switch (in.Below(7)) {
            case 0: {
                const std::string id = kIds[in.Below(kIds.size())];
                IObject* object = MakeObject(in, id);
                ++created;
                model.live.push_back(object);
                collector.AddObject(object);
                model.Add(object, id);
                break;
            }
            case 1: {
                if (model.live.empty()) {
                    break;
                }
                IObject* object = model.live[in.Below(model.live.size())];
                const std::string id(object->Id().Value(), object->Id().Length());
                collector.AddObject(object);
                model.Add(object, id);
                break;
            }
            case 2:
            case 3: {
                const std::string id = kIds[in.Below(kIds.size())];
                const auto found = model.registry.find(id);
                const bool byVisitor = in.Byte() % 2 == 0;
                if (byVisitor) {
                    Check(collector.Dispose(Id(id)) == (found != model.registry.end()));
                } else {
                    collector.DisposeObjectById(Id(id));
                }
                if (found != model.registry.end()) {
                    model.Forget(found->second);
                    model.registry.erase(found);
                }
                break;
            }
            case 4: {
                if (model.live.empty()) {
                    break;
                }
                IObject* object = model.live[in.Below(model.live.size())];
                collector.DisposeObjectByPointer(object);
                for (auto entry = model.registry.begin(); entry != model.registry.end(); ++entry) {
                    if (entry->second == object) {
                        model.registry.erase(entry);
                        model.Forget(object);
                        break;
                    }
                }
                break;
            }
            case 5:
                collector.Destroy();
                model = Model();
                break;
            default:
                CheckCompositeKey(in, collector);
                break;
            }
            CheckAgrees(collector, model);
            Check(DeletionLog::Entries().size() + model.live.size() == created);
        }
    }
    // The collector's destructor deleted the rest, each once.
    Check(DeletionLog::Entries().size() == created);
    const std::set<const IObject*> distinct(DeletionLog::Entries().begin(), DeletionLog::Entries().end());
    Check(distinct.size() == created);
    return 0;
}
