// SnapshotStream: one serialized snapshot of a model, carried as UTF-8 text
// from a producer to a consumer.
//
// The library never reads the snapshot; it only holds, copies and hands the
// text on. Every stream owns its own copy of the text:
//
//   SnapshotStream stream;
//   stream.SetBlob(std::move(serialized));   // takes the text over
//   consumer.Consume(..., stream, ...);
//   stream.Blob();                           // the text
//
// A stream has no move operations: moving one copies it, so a stream always
// holds its text.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API SnapshotStream {
public:
    // The empty text.
    SnapshotStream();
    SnapshotStream(const UTF8String& blob);
    SnapshotStream(const SnapshotStream& other);
    ~SnapshotStream();

    SnapshotStream& operator=(const SnapshotStream& other);

    const UTF8String& Blob() const;
    void SetBlob(const UTF8String& blob);
    // Takes the text over; blob is left moved from.
    void SetBlob(UTF8String&& blob);

private:
    internal::ImplPtr<UTF8String> m_blob;
};

}  // namespace Zel
