/*
 * Compares the path's size before and after the insertion, so the destructor removes an id only if
 * one was added.
 */
#include "zel/model/DynamicPath.h"

namespace Zel {

DynamicPath::DynamicPath(IdSet& path, const UTF8String& id) : m_path(path), m_added(false)
{
    const size_t before = m_path.Size();
    m_path.AddWithUniquenessCheck(id);
    m_added = m_path.Size() != before;
}

DynamicPath::~DynamicPath()
{
    if (m_added && !m_path.IsEmpty()) {
        m_path.Delete(m_path.Size() - 1);
    }
}

}  // namespace Zel
