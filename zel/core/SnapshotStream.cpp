// SnapshotStream: the owned snapshot text.
#include "zel/core/SnapshotStream.h"

#include <memory>
#include <utility>

namespace Zel {

SnapshotStream::SnapshotStream() = default;

// Value-initialising m_blob first gives the body a string to assign into.
SnapshotStream::SnapshotStream(const UTF8String& blob) : m_blob()
{
    *m_blob = blob;
}

SnapshotStream::SnapshotStream(const SnapshotStream& other) = default;
SnapshotStream::~SnapshotStream() = default;
SnapshotStream& SnapshotStream::operator=(const SnapshotStream& other) = default;

const UTF8String& SnapshotStream::Blob() const
{
    // The reference is to the stream's own string, which SetBlob assigns in place, so a reference
    // still held shows the new text afterwards.
    return *m_blob;
}

void SnapshotStream::SetBlob(const UTF8String& blob)
{
    *m_blob = blob;
}

void SnapshotStream::SetBlob(UTF8String&& blob)
{
    *m_blob = std::move(blob);
}

}  // namespace Zel
