/*
 * Builds three parameter utilities that differ in the optional mix-in they inherit: descriptions,
 * groups or none. Each factory hands out an object made with new, and each object holds a
 * DestroyFlag that writes through the caller's pointer when the object goes away. The caller's
 * bool must therefore outlive the utility.
 */
#include "tests/model/modules/ForeignParameterUtilities.h"

#include <map>
#include <string>

#include "zel/model/EditableParameterUtility.h"
#include "zel/model/IParameterUtility.h"
#include "zel/model/ParameterUtilityParameterGroupMixIn.h"
#include "zel/model/ParameterUtilityQueryDescriptionMixIn.h"

namespace ZelTestModule {
namespace {

using namespace Zel;

// Sets the flag from the destructor, so a test sees Destroy() run it.
class DestroyFlag {
public:
    // Only the address is kept and nothing is written yet, so the caller has to clear the bool
    // first. The pointer must not be null.
    explicit DestroyFlag(bool* destroyed) : m_destroyed(destroyed) {}
    ~DestroyFlag() { *m_destroyed = true; }

private:
    bool* m_destroyed;
};

class DescribingUtility : public IParameterUtility, public ParameterUtilityQueryDescriptionMixIn {
public:
    explicit DescribingUtility(bool* destroyed) : m_flag(destroyed) {}

    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}

    IsValueSpecifiedEnum QueryDescription(const EventManager*, const UTF8String& parameterId,
                                          UTF16String& description) const override
    {
        // The id "p1", for example, gives "module: p1"; no id is refused.
        description = UTF16String(UTF8String("module: ") + parameterId);
        return kIsValueSpecified_Yes;
    }

private:
    // As a member of the most derived class, it is destroyed only when the whole object is, not
    // just its base part.
    DestroyFlag m_flag;
};

class GroupingUtility : public EditableParameterUtility, public ParameterUtilityParameterGroupMixIn {
public:
    explicit GroupingUtility(bool* destroyed) : m_flag(destroyed) {}

    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}

    void AddGroup(const EventManager*, const UTF8String& parameterId, const UTF16String& group) override
    {
        // A second group for the same parameter replaces the first.
        m_groups[Key(parameterId)] = group;
    }

    IsValueSpecifiedEnum QueryGroup(const EventManager*, const UTF8String& parameterId,
                                    UTF16String& group) const override
    {
        const auto found = m_groups.find(Key(parameterId));
        if (found == m_groups.end()) {
            // The caller's group is left as it was when none is stored.
            return kIsValueSpecified_No;
        }
        group = found->second;
        return kIsValueSpecified_Yes;
    }

private:
    // Uses the length, so an id with a zero byte inside is not cut short and cannot collide with
    // its own beginning.
    static std::string Key(const UTF8String& id) { return std::string(id.Value(), id.Length()); }

    DestroyFlag m_flag;
    std::map<std::string, UTF16String> m_groups;
};

// The counterpart to the two classes above: a search for either mix-in must find nothing here.
class PlainUtility : public EditableParameterUtility {
public:
    explicit PlainUtility(bool* destroyed) : m_flag(destroyed) {}

    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}

private:
    DestroyFlag m_flag;
};

}  // namespace

IParameterUtility* MakeDescribingUtilityInModule(bool* destroyed)
{
    return new DescribingUtility(destroyed);
}

EditableParameterUtility* MakeGroupingUtilityInModule(bool* destroyed)
{
    return new GroupingUtility(destroyed);
}

EditableParameterUtility* MakePlainUtilityInModule(bool* destroyed)
{
    return new PlainUtility(destroyed);
}

}  // namespace ZelTestModule
