/*
 * Creates objects of two classes in an unnamed namespace and hands them out as pointers to their
 * Zel bases, so callers elsewhere can reach them only through those bases.
 */
#include "tests/settings/modules/ForeignOptions.h"

#include "zel/settings/BaseOptions.h"
#include "zel/settings/FaceDataIgnoreLoopReversedFlagMixIn.h"

namespace ZelTestModule {
namespace {

class ModuleOptions : public Zel::BaseOptions {
public:
    explicit ModuleOptions(bool* destroyed) : m_destroyed(destroyed) {}
    // The flag is written at deletion, so it has to outlive the object.
    ~ModuleOptions() override { *m_destroyed = true; }

private:
    bool* m_destroyed;
};

class ModuleFaceData : public Zel::FaceDataIgnoreLoopReversedFlagMixIn {};

}  // namespace

Zel::BaseOptions* MakeOptionsInModule(bool* destroyed)
{
    return new ModuleOptions(destroyed);
}

bool IsModuleOptions(const Zel::BaseOptions* options)
{
    return dynamic_cast<const ModuleOptions*>(options) != nullptr;
}

const std::type_info& BaseOptionsTypeInModule()
{
    return typeid(Zel::BaseOptions);
}

Zel::FaceDataIgnoreLoopReversedFlagMixIn* MakeFaceDataInModule()
{
    return new ModuleFaceData();
}

}  // namespace ZelTestModule
