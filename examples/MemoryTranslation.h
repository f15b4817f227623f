// A small translation through the library's plug-in interfaces: a producer
// that presents a tiny in-memory model, a consumer that writes a readable
// outline of what it receives, and the host routine that connects the two.
//
//   MemoryProducer producer;                  // a file, two parts, an assembly, an instance
//   std::ostringstream text;
//   OutlineConsumer consumer(text);
//   EventListenerManager events;              // with the host's listeners added
//   TranslationResult result = Translate(producer, consumer, events);
//
// The host reaches the consumer only through IConsumer*, and the right
// Consume overload through IObject::AcceptVisitor; the producer releases each
// object when the host calls IProducer::Dispose with its id. Progress is
// reported after every delivered object; a listener that cancels stops the
// translation in order (TranslationResult::cancelled).
//
// Header-only so that the example host and the library's tests share it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "zel/core/IdSet.h"
#include "zel/core/UTFString.h"
#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/SCOChangeKeyUtil.h"
#include "zel/events/CancellationException.h"
#include "zel/events/EventListenerManager.h"
#include "zel/events/TranslationCanceledEvent.h"
#include "zel/events/TranslationEndEvent.h"
#include "zel/events/TranslationProgressEvent.h"
#include "zel/events/TranslationStartEvent.h"
#include "zel/geometry/UnitTypeEnum.h"
#include "zel/geometry/UnitUtil.h"
#include "zel/model/FileQueryResult.h"
#include "zel/model/IAssembly.h"
#include "zel/model/IConsumer.h"
#include "zel/model/IFile.h"
#include "zel/model/IInstance.h"
#include "zel/model/IPart.h"
#include "zel/model/IProducer.h"
#include "zel/model/ObjectVisitor.h"

namespace ZelExample {

using Zel::UTF16String;
using Zel::UTF8String;

// The answer on which this host and this consumer agree for a written object;
// the library's default answer 1 means "not handled".
inline constexpr auto kWritten = static_cast<Zel::IConsumer::ConsumptionReturnTypeEnum>(0);

// ---- The producer's objects -------------------------------------------------

// Id and label, shared by the four object classes of the model.
template <class Kind>
class MemoryObject : public Kind {
public:
    MemoryObject(UTF8String id, UTF16String label) : m_id(std::move(id)), m_label(std::move(label)) {}

    UTF8String Id() const override { return m_id; }
    UTF16String Label() const override { return m_label; }

    // The digest of the label, units, placement and visibility, those the
    // kind has: equal keys tell a later, incremental translation that the
    // object has not changed.
    Zel::IsValueSpecifiedEnum ChangeKey(Zel::SnapshotVersionEnum, UTF8String& key) const override
    {
        using Zel::SCOChangeKeyUtil;
        UTF8String text;
        SCOChangeKeyUtil::CreateObjectChangeKey(this, text);
        if constexpr (std::is_base_of_v<Zel::IUnit, Kind>) {
            SCOChangeKeyUtil::CreateUnitChangeKey(this, text);
        }
        if constexpr (std::is_base_of_v<Zel::ITransformable, Kind>) {
            SCOChangeKeyUtil::CreateTransformableChangeKey(this, text);
        }
        if constexpr (std::is_base_of_v<Zel::IVisible, Kind>) {
            SCOChangeKeyUtil::CreateVisibilityChangeKey(this, text);
        }
        Zel::ChangeKeyUtil::ToSHA1(text);
        key = text;
        return Zel::kIsValueSpecified_Yes;
    }

private:
    UTF8String m_id;
    UTF16String m_label;
};

class MemoryFile : public MemoryObject<Zel::IFile> {
public:
    using MemoryObject::MemoryObject;

    void Reserved1() override {}
    uint64_t ChildCount() override { return m_children.size(); }
    Zel::FileChildId ChildAt(uint64_t index) override { return m_children.at(index); }

    void AddChild(const Zel::FileChildId& child) { m_children.push_back(child); }

private:
    std::vector<Zel::FileChildId> m_children;
};

// A part whose geometry is in millimetres.
class MemoryPart : public MemoryObject<Zel::IPart> {
public:
    using MemoryObject::MemoryObject;

    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    Zel::IsValueSpecifiedEnum LengthUnit(Zel::UnitTypeEnum& unit) const override
    {
        unit = Zel::kUnitType_Millimeter;
        return Zel::kIsValueSpecified_Yes;
    }
};

class MemoryAssembly : public MemoryObject<Zel::IAssembly> {
public:
    using MemoryObject::MemoryObject;

    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
};

// An instance at the identity placement (a null transform), visible as
// instances are unless they say otherwise.
class MemoryInstance : public MemoryObject<Zel::IInstance> {
public:
    MemoryInstance(UTF8String id, UTF16String label, const Zel::InstanceChildId& child)
        : MemoryObject(std::move(id), std::move(label)), m_child(child)
    {
    }

