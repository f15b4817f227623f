// What a host tells the library about itself for the usage data.
//
//   HostProductInfo info("Modeler", hostSessionId, userOptedIn);
//   WyxUtil::StartSession(info);
//
// HostProductInfo carries the host's opt-in, its product name (sent with
// every tracked event) and its own session id (sent along as
// "hostSessionID" when not empty). ProductIdentifier is offered to hosts
// that name their product; the library itself does not use it.
//
// A moved-from object of either class may only be destroyed or assigned to.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API HostProductInfo {
public:
    HostProductInfo(const UTF8String& productName, const UTF8String& hostSessionId, bool enable);
    HostProductInfo(const HostProductInfo& other);
    HostProductInfo(HostProductInfo&& other) noexcept;
    HostProductInfo& operator=(const HostProductInfo& other);
    HostProductInfo& operator=(HostProductInfo&& other) noexcept;
    ~HostProductInfo();

    const bool& EnableWyx() const;
    const UTF8String& ProductName() const;
    const UTF8String& HostWyxSessionId() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API ProductIdentifier {
public:
    ProductIdentifier(const UTF8String& productLineCode, const UTF8String& productRelease,
                      const UTF8String& productLanguage);
    ProductIdentifier(const ProductIdentifier&) = delete;
    ProductIdentifier& operator=(const ProductIdentifier&) = delete;
    ~ProductIdentifier();

    UTF8String ProductLineCode() const;
    UTF8String ProductRelease() const;
    UTF8String ProductLanguage() const;
    // Empty until set.
    UTF16String CommandName() const;
    void SetCommandName(const UTF16String& commandName);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
