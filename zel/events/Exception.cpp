#include "zel/events/Exception.h"

#include "zel/events/internal/ExceptionRecords.h"

namespace Zel {

// Pure, so that Exception stays abstract, but with a body: every derived
// destructor runs it.
Exception::~Exception() = default;

Exception::Exception() = default;
Exception::Exception(const Exception& other) = default;
Exception::Exception(Exception&& other) noexcept = default;
Exception& Exception::operator=(const Exception& other) = default;
Exception& Exception::operator=(Exception&& other) noexcept = default;

ComponentRoleEnum Exception::Reporter() const
{
    return m_d->m_reporter;
}

void Exception::SetReporter(ComponentRoleEnum reporter)
{
    m_d->m_reporter = reporter;
}

}  // namespace Zel
