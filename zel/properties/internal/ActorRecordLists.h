// The lists inside the actor records and the project history context, written
// once: lists of texts that ignore empty texts, and lists of owned records
// that end each record through its Destroy, front to back. Internal to the
// library; not exported.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "zel/core/internal/DestroyPtr.h"
#include "zel/core/SharedObjects.h"
#include "zel/core/UTFString.h"

namespace Zel::internal {

// Texts kept in the order added. An index past the end reads the shared
// empty text.
class TextList {
public:
    // An empty text counts as not specified and is not kept.
    void Add(const UTF16String& text)
    {
        if (!text.IsEmpty()) {
            m_texts.push_back(text);
        }
    }

    size_t Count() const { return m_texts.size(); }

    const UTF16String& At(size_t index) const
    {
        return index < m_texts.size() ? m_texts[index] : EmptyAddressText();
    }

    bool operator==(const TextList& other) const = default;

private:
    std::vector<UTF16String> m_texts;
};

// The same record, or two records equal by their operator==.
template <class Record>
bool SameOrEqual(const Record* left, const Record* right)
{
    return left == right || (left != nullptr && right != nullptr && *left == *right);
}

// Records taken over from their creator and ended with the list. A null
// record is ignored; duplicates are kept (and would be ended twice, which is
// why a record may be handed to one owner only).
template <class Record>
class OwnedRecords {
public:
    OwnedRecords() = default;
    OwnedRecords(const OwnedRecords&) = delete;
    OwnedRecords& operator=(const OwnedRecords&) = delete;
    ~OwnedRecords() { Clear(); }

    // Takes the record over at once: if the list cannot grow, the record is
    // ended before the failure reaches the caller.
    void Add(const Record* record)
    {
        if (record == nullptr) {
            return;
        }
        DestroyPtr<const Record> owned(record);
        m_records.push_back(std::move(owned));
    }

    size_t Count() const { return m_records.size(); }

    // Null past the end.
    const Record* At(size_t index) const { return index < m_records.size() ? m_records[index].get() : nullptr; }

    // Ends the records in the order they were added (a vector leaves the
    // order of its elements' destruction open).
    void Clear()
    {
        for (DestroyPtr<const Record>& record : m_records) {
            record.reset();
        }
        m_records.clear();
    }

    // Same length, and at each place the same record or equal records.
    bool SameOrEqualRecords(const OwnedRecords& other) const
    {
        if (m_records.size() != other.m_records.size()) {
            return false;
        }
        for (size_t i = 0; i < m_records.size(); ++i) {
            if (!SameOrEqual(m_records[i].get(), other.m_records[i].get())) {
                return false;
            }
        }
        return true;
    }

private:
    std::vector<DestroyPtr<const Record>> m_records;
};

}  // namespace Zel::internal
