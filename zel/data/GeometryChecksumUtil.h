// The forwarding of nested geometry into a change key, under the names the
// data checksums use: each is ChangeKeyUtil::Append(key, data, version),
// nothing for a null pointer, otherwise the data's CheckSum with its code
// ignored.
//
//   GeometryChecksumUtil::AppendCurveChecksum(key, edgeCurve, version);
#pragma once

#include "zel/core/Export.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ICurveData;
class IProfileData;
class ISurfaceData;

class ZEL_API GeometryChecksumUtil {
public:
    GeometryChecksumUtil() = delete;

    static void AppendCurveChecksum(UTF8String& key, ICurveData* data, SnapshotVersionEnum version);
    static void AppendSurfaceChecksum(UTF8String& key, ISurfaceData* data, SnapshotVersionEnum version);
    static void AppendProfileChecksum(UTF8String& key, const IProfileData* data, SnapshotVersionEnum version);
};

}  // namespace Zel
