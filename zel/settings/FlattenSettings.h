// Whether assemblies and geometry containers are flattened, how an assembly
// is flattened, and whether bodies keep their occurrence information.
//
//   EditableFlattenSettings flatten;
//   flatten.SetFlattenAssembly(true, FlattenSettings::AssemblyFlatten_PerPartInstance);
//   FlattenSettings::AssemblyFlattenEnum how;
//   flatten.FlattenAssembly(how);                  // true, how is PerPartInstance
//
// The getters are virtual: the modeling-service settings answer their
// flattening queries through them, so a derived class that overrides them
// is answered with its own values there. Copies (the constructor from a
// pointer among them) copy the stored values, not the overridden answers.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

struct FlattenSettingsImpl;

class ZEL_API FlattenSettings {
public:
    enum AssemblyFlattenEnum : int32_t {
        AssemblyFlatten_OneFile = 0,
        AssemblyFlatten_PerPartInstance = 1,
        AssemblyFlatten_KeepLeafPartInstancing = 2,
        AssemblyFlatten_FirstLevelSubAssemblyAsPart = 3,
    };

    virtual ~FlattenSettings();

    // Answers whether assemblies are flattened and always writes how.
    virtual bool FlattenAssembly(AssemblyFlattenEnum& flattenType) const;
    virtual bool FlattenGeometryContainer() const;
    virtual bool AttachOccurrenceInfoToBody() const;

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(FlattenSettings);
    // A copy of *other's stored values; throws GeneralException when other is
    // null.
    explicit FlattenSettings(const FlattenSettings* other);

private:
    ZEL_SETTINGS_RECORD_MEMBER(FlattenSettingsImpl, EditableFlattenSettings);
};

class ZEL_API EditableFlattenSettings : public FlattenSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditableFlattenSettings);
    // A copy of *other's stored values; throws GeneralException when other is
    // null.
    explicit EditableFlattenSettings(const FlattenSettings* other);
    ~EditableFlattenSettings() override;

    void SetFlattenAssembly(bool flatten, AssemblyFlattenEnum flattenType);
    void SetFlattenGeometryContainer(bool value);
    void SetAttachOccurrenceInfoToBody(bool value);
};

}  // namespace Zel
