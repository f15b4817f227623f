// Test doubles of the AEC domain classes: actor records that note their end
// in a shared log, the project context whose one operation is pure, the
// domain data kinds with settable answers, and a visitor that records the
// overload each data reached.
//
//   EndLog ends;
//   auto* firm = Logged<EditableOrganizationData>::Create(ends, "firm", u"ORG-1", u"Firm", u"");
//   firm->Destroy();                         // ends == {"firm"}
//
// A logged record is the editable twin itself (same fields, setters and
// equality); only its destructor adds the note, so a record that is ended
// twice shows twice.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/VisitLog.h"
#include "zel/core/internal/OptionalAnswer.h"
#include "zel/core/TypesafeId.h"
#include "zel/properties/DomainDataVisitor.h"
#include "zel/properties/IDomainData.h"
#include "zel/properties/IDomainProjectContext.h"

namespace Zel::test {

using EndLog = std::vector<std::string>;

template <class Twin>
class Logged final : public Twin {
public:
    template <class... Args>
    static Logged* Create(EndLog& log, std::string name, Args&&... args)
    {
        return new Logged(log, std::move(name), std::forward<Args>(args)...);
    }

private:
    template <class... Args>
    Logged(EndLog& log, std::string name, Args&&... args)
        : Twin(std::forward<Args>(args)...), m_log(&log), m_name(std::move(name))
    {
    }
    ~Logged() override { m_log->push_back(m_name); }

    EndLog* m_log;
    std::string m_name;
};

// Units answers through nothing: the interface leaves it pure.
class AECProjectContextDouble : public IAECProjectContext {
public:
    IsValueSpecifiedEnum Units(ParameterTypeIdSet&) const override { return kIsValueSpecified_No; }
};

// The type id given; every other query keeps the library's default.
class AECDomainDataDouble : public IAECDomainData {
public:
    explicit AECDomainDataDouble(const UTF8String& owner = UTF8String(), UTF8String typeId = UTF8String())
        : IAECDomainData(owner), m_typeId(std::move(typeId))
    {
    }
    UTF8String TypeId() const override { return m_typeId; }

private:
    UTF8String m_typeId;
};

// Object data whose source type, owner history, subtype and type object a
// test sets; the library's defaults until it does.
class AECObjectDataDouble : public IAECObjectData {
public:
    AECObjectDataDouble(const UTF8String& owner, UTF8String typeId) : IAECObjectData(owner), m_typeId(std::move(typeId))
    {
    }
    UTF8String TypeId() const override { return m_typeId; }
    UTF8String SourceType() const override { return m_sourceType ? *m_sourceType : IAECObjectData::SourceType(); }
    const OwnerHistoryData* OwnerHistory() const override
    {
        return m_history ? m_history : IAECObjectData::OwnerHistory();
    }
    IsValueSpecifiedEnum SubTypeId(UTF8String& subTypeId) const override
    {
        return m_subTypeId ? internal::Answer(m_subTypeId, subTypeId) : IAECObjectData::SubTypeId(subTypeId);
    }
    IsValueSpecifiedEnum TypeObjectId(AECTypeObjectId& id) const override
    {
        return m_typeObject ? internal::Answer(m_typeObject, id) : IAECObjectData::TypeObjectId(id);
    }

    void SetSourceType(const UTF8String& sourceType) { m_sourceType = sourceType; }
    void SetOwnerHistory(const OwnerHistoryData* history) { m_history = history; }
    void SetSubTypeId(const UTF8String& subTypeId) { m_subTypeId = subTypeId; }
    void SetTypeObject(const AECTypeObjectId& id) { m_typeObject = id; }

private:
    UTF8String m_typeId;
    std::optional<UTF8String> m_sourceType;
    const OwnerHistoryData* m_history = nullptr;
    std::optional<UTF8String> m_subTypeId;
    std::optional<AECTypeObjectId> m_typeObject;
};

// Type object data with the component ids a test adds.
class AECTypeObjectDataDouble : public IAECTypeObjectData {
public:
    AECTypeObjectDataDouble(const UTF8String& owner, UTF8String typeId)
        : IAECTypeObjectData(owner), m_typeId(std::move(typeId))
    {
    }
    UTF8String TypeId() const override { return m_typeId; }
    size_t SharedGeometryComponentIdCount() const override { return m_ids.size(); }
    const SharedGeometryComponentId& SharedGeometryComponentIdAt(size_t index) const override
    {
        return m_ids.at(index);
    }
    void Add(const SharedGeometryComponentId& id) { m_ids.push_back(id); }

private:
    UTF8String m_typeId;
    std::vector<SharedGeometryComponentId> m_ids;
};

class RecordingDomainDataVisitor : public DomainDataVisitor, public VisitLog {
public:
    void Visit(const IAECTypeObjectData* data) override { Record("IAECTypeObjectData", data); }
    void Visit(const IAECObjectData* data) override { Record("IAECObjectData", data); }
    void Visit(const IAECDomainData* data) override { Record("IAECDomainData", data); }
    void Visit(const IDomainData* data) override { Record("IDomainData", data); }
};

}  // namespace Zel::test
