#include "tests/model/modules/ForeignObjects.h"

#include "tests/support/ObjectDoubles.h"

namespace ZelTestModule {
namespace {

class ModuleBody : public Zel::test::PSBrepDouble {
public:
    ModuleBody() : PSBrepDouble("module-body", u"Module body") {}
};

// Local to the module: its vtable and type information are the module's.
template <class Double>
class InModule final : public Double {
public:
    using Double::Double;
};

}  // namespace

Zel::IObject* MakeBodyInModule()
{
    return new ModuleBody();
}

void DestroyInModule(Zel::IObject* object)
{
    delete object;
}

std::vector<Zel::test::KindDouble> MakeOneOfEachKindInModule()
{
    return Zel::test::MakeOneDoublePerKindAs<InModule>();
}

bool IsWorkPlaneInModule(Zel::IObject* object)
{
    return dynamic_cast<Zel::IWorkPlane*>(object) != nullptr;
}

const std::type_info& BrepTypeInModule()
{
    return typeid(Zel::IBrep);
}

}  // namespace ZelTestModule
