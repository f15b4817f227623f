/*
 * Builds the two bodies, one an operand and one not, and hands them out as plain IObject pointers,
 * so a caller learns of the operand side only by a cast at run time. Objects are created and
 * deleted by functions of the same module.
 */
#include "tests/core/modules/BooleanOperands.h"

#include "tests/support/ObjectDoubles.h"
#include "zel/core/TypesafeId.h"
#include "zel/events/GeneralException.h"
#include "zel/model/IBooleanOperand.h"

namespace ZelTestModule {
namespace {

// IBooleanOperand as a second base, behind the kind: reaching it from an
// IObject* is a cross-cast.
class ModuleOperandBody : public Zel::test::BrepDouble, public Zel::IBooleanOperand {
public:
    ModuleOperandBody() : BrepDouble("module-operand", u"Module operand") {}
    bool IsBooleanOperand() const override { return true; }
};

class ModulePlainBody : public Zel::test::BrepDouble {
public:
    ModulePlainBody() : BrepDouble("module-body", u"Module body") {}
};

}  // namespace

Zel::IObject* MakeOperandBodyInModule()
{
    return new ModuleOperandBody();
}

Zel::IObject* MakePlainBodyInModule()
{
    return new ModulePlainBody();
}

void DestroyOperandInModule(Zel::IObject* object)
{
    delete object;
}

bool CreateBooleanOperandIdInModule(Zel::IObject* object, Zel::UTF8String& id)
{
    try {
        // When Create throws, the assignment is not reached and id keeps its former value.
        id = Zel::BooleanOperandId::Create(object).Id();
        return true;
    } catch (const Zel::GeneralException&) {
        return false;
    }
}

}  // namespace ZelTestModule
