// Test doubles of the AEC domain classes: actor records that note their end
// in a shared log, and the project context whose one operation is pure.
//
//   EndLog ends;
//   auto* firm = Logged<EditableOrganizationData>::Create(ends, "firm", u"ORG-1", u"Firm", u"");
//   firm->Destroy();                         // ends == {"firm"}
//
// A logged record is the editable twin itself (same fields, setters and
// equality); only its destructor adds the note, so a record that is ended
// twice shows twice.
#pragma once

#include <string>
#include <utility>
#include <vector>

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

}  // namespace Zel::test
