/*
 * Builds ids by joining text segments with the separator and hashing some of them. The Compose
 * overloads rest on three helpers: Joined flattens an id set into one text, Digest hashes a text,
 * and WithDigestOf puts a readable segment before a digest. No state is kept between calls.
 */
#include "zel/model/ObjectIdUtil.h"

#include "zel/core/StringUtil.h"
#include "zel/model/Util.h"

namespace Zel {

namespace {

constexpr char kSeparator[] = "|:|";

UTF8String Joined(const IdSet& ids)
{
    UTF8String joined;
    Util::ConvertPathToAString(ids, joined, kSeparator);
    return joined;
}

UTF8String Digest(const UTF8String& text)
{
    return StringUtil::AStringToSHA1(text);
}

// first + S + H(J(ids)), or first alone for an empty set.
UTF8String WithDigestOf(const UTF8String& first, const IdSet& ids)
{
    // The digest of empty text is empty, so without this return "part-1" would come out as
    // "part-1|:|".
    if (ids.IsEmpty()) {
        return first;
    }
    return first + kSeparator + Digest(Joined(ids));
}

}  // namespace

const char* ObjectIdUtil::IdSeparator()
{
    return kSeparator;
}

UTF8String ObjectIdUtil::ComposeSingleSegmentId(const UTF8String& a)
{
    return Digest(a);
}

UTF8String ObjectIdUtil::ComposeSingleSegmentId(const UTF8String& a, const UTF8String& b)
{
    return Digest(a + kSeparator + b);
}

UTF8String ObjectIdUtil::ComposeSingleSegmentId(const IdSet& ids)
{
    return Digest(Joined(ids));
}

UTF8String ObjectIdUtil::ComposeSingleSegmentId(const UTF8String& prefix, const IdSet& ids)
{
    // Prefix "p" with ids "x" and "y" hashes "px|:|y"; a caller that wants a separator there ends
    // the prefix with it.
    return Digest(prefix + Joined(ids));
}

UTF8String ObjectIdUtil::ComposeDualSegmentId(const UTF16String& a, const UTF8String& b)
{
    return UTF8String(a) + kSeparator + Digest(b);
}

UTF8String ObjectIdUtil::ComposeDualSegmentId(const UTF16String& a, const IdSet& ids)
{
    return WithDigestOf(UTF8String(a), ids);
}

UTF8String ObjectIdUtil::ComposeTripleSegmentId(const UTF8String& a, const UTF8String& b)
{
    return a + kSeparator + Digest(b);
}

UTF8String ObjectIdUtil::ComposeTripleSegmentId(const UTF8String& a, const IdSet& ids)
{
    return WithDigestOf(a, ids);
}

}  // namespace Zel
