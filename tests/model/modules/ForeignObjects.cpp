/*
 * Creates objects of classes defined here and applies dynamic_cast and typeid to library types, so
 * both happen with this module's own type information. The two single-object factories return
 * owning pointers from new, to be given back to DestroyInModule, which keeps allocation and
 * deletion on the same side. The cast helpers only inspect what they are handed and take no
 * ownership.
 */
#include "tests/model/modules/ForeignObjects.h"

#include "tests/support/ObjectDoubles.h"

namespace ZelTestModule {
namespace {

class ModuleBody : public Zel::test::PSBrepDouble {
public:
    ModuleBody() : PSBrepDouble("module-body", u"Module body") {}
};

class ModuleCurveStyle : public Zel::test::CurveStyledAECRenderStyleDouble {
public:
    ModuleCurveStyle() : CurveStyledAECRenderStyleDouble("module-style", u"Module style")
    {
        SetCurveStyle(Zel::Color(10, 20, 30), u"Module curve");
    }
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
    // Deleting through the base pointer relies on a virtual destructor in IObject; a null pointer
    // is ignored.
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

Zel::IRenderStyle* MakeCurveStyledRenderStyleInModule()
{
    return new ModuleCurveStyle();
}

bool HasCurveStyleInModule(const Zel::IRenderStyle* style)
{
    return dynamic_cast<const Zel::RenderStyleCurveStyleMixin*>(style) != nullptr;
}

Zel::UTF16String CurveStyleNameInModule(const Zel::IRenderStyle* style)
{
    // The cast gives null for other styles and for a null argument, and both yield an empty name.
    const auto* aec = dynamic_cast<const Zel::IAECRenderStyle*>(style);
    return aec != nullptr ? aec->CurveStyleName() : Zel::UTF16String();
}

const std::type_info& BrepTypeInModule()
{
    return typeid(Zel::IBrep);
}

}  // namespace ZelTestModule
