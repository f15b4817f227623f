// Helpers of the library's own sources that define the out-of-line members
// of the data interfaces; producers have no use for them.
#pragma once

#include <optional>

#include "zel/core/AssertOption.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"
#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/ChecksumNesting.h"
#include "zel/data/DataReturnCodeEnum.h"
#include "zel/data/IDataResourceManager.h"
#include "zel/data/KeyText.h"

// The one constructor (joining the owner's tree when the owner is managed)
// and the key-function destructor of a data interface that derives from
// IBaseData and IDataResourceManager.
#define ZEL_DEFINE_DATA_CLASS(Class)                                                                         \
    Class::Class(const IBaseData* owner) : IBaseData(owner), IDataResourceManager(internal::TreeOwnerOf(owner)) \
    {                                                                                                        \
    }                                                                                                        \
    Class::~Class() = default;

namespace Zel::internal {

// The classification defaults are assertion points that report nothing:
// they only take and release the assertion lock while assertions are on.
inline void PassAssertionPoint()
{
    if (AssertOption::IsAssertEnabled()) {
        const AssertMutexLockGuard lock;
    }
}

}  // namespace Zel::internal

// The double dispatch of a data kind: nothing for a null visitor.
#define ZEL_DEFINE_ACCEPT_VISITOR(Class, Visitor) \
    void Class::AcceptVisitor(Visitor* visitor)   \
    {                                             \
        if (visitor != nullptr) {                 \
            visitor->Visit(this);                 \
        }                                         \
    }

namespace Zel::internal {

// A point or a direction as the data queries write it, preset to zeros.
struct Triple {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The triple a query writes, the preset where it writes nothing; the
// query's code is not looked at.
template <class Data>
Triple Read(const Data& data, DataReturnCodeEnum (Data::*query)(double&, double&, double&) const)
{
    Triple value;
    (data.*query)(value.x, value.y, value.z);
    return value;
}

inline void Append(UTF8String& key, const Triple& value)
{
    ChangeKeyUtil::Append(key, value.x, value.y, value.z);
}

// The values of an indexed query (knots) for each index below count, each
// preset to 0.0.
template <class Data>
void AppendEach(const Data& data, DataReturnCodeEnum (Data::*query)(int32_t, double&) const, int32_t count,
                UTF8String& key)
{
    KeyText text(key);
    for (int32_t i = 0; i < count; ++i) {
        double value = 0.0;
        (data.*query)(i, value);
        text.Double(value);
    }
    text.Flush();
}

}  // namespace Zel::internal

namespace Zel::internal {

enum class KeyNesting {
    kFlat,       // the kind's key holds no nested data
    kNestsData,  // it holds nested keys and so must guard against cycles
};

// The start of a kind's key: for a kind that nests data, the guard against
// re-entering an object whose key is being written further up (which then
// writes nothing), then the text of the kind's base (Root), called directly.
// The kind writes its own values only when Ready(), and otherwise answers
// Code():
//
//   const internal::KindKeyStart<ICurveData> common(*this, version, key, internal::KeyNesting::kNestsData);
//   if (!common.Ready()) {
//       return common.Code();
//   }
template <class Root>
class KindKeyStart {
public:
    KindKeyStart(const Root& data, SnapshotVersionEnum version, UTF8String& key, KeyNesting nesting)
    {
        if (nesting == KeyNesting::kNestsData) {
            m_nesting.emplace(&data);
            if (!m_nesting->Entered()) {
                return;
            }
        }
        m_code = data.Root::CheckSum(version, key);
        m_ready = m_code == kDataReturnCode_Ok;
    }

    bool Ready() const { return m_ready; }
    DataReturnCodeEnum Code() const { return m_code; }

private:
    std::optional<ChecksumNesting> m_nesting;
    DataReturnCodeEnum m_code = kDataReturnCode_Ok;
    bool m_ready = false;
};

}  // namespace Zel::internal
