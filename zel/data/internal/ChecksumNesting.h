// The guard that keeps the change keys of nested geometry finite.
//
// A producer's data graph may be cyclic (a trimmed curve whose base is the
// curve itself, an offset surface of itself) or nested without end. The keys
// of nested data are written by recursion through the data's own CheckSum,
// so each thread keeps the chain of data objects whose keys it is writing:
// an object already in the chain is not entered again and writes nothing,
// and no chain grows longer than kMaxChecksumNesting.
//
// ChangeKeyUtil::Append enters an object (kNested) before it calls its
// CheckSum; the library's CheckSum of a kind that holds nested data enters
// itself too (kOwnKey), so that a key begun by calling CheckSum directly is
// guarded from its start (KindKeyStart in DataClassDefinitions.h does this
// for the kinds):
//
//   const internal::ChecksumNesting nesting(static_cast<const ICurveData*>(this));
//   if (!nesting.Entered()) {
//       return kDataReturnCode_Ok;     // re-entered: writes nothing
//   }
#pragma once

#include <cstddef>
#include <vector>

namespace Zel {

class ICurveData;
class IProfileData;
class ISurfaceData;

namespace internal {

// Real geometry nests a handful of levels deep; this bound only keeps a
// runaway chain from exhausting the stack.
inline constexpr size_t kMaxChecksumNesting = 256;

class ChecksumNesting {
public:
    enum Entry {
        // A kind's own CheckSum: the object may be the innermost one already,
        // entered by the Append that called it; that is the same level.
        kOwnKey,
        // A nested key: the object must not be in the chain at all.
        kNested,
    };

    // Each object is known by the address of its family root, the pointer
    // that ChangeKeyUtil::Append receives.
    explicit ChecksumNesting(const ICurveData* data, Entry entry = kOwnKey)
        : ChecksumNesting(static_cast<const void*>(data), entry)
    {
    }
    explicit ChecksumNesting(const ISurfaceData* data, Entry entry = kOwnKey)
        : ChecksumNesting(static_cast<const void*>(data), entry)
    {
    }
    explicit ChecksumNesting(const IProfileData* data, Entry entry = kOwnKey)
        : ChecksumNesting(static_cast<const void*>(data), entry)
    {
    }
    ~ChecksumNesting();

    ChecksumNesting(const ChecksumNesting&) = delete;
    ChecksumNesting& operator=(const ChecksumNesting&) = delete;

    // False when the object's key is already being written further up the
    // chain (or the chain is full): the caller then writes nothing for it.
    bool Entered() const { return m_entered; }

private:
    ChecksumNesting(const void* data, Entry entry);

    bool m_entered = false;
    bool m_pushed = false;
};

// The same guard for the profiles whose type is another profile's (a
// composite's first component, a derived profile's parent): a chain that
// leads back to a profile whose type is being asked further up, or that runs
// deeper than kMaxChecksumNesting, ends there. Kept apart from the key chain,
// so that a profile's type is the same whether or not a key is being
// written.
class ProfileTypeNesting {
public:
    explicit ProfileTypeNesting(const IProfileData* profile);
    ~ProfileTypeNesting();

    ProfileTypeNesting(const ProfileTypeNesting&) = delete;
    ProfileTypeNesting& operator=(const ProfileTypeNesting&) = delete;

    bool Entered() const { return m_entered; }

private:
    bool m_entered = false;
};

}  // namespace internal
}  // namespace Zel
