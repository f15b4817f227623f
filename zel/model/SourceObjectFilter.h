// Source-object filters: a set of source object ids with a filter type, and
// the description of one source object for hosts and plug-ins that build
// such filters. The library stores and answers them; producers apply them.
//
//   SourceObjectFilter filter(type);
//   filter.AddToFilter("body-17");
//   filter.IsInFilter("body-17");   // true; ids compare byte for byte
#pragma once

#include <cstdint>
#include <memory>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"

namespace Zel {

// Stored and answered unchanged; its values are the producers'.
enum SourceObjectFilterType : int32_t {};

class ZEL_API ISourceObjectFilter {
public:
    virtual ~ISourceObjectFilter();
    virtual bool IsInFilter(const UTF8String& id) const = 0;
    virtual SourceObjectFilterType Type() const = 0;

protected:
    ISourceObjectFilter() = default;
};

class ZEL_API SourceObjectFilter : public ISourceObjectFilter {
public:
    explicit SourceObjectFilter(SourceObjectFilterType type);
    SourceObjectFilter(const SourceObjectFilter&) = delete;
    SourceObjectFilter& operator=(const SourceObjectFilter&) = delete;
    ~SourceObjectFilter() override;

    // An id already present is not added again.
    void AddToFilter(const UTF8String& id);
    bool IsInFilter(const UTF8String& id) const override;
    void SetFilterType(SourceObjectFilterType type);
    SourceObjectFilterType Type() const override;

private:
    struct Record;
    std::unique_ptr<Record> m_d;
};

class ZEL_API SourceObjectInfoForFilter {
public:
    // That type name and an empty id.
    explicit SourceObjectInfoForFilter(UTF8String typeName);
    SourceObjectInfoForFilter(UTF8String typeName, UTF8String id);
    SourceObjectInfoForFilter(const SourceObjectInfoForFilter& other);
    SourceObjectInfoForFilter(SourceObjectInfoForFilter&& other) noexcept;
    SourceObjectInfoForFilter& operator=(const SourceObjectInfoForFilter& other);
    SourceObjectInfoForFilter& operator=(SourceObjectInfoForFilter&& other) noexcept;
    virtual ~SourceObjectInfoForFilter();

    UTF8String Id() const;
    UTF8String TypeName() const;
    void SetId(UTF8String id);
    void SetTypeName(UTF8String typeName);

    struct Record;

private:
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
