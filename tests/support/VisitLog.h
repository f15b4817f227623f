// The record of a test visitor over the data kinds: which overload ran, in
// order, and the address each received.
//
//   class RecordingShapeVisitor : public LightShapeDataVisitor, public VisitLog {
//       void Visit(IDomeLightData* data) override { Record("dome", data); }
//   };
#pragma once

#include <string>
#include <vector>

namespace Zel::test {

struct VisitLog {
    std::vector<std::string> calls;
    std::vector<const void*> received;

    void Record(const char* overload, const void* data)
    {
        calls.push_back(overload);
        received.push_back(data);
    }
};

}  // namespace Zel::test
