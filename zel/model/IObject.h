// The root of every object that a producer hands to a consumer.
//
// A file, an assembly, a body, a camera, a material: each of the 31 object
// kinds of the model derives from IObject through the interface of its kind
// (IFile, IBrep, ICamera, ...). Code that holds only an IObject* reaches the
// kind through AcceptVisitor, which calls the one ObjectVisitor::Visit
// overload of the object's kind:
//
//   struct BodyCounter : ObjectVisitor {
//       void Visit(IBrep*) override { ++bodies; }
//       int bodies = 0;
//   };
//   BodyCounter counter;
//   object->AcceptVisitor(&counter);
//
// Conventions of the object interfaces (this header and every kind's):
// - Virtual operations are declared in a fixed order, the destructor in its
//   fixed place; later additions go after what is declared, never between.
// - The library supplies a default for every operation that is not pure. An
//   optional query answers IsValueSpecifiedEnum: 0 (not specified) by default,
//   leaving its out-parameters as the caller passed them; 1 when it wrote
//   them. Boolean queries answer false, visibility queries true, sets are
//   empty and pointers null unless a kind says otherwise.
// - A pure operation that the library neither names nor calls is declared as
//   `virtual void ReservedN() = 0;`: its place is fixed, its use is the
//   producer's own. The numbers start at 1 and run on through derived
//   interfaces (IComponent has Reserved1, IAssembly Reserved2 and Reserved3),
//   so a reserved operation of a derived interface never overrides one of its
//   base.
// - AcceptVisitor is implemented by the library for each kind; a derived
//   interface (IPSBrep, IPartConfig, ...) is visited as its kind.
// - Pointers an object hands out stay owned by the object; null means none.
// - Every interface keeps its destructor out of line in the library, so that
//   typeid and dynamic_cast agree across shared objects.
//
// Objects are used by one thread at a time unless IsThreadSafe answers true.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ExtensionDataContent;
class IDomainData;
class ObjectVisitor;

class ZEL_API IObject {
public:
    IObject() = default;
    IObject(const IObject&) = default;
    IObject& operator=(const IObject&) = default;

    virtual ~IObject();

    // Calls the visitor's Visit overload of this object's kind, once; a null
    // visitor is ignored.
    virtual void AcceptVisitor(ObjectVisitor* visitor) = 0;
    virtual UTF8String Id() const = 0;
    // The user-visible name.
    virtual UTF16String Label() const = 0;
    // True when the object may be queried from several threads at once.
    virtual bool IsThreadSafe() const;
    // Fills content with the object's extension data of that type id.
    virtual IsValueSpecifiedEnum ExtensionDataByTypeId(const UTF8String& typeId,
                                                       ExtensionDataContent& content) const;
    virtual IsValueSpecifiedEnum ExtensionDataChangeKeyByTypeId(const UTF8String& typeId,
                                                                SnapshotVersionEnum version,
                                                                UTF8String& key) const;
    virtual IsValueSpecifiedEnum ChangeKey(SnapshotVersionEnum version, UTF8String& key) const;
    virtual IsValueSpecifiedEnum VersionPersistentId(UTF8String& id) const;
    // The ids of the object's properties in the universe's property database.
    virtual IdSet PropertyIds() const;
    // PropertyIds() kept in a set of the calling thread: the reference stays
    // valid on that thread and holds these ids until the thread's next call of
    // this default on any object. Copy it, or call PropertyIds(), to keep the
    // ids longer.
    virtual const IdSet& Properties() const;
    // The object's AEC domain data; owned by the object.
    virtual const IDomainData* DomainData() const;
    virtual IsValueSpecifiedEnum KeyframeAnimationChannels(IdSet& ids) const;
};

}  // namespace Zel
