// Test doubles of the geometry-data roots: a curve, a surface and a profile
// that stand in an owner tree and answer only what a test sets. Every query a
// test leaves unset keeps the library's default, so the common change-key
// texts can be read with failing getters:
//
//   CurveRootDouble curve;                    // every query fails
//   curve.closed = true;                      // IsClosed writes true...
//   curve.code = kDataReturnCode_Failed;      // ...and still answers Failed
//
// A root double is of no kind: AcceptVisitor does nothing. The kinds have
// their doubles in CurveDataDoubles.h and SurfaceDataDoubles.h.
#pragma once

#include <optional>

#include "zel/core/Interval.h"
#include "zel/data/DataReturnCodeEnum.h"
#include "zel/data/IBaseData.h"
#include "zel/data/ICurveData.h"
#include "zel/data/IDataResourceManager.h"
#include "zel/data/IProfileData.h"
#include "zel/data/ISurfaceData.h"
#include "zel/geometry/ParameterBox.h"

namespace Zel::test {

// The two tree bases, joined to owner as every data class joins.
class ManagedData : public IBaseData, public IDataResourceManager {
public:
    explicit ManagedData(const IBaseData* owner = nullptr)
        : IBaseData(owner), IDataResourceManager(internal::TreeOwnerOf(owner))
    {
    }
};

class CurveRootDouble : public ManagedData, public ICurveData {
public:
    using ManagedData::ManagedData;

    // Set answers are written and answered with `code`.
    std::optional<bool> closed;
    std::optional<bool> periodic;
    std::optional<Interval> range;
    DataReturnCodeEnum code = kDataReturnCode_Ok;

    DataReturnCodeEnum IsClosed(bool& value) const override
    {
        return Answer(closed, value, ICurveData::IsClosed(value));
    }
    DataReturnCodeEnum IsPeriodic(bool& value) const override
    {
        return Answer(periodic, value, ICurveData::IsPeriodic(value));
    }
    DataReturnCodeEnum ParameterRange(Interval& value) const override
    {
        return Answer(range, value, ICurveData::ParameterRange(value));
    }
    void AcceptVisitor(CurveDataVisitor*) override {}

private:
    template <class T>
    DataReturnCodeEnum Answer(const std::optional<T>& set, T& out, DataReturnCodeEnum fallback) const
    {
        if (!set) {
            return fallback;
        }
        out = *set;
        return code;
    }
};

class SurfaceRootDouble : public ManagedData, public ISurfaceData {
public:
    using ManagedData::ManagedData;

    struct Flags {
        bool u;
        bool v;
    };
    std::optional<Flags> closed;
    std::optional<Flags> periodic;
    std::optional<ParameterBox> box;
    bool selfIntersecting = false;
    DataReturnCodeEnum code = kDataReturnCode_Ok;

    DataReturnCodeEnum IsClosed(bool& u, bool& v) const override
    {
        return closed ? Write(*closed, u, v) : ISurfaceData::IsClosed(u, v);
    }
    DataReturnCodeEnum IsPeriodic(bool& u, bool& v) const override
    {
        return periodic ? Write(*periodic, u, v) : ISurfaceData::IsPeriodic(u, v);
    }
    DataReturnCodeEnum ParameterRange(ParameterBox& out) const override
    {
        if (!box) {
            return ISurfaceData::ParameterRange(out);
        }
        out = *box;
        return code;
    }
    bool IsSurfaceSelfIntersect() const override { return selfIntersecting; }
    void AcceptVisitor(SurfaceDataVisitor*) override {}

private:
    DataReturnCodeEnum Write(const Flags& flags, bool& u, bool& v) const
    {
        u = flags.u;
        v = flags.v;
        return code;
    }
};

class ProfileRootDouble : public IProfileData {
public:
    explicit ProfileRootDouble(const IBaseData* owner = nullptr) : IProfileData(owner) {}

    // What Type writes (nothing when unset) and answers.
    std::optional<ProfileTypeEnum> type;
    DataReturnCodeEnum typeCode = kDataReturnCode_Failed;

    DataReturnCodeEnum Type(ProfileTypeEnum& out) const override
    {
        if (type) {
            out = *type;
        }
        return typeCode;
    }
    void AcceptVisitor(ProfileDataVisitor*) const override {}
    void Reserved1() override {}
};

}  // namespace Zel::test