    const Zel::Matrix3d* Transform() const override { return nullptr; }
    Zel::InstanceChildId InstanceChild() override { return m_child; }

private:
    Zel::InstanceChildId m_child;
};

// ---- The producer -----------------------------------------------------------

class MemoryFileQuery : public Zel::FileQueryResult {
public:
    Zel::IsValueSpecifiedEnum IsValidFile(bool& valid) const override
    {
        valid = true;
        return Zel::kIsValueSpecified_Yes;
    }
    Zel::IsValueSpecifiedEnum IsAssembly(bool& isAssembly) const override
    {
        isAssembly = true;
        return Zel::kIsValueSpecified_Yes;
    }
};

// Presents, below one file, two parts and an assembly that places one of them
// through an instance. Beyond IProducer it tells the host where to start
// (Root) and what a container holds (Children); the objects stay its own
// until the host disposes of them.
class MemoryProducer : public Zel::IProducer {
public:
    MemoryProducer()
    {
        auto* file = Add<MemoryFile>("", "bracket.zmod", u"Bracket");
        auto* plate = Add<MemoryPart>("bracket.zmod", "part-1", u"Plate");
        // "Flange Ø40": a label beyond ASCII travels as UTF-16.
        auto* flange = Add<MemoryPart>("bracket.zmod", "part-2", u"Flange \u00D840");
        auto* assembly = Add<MemoryAssembly>("bracket.zmod", "asm-1", u"Bracket assembly");
        Add<MemoryInstance>("asm-1", "inst-1", u"Flange \u00D840:1", Zel::InstanceChildId(flange));
        for (const Zel::IComponent* child : {static_cast<const Zel::IComponent*>(plate),
                                             static_cast<const Zel::IComponent*>(flange),
                                             static_cast<const Zel::IComponent*>(assembly)}) {
            file->AddChild(Zel::FileChildId(child));
        }
    }

    const Zel::FileQueryResult* QueryFile() override { return &m_query; }
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}

    void Dispose(const UTF8String& id) override { m_objects.erase(Key(id)); }
    void Unload(const UTF8String& id) override { Dispose(id); }

    // The file at the top of the model; null once disposed.
    Zel::IObject* Root() const { return Find(m_rootId); }

    // What the container with that id holds, in presentation order; objects
    // already disposed are left out.
    std::vector<Zel::IObject*> Children(const UTF8String& id) const
    {
        std::vector<Zel::IObject*> children;
        const auto found = m_children.find(Key(id));
        if (found == m_children.end()) {
            return children;
        }
        for (const std::string& child : found->second) {
            if (Zel::IObject* object = Find(child)) {
                children.push_back(object);
            }
        }
        return children;
    }

    // How many objects the model presents in all, and how many the producer
    // still holds.
    uint64_t PresentedCount() const { return m_presented; }
    uint64_t HeldCount() const { return m_objects.size(); }

private:
    template <class Object, class... Args>
    Object* Add(const std::string& parent, const std::string& id, Args&&... args)
    {
        auto object = std::make_unique<Object>(UTF8String(id.c_str()), std::forward<Args>(args)...);
        Object* added = object.get();
        m_objects[id] = std::move(object);
        ++m_presented;
        if (parent.empty()) {
            m_rootId = id;
        } else {
            m_children[parent].push_back(id);
        }
        return added;
    }

    static std::string Key(const UTF8String& id) { return std::string(id.Value(), id.Length()); }

    Zel::IObject* Find(const std::string& id) const
    {
        const auto found = m_objects.find(id);
        return found == m_objects.end() ? nullptr : found->second.get();
    }

    MemoryFileQuery m_query;
    std::map<std::string, std::unique_ptr<Zel::IObject>> m_objects;
    std::map<std::string, std::vector<std::string>> m_children;
    std::string m_rootId;
    uint64_t m_presented = 0;
};

// ---- The consumer -----------------------------------------------------------

