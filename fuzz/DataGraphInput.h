// The fuzz input as a stream of choices for targets that build graphs of
// geometry data: bytes past the end read as 0, so every input is a whole
// graph.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zel/data/DataReturnCodeEnum.h"

namespace fuzz {

class DataGraphInput {
public:
    DataGraphInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // Below n (n > 0).
    size_t Below(size_t n) { return Byte() % n; }
    // A getter's answer: one in five fails.
    Zel::DataReturnCodeEnum Code() { return Byte() % 5 == 0 ? Zel::kDataReturnCode_Failed : Zel::kDataReturnCode_Ok; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

}  // namespace fuzz
