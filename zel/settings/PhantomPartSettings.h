// Which kinds of object a phantom part, made from an assembly's own
// geometry, leaves out. Nothing is left out by default.
#pragma once

#include "zel/core/Export.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

struct PhantomPartSettingsImpl;

class ZEL_API PhantomPartSettings {
public:
    virtual ~PhantomPartSettings();

    bool ExcludeWorkFeatures() const;
    bool ExcludeCurves() const;
    bool ExcludePoints() const;
    bool ExcludePolygonMeshes() const;
    bool ExcludeSketches() const;
    bool ExcludeSolidBodies() const;
    bool ExcludeSheetBodies() const;
    bool ExcludeWireBodies() const;

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(PhantomPartSettings);
    // A copy of *other; throws GeneralException when other is null.
    explicit PhantomPartSettings(const PhantomPartSettings* other);

private:
    ZEL_SETTINGS_RECORD_MEMBER(PhantomPartSettingsImpl, EditablePhantomPartSettings);
};

class ZEL_API EditablePhantomPartSettings : public PhantomPartSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditablePhantomPartSettings);
    ~EditablePhantomPartSettings() override;

    void SetExcludeWorkFeatures(bool value);
    void SetExcludeCurves(bool value);
    void SetExcludePoints(bool value);
    void SetExcludePolygonMeshes(bool value);
    void SetExcludeSketches(bool value);
    void SetExcludeSolidBodies(bool value);
    void SetExcludeSheetBodies(bool value);
    void SetExcludeWireBodies(bool value);
};

}  // namespace Zel
