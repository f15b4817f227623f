// Object ids composed from segments, so that the same source gives the same
// ids in every translation.
//
// Segments are joined by the separator "|:|"; some are replaced by their
// SHA-1 digest (40 upper-case hexadecimal digits; the empty text stays
// empty). The single-segment forms give one digest; the dual and triple
// forms keep their first segment readable and add one digest:
//
//   ObjectIdUtil::ComposeSingleSegmentId("body", "7");       // SHA1("body|:|7")
//   ObjectIdUtil::ComposeTripleSegmentId("part-1", "edge");  // "part-1|:|" + SHA1("edge")
//
// Every composition is part of the ids producers store: the texts stay
// byte for byte as they are.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API ObjectIdUtil {
public:
    ObjectIdUtil() = delete;

    // "|:|", NUL-terminated.
    static const char* IdSeparator();

    // H(a)
    static UTF8String ComposeSingleSegmentId(const UTF8String& a);
    // H(a + S + b)
    static UTF8String ComposeSingleSegmentId(const UTF8String& a, const UTF8String& b);
    // H(ids joined by S)
    static UTF8String ComposeSingleSegmentId(const IdSet& ids);
    // H(prefix + ids joined by S): no separator after the prefix.
    static UTF8String ComposeSingleSegmentId(const UTF8String& prefix, const IdSet& ids);

    // a + S + H(b)
    static UTF8String ComposeDualSegmentId(const UTF16String& a, const UTF8String& b);
    // a + S + H(ids joined by S); a alone for an empty set.
    static UTF8String ComposeDualSegmentId(const UTF16String& a, const IdSet& ids);

    // The dual forms with a first segment in UTF-8.
    static UTF8String ComposeTripleSegmentId(const UTF8String& a, const UTF8String& b);
    static UTF8String ComposeTripleSegmentId(const UTF8String& a, const IdSet& ids);
};

}  // namespace Zel
