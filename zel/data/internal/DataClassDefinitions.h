// Helpers of the library's own sources that define the out-of-line members
// of the data interfaces; producers have no use for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "zel/core/AssertOption.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"
#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/internal/ChecksumNesting.h"
#include "zel/data/DataReturnCodeEnum.h"
#include "zel/data/IDataResourceManager.h"
#include "zel/data/internal/KeyText.h"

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

// The same for a kind below another data interface (a profile or a
// procedural body kind), which joins the tree through its parent.
#define ZEL_DEFINE_DERIVED_DATA_CLASS(Class, Parent)      \
    Class::Class(const IBaseData* owner) : Parent(owner) \
    {                                                    \
    }                                                    \
    Class::~Class() = default;

// The double dispatch of a data kind: nothing for a null visitor.
#define ZEL_DEFINE_ACCEPT_VISITOR(Class, Visitor) \
    void Class::AcceptVisitor(Visitor* visitor)   \
    {                                             \
        if (visitor != nullptr) {                 \
            visitor->Visit(this);                 \
        }                                         \
    }

// The same for the kinds whose AcceptVisitor is const (profiles, procedural
// bodies).
#define ZEL_DEFINE_CONST_ACCEPT_VISITOR(Class, Visitor) \
    void Class::AcceptVisitor(Visitor* visitor) const   \
    {                                                   \
        if (visitor != nullptr) {                       \
            visitor->Visit(this);                       \
        }                                               \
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

// A value under the label that names it where the key is built (the label
// writes nothing): the text of ChangeKeyUtil::Append with the same
// arguments, or of Append for a triple.
//
//   internal::AppendDescribed(key, "Radius", radius);
//   internal::AppendDescribed(key, "BaseCurve", base, version);
template <class... Values>
void AppendDescribed(UTF8String& key, const char* label, const Values&... values)
{
    ChangeKeyUtil::dump_description(key, label);
    ChangeKeyUtil::Append(key, values...);
}

inline void AppendDescribed(UTF8String& key, const char* label, const Triple& value)
{
    ChangeKeyUtil::dump_description(key, label);
    Append(key, value);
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
// writes nothing), then the text of the kind's base (Root; the parent
// interface for kinds below a kind), called directly.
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
        // Only the family roots that ChangeKeyUtil::Append nests can be met
        // again; a procedural body starts a key and is never nested.
        if constexpr (std::is_constructible_v<ChecksumNesting, const Root*>) {
            if (nesting == KeyNesting::kNestsData) {
                m_nesting.emplace(&data);
                if (!m_nesting->Entered()) {
                    return;
                }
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

namespace Zel::internal {

// A dimension of a kind whose key is a list of doubles, by name and getter.
template <class Kind>
struct Dimension {
    const char* name;
    DataReturnCodeEnum (Kind::*getter)(double&) const;
};

// The values of the profile and procedural-body keys, where the getter's
// answer decides: a getter that does not answer kDataReturnCode_Ok writes
// the placeholder "#" in place of its value, and so does a null data pointer
// from a getter that answered Ok. Each value is read with a fresh preset (0,
// null, the origin, the zero vector, the identity):
//
//   internal::GetterKey values(key, version);
//   values.Value("Curve", *this, &ICenterLineProfileData::Curve);       // its key, or "#"
//   values.Value("Thickness", *this, &ICenterLineProfileData::Thickness);
//   values.List("InnerCurves", *this, &IClosedProfileData::NumberOfInnerCurves,
//               &IClosedProfileData::InnerCurveAt);                     // count, then each, or "#"
class GetterKey {
public:
    GetterKey(UTF8String& key, SnapshotVersionEnum version) : m_key(key), m_version(version) {}

    template <class Owner, class T>
    void Value(const char* label, const std::type_identity_t<Owner>& data,
               DataReturnCodeEnum (Owner::*getter)(T&) const)
    {
        ChangeKeyUtil::dump_description(m_key, label);
        T value{};
        Write((data.*getter)(value), value);
    }

    // The count, then one value per index from 0; a failing count writes "#"
    // and no entry. A list comes last in every kind's own values, so that
    // nothing else of the kind is written after a failing count.
    template <class Owner, class T>
    void List(const char* label, const std::type_identity_t<Owner>& data,
              DataReturnCodeEnum (Owner::*count)(uint64_t&) const,
              DataReturnCodeEnum (Owner::*entry)(uint64_t, T&) const)
    {
        ChangeKeyUtil::dump_description(m_key, label);
        uint64_t size = 0;
        if ((data.*count)(size) != kDataReturnCode_Ok) {
            Placeholder();
            return;
        }
        ChangeKeyUtil::Append(m_key, size);
        for (uint64_t i = 0; i < size; ++i) {
            T value{};
            Write((data.*entry)(i, value), value);
        }
    }

    template <class Kind, size_t N>
    void Values(const Kind& data, const Dimension<Kind> (&dimensions)[N])
    {
        for (const Dimension<Kind>& dimension : dimensions) {
            Value(dimension.name, data, dimension.getter);
        }
    }

    void Placeholder() { ChangeKeyUtil::Append(m_key, ChangeKeyUtil::s_placeholder); }

private:
    template <class T>
    void Write(DataReturnCodeEnum code, const T& value)
    {
        if (code != kDataReturnCode_Ok) {
            Placeholder();
            return;
        }
        if constexpr (std::is_pointer_v<T>) {
            if (value == nullptr) {
                Placeholder();
                return;
            }
            ChangeKeyUtil::Append(m_key, value, m_version);
        } else {
            ChangeKeyUtil::Append(m_key, value);
        }
    }

    UTF8String& m_key;
    SnapshotVersionEnum m_version;
};

}  // namespace Zel::internal

namespace Zel::internal {

// The key of a profile or procedural-body kind: the start of its key
// (KindKeyStart), then the kind's own values, which `own` writes through the
// GetterKey it is handed; a start that is not ready answers its code and
// writes nothing more:
//
//   return internal::OwnValuesKey<IProfileData>(*this, version, key, KeyNesting::kNestsData,
//                                               [this](internal::GetterKey& values) {
//                                                   values.Value("Curve", *this, &IOpenProfileData::Curve);
//                                               });
template <class Parent, class Own>
DataReturnCodeEnum OwnValuesKey(const Parent& data, SnapshotVersionEnum version, UTF8String& key,
                                KeyNesting nesting, Own&& own)
{
    const KindKeyStart<Parent> parent(data, version, key, nesting);
    if (!parent.Ready()) {
        return parent.Code();
    }
    GetterKey values(key, version);
    own(values);
    return kDataReturnCode_Ok;
}

// The key of a kind that adds only doubles to its parent's key (the
// parameterized profiles, the primitive solids): the parent's text, then
// each dimension in order.
template <class Parent, class Kind, size_t N>
DataReturnCodeEnum DimensionsKey(const Kind& data, SnapshotVersionEnum version, UTF8String& key,
                                 const Dimension<Kind> (&dimensions)[N])
{
    return OwnValuesKey<Parent>(data, version, key, KeyNesting::kFlat,
                                [&](GetterKey& values) { values.Values(data, dimensions); });
}

}  // namespace Zel::internal