// Writes one line per object it receives, indented by the containers that are
// open, after the object's change key (40 hexadecimal digits, or "-" padded
// to that width when the object has none):
//
//   0AB7...2D07  File "Bracket" [bracket.zmod], 3 children
//   2263...CF46    Part "Plate" [part-1], unit Millimeter
//     ...
//
// Text is UTF-8.
class OutlineConsumer : public Zel::IConsumer {
public:
    explicit OutlineConsumer(std::ostream& out) : m_out(out) {}

    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}

    Zel::IsValueSpecifiedEnum SupportedExtensions(Zel::IdSet& extensions) const override
    {
        extensions.AddWithUniquenessCheck("txt");
        return Zel::kIsValueSpecified_Yes;
    }

    ConsumptionReturnTypeEnum Consume(Zel::IFile* file) override
    {
        Line("File", *file) << ", " << file->ChildCount() << " children\n";
        ++m_depth;
        return kWritten;
    }

    ConsumptionReturnTypeEnum Consume(Zel::IAssembly* assembly) override
    {
        Line("Assembly", *assembly) << "\n";
        ++m_depth;
        return kWritten;
    }

    ConsumptionReturnTypeEnum Consume(Zel::IPart* part) override
    {
        std::ostream& line = Line("Part", *part);
        Zel::UnitTypeEnum unit = Zel::kUnitType_Null;
        if (part->LengthUnit(unit) == Zel::kIsValueSpecified_Yes) {
            line << ", unit " << Zel::UnitUtil::ToString(unit).Value();
        }
        line << "\n";
        return kWritten;
    }

    ConsumptionReturnTypeEnum Consume(Zel::IInstance* instance) override
    {
        Line("Instance", *instance) << (instance->IsVisible() ? ", visible" : ", hidden") << "\n";
        return kWritten;
    }

    // The host calls this notification through a const interface; closing a
    // container changes only where the next line goes.
    void EndContainerObjectConsume(const UTF8String&) const override
    {
        if (m_depth > 0) {
            --m_depth;
        }
    }

private:
    std::ostream& Line(const char* kind, const Zel::IObject& object)
    {
        const UTF8String label(object.Label());
        UTF8String key;
        if (object.ChangeKey(Zel::kSnapshotVersion_5, key) != Zel::kIsValueSpecified_Yes || key.IsEmpty()) {
            key = "-";
        }
        const std::string column(key.Value(), key.Length());
        m_out << column << std::string(column.size() < 40 ? 40 - column.size() : 0, ' ') << "  "
              << std::string(2 * m_depth, ' ') << kind << " \"" << label.Value() << "\" ["
              << object.Id().Value() << "]";
        return m_out;
    }

    std::ostream& m_out;
    mutable int m_depth = 0;
};

// ---- The host ---------------------------------------------------------------

// Hands one object to the consumer through the Consume overload of its kind.
class ConsumeVisitor : public Zel::ObjectVisitor {
public:
    explicit ConsumeVisitor(Zel::IConsumer& consumer) : m_consumer(consumer) {}

    // The consumer's answer to the last object; 1 for a kind it does not take.
    Zel::IConsumer::ConsumptionReturnTypeEnum Answer() const { return m_answer; }
    // How many objects it has handed on.
    uint64_t Delivered() const { return m_delivered; }

