// The owning pointer behind the library's value classes: one private
// implementation record per class, copied deeply with the object.
//
// A value class declares its record and holds one ImplPtr to it; the special
// members of the class are defined out of line (in the .cpp that defines the
// record) as "= default":
//
//   class ZEL_API Thing {            // Thing.h
//       struct Record;
//       internal::ImplPtr<Record> m_d;
//   };
//   Thing::Thing(const Thing&) = default;   // Thing.cpp: a copy of the record
//   Thing::Thing(Thing&&) noexcept = default;   // hands the record over
//
// A copy gets a record of its own; a copy assignment builds the new record
// before it drops the old one, so a failed allocation leaves the target as it
// was. A moved-from ImplPtr holds no record: its owner may then only be
// destroyed or assigned to. Constness is deep: a const owner sees a const
// record.
#pragma once

#include <memory>
#include <utility>

namespace Zel::internal {

template <class Record>
class ImplPtr {
public:
    // A record made from the record's default constructor.
    ImplPtr() : m_record(std::make_unique<Record>()) {}

    ImplPtr(const ImplPtr& other)
        : m_record(other.m_record ? std::make_unique<Record>(*other.m_record) : nullptr)
    {
    }

    ImplPtr(ImplPtr&& other) noexcept = default;

    ImplPtr& operator=(const ImplPtr& other)
    {
        if (this != &other) {
            ImplPtr copy(other);
            m_record.swap(copy.m_record);
        }
        return *this;
    }

    ImplPtr& operator=(ImplPtr&& other) noexcept
    {
        if (this != &other) {
            m_record.reset();
            m_record = std::move(other.m_record);
        }
        return *this;
    }

    ~ImplPtr() = default;

    Record* operator->() { return m_record.get(); }
    const Record* operator->() const { return m_record.get(); }
    Record& operator*() { return *m_record; }
    const Record& operator*() const { return *m_record; }
    Record* get() { return m_record.get(); }
    const Record* get() const { return m_record.get(); }
    explicit operator bool() const { return m_record != nullptr; }

private:
    std::unique_ptr<Record> m_record;
};

}  // namespace Zel::internal
