/*
 * Passes nested curves, surfaces and profiles on to ChangeKeyUtil::Append, which adds their text
 * to the end of the caller's key.
 */
#include "zel/data/GeometryChecksumUtil.h"

#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/ICurveData.h"
#include "zel/data/ISurfaceData.h"

namespace Zel {

void GeometryChecksumUtil::AppendCurveChecksum(UTF8String& key, ICurveData* data, SnapshotVersionEnum version)
{
    // The cast only adds const; the pointer keeps its static type, which overload resolution goes
    // by.
    ChangeKeyUtil::Append(key, static_cast<const ICurveData*>(data), version);
}

void GeometryChecksumUtil::AppendSurfaceChecksum(UTF8String& key, ISurfaceData* data, SnapshotVersionEnum version)
{
    ChangeKeyUtil::Append(key, static_cast<const ISurfaceData*>(data), version);
}

void GeometryChecksumUtil::AppendProfileChecksum(UTF8String& key, const IProfileData* data,
                                                 SnapshotVersionEnum version)
{
    ChangeKeyUtil::Append(key, data, version);
}

}  // namespace Zel