    void Visit(Zel::ILight* o) override { Deliver(o); }
    void Visit(Zel::IMaterial* o) override { Deliver(o); }
    void Visit(Zel::IGenericObject* o) override { Deliver(o); }
    void Visit(Zel::IConfig* o) override { Deliver(o); }
    void Visit(Zel::IView* o) override { Deliver(o); }
    void Visit(Zel::ICamera* o) override { Deliver(o); }
    void Visit(Zel::IAnimation* o) override { Deliver(o); }
    void Visit(Zel::IAssemblyFeatureOverride* o) override { Deliver(o); }
    void Visit(Zel::IAnnotationCalloutElement* o) override { Deliver(o); }
    void Visit(Zel::IAnnotationCallout* o) override { Deliver(o); }
    void Visit(Zel::IMaterialTexture* o) override { Deliver(o); }
    void Visit(Zel::IExtensionGeometry* o) override { Deliver(o); }
    void Visit(Zel::IPointCloud* o) override { Deliver(o); }
    void Visit(Zel::ILod* o) override { Deliver(o); }
    void Visit(Zel::IPolygonMesh* o) override { Deliver(o); }
    void Visit(Zel::ICoordSys* o) override { Deliver(o); }
    void Visit(Zel::IWorkPlane* o) override { Deliver(o); }
    void Visit(Zel::IWorkAxis* o) override { Deliver(o); }
    void Visit(Zel::IWorkPoint* o) override { Deliver(o); }
    void Visit(Zel::ISketch* o) override { Deliver(o); }
    void Visit(Zel::ICurve* o) override { Deliver(o); }
    void Visit(Zel::IPoint* o) override { Deliver(o); }
    void Visit(Zel::IGroup* o) override { Deliver(o); }
    void Visit(Zel::ILayer* o) override { Deliver(o); }
    void Visit(Zel::IRenderStyle* o) override { Deliver(o); }
    void Visit(Zel::IFile* o) override { Deliver(o); }
    void Visit(Zel::IAssembly* o) override { Deliver(o); }
    void Visit(Zel::IInstance* o) override { Deliver(o); }
    void Visit(Zel::IPart* o) override { Deliver(o); }
    void Visit(Zel::IGeometricSet* o) override { Deliver(o); }
    void Visit(Zel::IBrep* o) override { Deliver(o); }

private:
    template <class Kind>
    void Deliver(Kind* object)
    {
        m_answer = m_consumer.Consume(object);
        ++m_delivered;
    }

    Zel::IConsumer& m_consumer;
    Zel::IConsumer::ConsumptionReturnTypeEnum m_answer = static_cast<Zel::IConsumer::ConsumptionReturnTypeEnum>(1);
    uint64_t m_delivered = 0;
};

struct TranslationResult {
    uint64_t delivered = 0;   // objects handed to the consumer
    uint64_t written = 0;     // of those, the ones it answered kWritten
    bool cancelled = false;
};

namespace detail {

class Delivery {
public:
    Delivery(MemoryProducer& producer, Zel::IConsumer& consumer, const Zel::EventListenerManager& events)
        : m_producer(producer), m_consumer(consumer), m_events(events), m_visitor(consumer)
    {
    }

    // Delivers `object`, then what it holds, then releases it.
    void Subtree(Zel::IObject* object)
    {
        const UTF8String id = object->Id();
        object->AcceptVisitor(&m_visitor);
        ++m_result.delivered;
        if (m_visitor.Answer() == kWritten) {
            ++m_result.written;
        }
        ReportProgress(id);

        const std::vector<Zel::IObject*> children = m_producer.Children(id);
        for (Zel::IObject* child : children) {
            Subtree(child);
        }
        if (!children.empty()) {
            m_consumer.EndContainerObjectConsume(id);
        }
        m_producer.Dispose(id);
    }

    TranslationResult& Result() { return m_result; }

private:
    // Throws CancellationException when a listener cancels.
    void ReportProgress(const UTF8String& id)
    {
        const uint64_t total = m_producer.PresentedCount();
        const auto percentage = static_cast<int32_t>(total == 0 ? 100 : m_result.delivered * 100 / total);
        const Zel::TranslationProgressEvent progress(percentage, UTF8String("consumed ") + id);
        m_events.FireEvent(&progress);
    }

    MemoryProducer& m_producer;
    Zel::IConsumer& m_consumer;
    const Zel::EventListenerManager& m_events;
    ConsumeVisitor m_visitor;
    TranslationResult m_result;
};

}  // namespace detail

// Delivers the producer's model to the consumer, depth first, and reports
// through `events`: a start event, a progress event after each object, and an
// end event; a cancelled translation fires the cancel event before the end
// event and leaves the undelivered objects with the producer.
inline TranslationResult Translate(MemoryProducer& producer, Zel::IConsumer& consumer,
                                   const Zel::EventListenerManager& events)
{
    const Zel::TranslationStartEvent start;
    events.FireEvent(&start);

    detail::Delivery delivery(producer, consumer, events);
    try {
        bool valid = false;
        const Zel::FileQueryResult* query = producer.QueryFile();
        const bool readable =
            query != nullptr && query->IsValidFile(valid) == Zel::kIsValueSpecified_Yes && valid;
        if (readable && producer.Root() != nullptr) {
            delivery.Subtree(producer.Root());
        }
    } catch (const Zel::CancellationException&) {
        delivery.Result().cancelled = true;
        const Zel::TranslationCanceledEvent cancelled;
        events.FireEvent(&cancelled);
    }

    const Zel::TranslationEndEvent end;
    events.FireEvent(&end);
    return delivery.Result();
}

}  // namespace ZelExample
