#include "zel/data/IDataResourceManager.h"

#include <algorithm>
#include <vector>

namespace Zel {

// The children list changes when a child is created with a const owner
// pointer, hence mutable.
struct IDataResourceManager::Block {
    const IDataResourceManager* owner = nullptr;
    mutable std::vector<IDataResourceManager*> children;
};

namespace {

void EraseFirst(std::vector<IDataResourceManager*>& list, const IDataResourceManager* entry)
{
    const auto found = std::find(list.begin(), list.end(), entry);
    if (found != list.end()) {
        list.erase(found);
    }
}

}  // namespace

IDataResourceManager::IDataResourceManager(const IDataResourceManager* owner)
{
    if (owner != nullptr) {
        owner->m_d->children.push_back(this);
        m_d->owner = owner;
    }
}

IDataResourceManager::~IDataResourceManager()
{
    if (m_d->owner != nullptr) {
        EraseFirst(m_d->owner->m_d->children, this);
    }
    // By index, and re-reading the size: a child's destructor may delete a
    // later sibling directly, which takes that sibling out of this list.
    auto& children = m_d->children;
    for (size_t i = 0; i < children.size(); ++i) {
        IDataResourceManager* child = children[i];
        if (child == nullptr) {
            continue;
        }
        child->m_d->owner = nullptr;
        delete child;
    }
}

void IDataResourceManager::AddChild(IDataResourceManager* child)
{
    m_d->children.push_back(child);
}

void IDataResourceManager::RemoveChildren(const IDataResourceManager* child)
{
    EraseFirst(m_d->children, child);
}

void IDataResourceManager::RemovePointerToOwner()
{
    m_d->owner = nullptr;
}

}  // namespace Zel
