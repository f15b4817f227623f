// Configurations of a component (a variant of a part or an assembly), and
// the two specialised configurations. All three are visited as IConfig.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/model/IObject.h"

namespace Zel {

class ZEL_API IConfig : public IObject {
public:
    // How the configuration is used. Its values are the producer's: the
    // library passes them through without reading them.
    enum UsageTypeEnum : int32_t {};

    IConfig() = default;
    IConfig(const IConfig&) = delete;
    IConfig& operator=(const IConfig&) = delete;
    ~IConfig() override;

    // Calls visitor->Visit(IConfig*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual IdSet Styles() const;
    virtual IdSet Materials() const;
    virtual IsValueSpecifiedEnum PartNumber(UTF16String& number) const;
    virtual IsValueSpecifiedEnum Usage(UsageTypeEnum& usage) const;
};

class ZEL_API IPartConfig : public IConfig {
public:
    IPartConfig() = default;
    ~IPartConfig() override;

    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
};

class ZEL_API IAssemblyConfig : public IConfig {
public:
    IAssemblyConfig() = default;
    ~IAssemblyConfig() override;

    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
};

}  // namespace Zel
