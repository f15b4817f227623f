// The root of every exception the library and its plug-ins throw.
//
// Exceptions are thrown by value and caught as Exception& (or as their own
// class). They do not derive from std::exception: a handler that catches
// only standard exceptions does not see them.
//
//   try {
//       ...
//   } catch (const Exception& e) {
//       std::unique_ptr<Exception> kept(e.Clone());   // the caller owns it
//       UTF16String text = e.Message(provider);       // provider may be null
//   }
//
// Every exception names the component that reports it (Reporter), copies
// itself onto the heap (Clone, destroyed through the virtual destructor) and
// renders its user-visible text through a message provider (Message).
//
// Each class holds its data in a private record of its own, beside the
// records of its bases. Copies copy every record, the reporter included; a
// moved-from exception holds no records and may only be destroyed or
// assigned to. The records' data locks are for the event log, which reaches
// them through internal::ExceptionRecordAccess; nothing here takes them.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"
#include "zel/events/ComponentRoleEnum.h"

namespace Zel {

class IMessageProvider;

namespace internal {
struct ExceptionRecordAccess;
}

class ZEL_API Exception {
public:
    virtual ~Exception() = 0;

    // A new heap copy of the object, owned by the caller.
    virtual Exception* Clone() const = 0;

    // The user-visible text, made by `provider` or carried by the exception;
    // `provider` may be null.
    virtual UTF16String Message(IMessageProvider* provider) const = 0;

    ComponentRoleEnum Reporter() const;
    void SetReporter(ComponentRoleEnum reporter);

protected:
    Exception();
    Exception(const Exception& other);
    Exception(Exception&& other) noexcept;
    Exception& operator=(const Exception& other);
    Exception& operator=(Exception&& other) noexcept;

private:
    friend struct internal::ExceptionRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
