// The owner tree of geometry data: a data object created with an owner stands
// in that owner's children list, and destroying an object destroys its
// children with it, depth first, in the order they were created.
//
// Every data class derives second from IDataResourceManager (first from
// IBaseData) and passes its owner to both; a producer frees a whole body,
// with every face, curve and surface made for it, by deleting the root:
//
//   A = new Body(nullptr);  B = new Face(A);  C = new Face(A);  D = new Loop(B);
//   delete A;   // ~Body, then B (~Face, then D), then C; A's memory last
//   delete B;   // instead: B and D go, A's children are just C
//
// The tree owner is the owner's IDataResourceManager part, found by a
// cross-cast (TreeOwnerOf); an owner that is an IBaseData but not managed
// records no child, and such an object must be deleted by its creator.
//
// Invariants, kept by construction and destruction: an object stands in at
// most one children list, at most once, and an object whose tree owner is set
// stands in that owner's list. The protected operations do exactly what they
// say and no more; a subclass that uses them keeps the invariants itself:
// - AddChild(child) appends child to this object's list; it neither records
//   this object as the child's owner nor refuses null or a duplicate. A null
//   entry is skipped at destruction.
// - RemoveChildren(child) removes the first entry equal to child, nothing
//   else: the child is not destroyed and its own owner is not changed.
// - RemovePointerToOwner() clears this object's tree owner and leaves it in
//   the owner's list; the object must then be destroyed only through that
//   owner, or first be removed from the list with RemoveChildren.
// Moving an object under a new owner (RemoveChildren on the old one,
// RemovePointerToOwner, AddChild on the new one) leaves its tree owner null:
// it must then be destroyed only through its new owner.
//
// The tree has no lock: creating, re-parenting and destroying the objects of
// one tree must not run on two threads at once.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/data/IBaseData.h"

namespace Zel {

class ZEL_API IDataResourceManager {
public:
    // Appends this object to the end of owner's children list; a root when
    // owner is null. Throws std::bad_alloc when memory runs out, leaving no
    // list changed.
    explicit IDataResourceManager(const IDataResourceManager* owner);

    // Leaves the owner's list, then destroys every child in list order.
    virtual ~IDataResourceManager();

    // An object stands in one list once: a copy would stand nowhere or twice.
    IDataResourceManager(const IDataResourceManager&) = delete;
    IDataResourceManager& operator=(const IDataResourceManager&) = delete;

protected:
    void AddChild(IDataResourceManager* child);
    void RemoveChildren(const IDataResourceManager* child);
    void RemovePointerToOwner();

private:
    struct Block;
    internal::ImplPtr<Block> m_d;
};

namespace internal {

// The tree owner of a data object created with owner: owner's
// IDataResourceManager part, or null when owner is null or not managed.
inline const IDataResourceManager* TreeOwnerOf(const IBaseData* owner)
{
    return dynamic_cast<const IDataResourceManager*>(owner);
}

}  // namespace internal

}  // namespace Zel
