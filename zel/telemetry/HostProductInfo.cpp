/*
 * Stores what a host reports about itself in records defined only in this source; the constructors
 * fill them and the getters read them back. The first class hands out references into its record
 * and reads it without a check. The second returns copies and tolerates an absent record.
 */
#include "zel/telemetry/HostProductInfo.h"

namespace Zel {

struct HostProductInfo::Record {
    bool enable = false;
    UTF8String productName;
    UTF8String hostSessionId;
};

HostProductInfo::HostProductInfo(const UTF8String& productName, const UTF8String& hostSessionId, bool enable)
{
    m_d->enable = enable;
    m_d->productName = productName;
    m_d->hostSessionId = hostSessionId;
}

// Defaulted here rather than in the header because the record's type is complete only after its
// definition above.
HostProductInfo::HostProductInfo(const HostProductInfo& other) = default;
HostProductInfo::HostProductInfo(HostProductInfo&& other) noexcept = default;
HostProductInfo& HostProductInfo::operator=(const HostProductInfo& other) = default;
HostProductInfo& HostProductInfo::operator=(HostProductInfo&& other) noexcept = default;
HostProductInfo::~HostProductInfo() = default;

const bool& HostProductInfo::EnableWyx() const
{
    return m_d->enable;
}

// The reference points into the record, so it is good only while this object lives and keeps that
// record.
const UTF8String& HostProductInfo::ProductName() const
{
    return m_d->productName;
}

const UTF8String& HostProductInfo::HostWyxSessionId() const
{
    return m_d->hostSessionId;
}

struct ProductIdentifier::Record {
    UTF8String productLineCode;
    UTF8String productRelease;
    UTF8String productLanguage;
    UTF16String commandName;
};

ProductIdentifier::ProductIdentifier(const UTF8String& productLineCode, const UTF8String& productRelease,
                                     const UTF8String& productLanguage)
{
    m_d->productLineCode = productLineCode;
    m_d->productRelease = productRelease;
    m_d->productLanguage = productLanguage;
}

ProductIdentifier::~ProductIdentifier() = default;

UTF8String ProductIdentifier::ProductLineCode() const
{
    return m_d ? m_d->productLineCode : UTF8String();
}

UTF8String ProductIdentifier::ProductRelease() const
{
    return m_d ? m_d->productRelease : UTF8String();
}

UTF8String ProductIdentifier::ProductLanguage() const
{
    return m_d ? m_d->productLanguage : UTF8String();
}

UTF16String ProductIdentifier::CommandName() const
{
    return m_d ? m_d->commandName : UTF16String();
}

// Without a record the name is dropped silently, and CommandName goes on answering an empty
// string.
void ProductIdentifier::SetCommandName(const UTF16String& commandName)
{
    if (m_d) {
        m_d->commandName = commandName;
    }
}

}  // namespace Zel
