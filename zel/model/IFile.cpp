#include "zel/model/IFile.h"
#include "zel/model/ObjectVisitor.h"

namespace Zel {

IFile::~IFile() = default;

void IFile::AcceptVisitor(ObjectVisitor* visitor)
{
    if (visitor != nullptr) {
        visitor->Visit(this);
    }
}

}  // namespace Zel
