// Which free-form surfaces are replaced by the simpler analytic surface they
// match: planes, spheres, cylinders, cones, tori and extruded surfaces. None
// is by default.
#pragma once

#include "zel/core/Export.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

struct GeometrySimplificationSettingsImpl;

class ZEL_API GeometrySimplificationSettings {
public:
    virtual ~GeometrySimplificationSettings();

    bool SimplifyToPlane() const;
    bool SimplifyToSphere() const;
    bool SimplifyToCylinder() const;
    bool SimplifyToCone() const;
    bool SimplifyToTorus() const;
    bool SimplifyToExtrudedSurface() const;

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(GeometrySimplificationSettings);

private:
    ZEL_SETTINGS_RECORD_MEMBER(GeometrySimplificationSettingsImpl, EditableGeometrySimplificationSettings);
};

class ZEL_API EditableGeometrySimplificationSettings : public GeometrySimplificationSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditableGeometrySimplificationSettings);
    ~EditableGeometrySimplificationSettings() override;

    void SetSimplifyToPlane(bool value);
    void SetSimplifyToSphere(bool value);
    void SetSimplifyToCylinder(bool value);
    void SetSimplifyToCone(bool value);
    void SetSimplifyToTorus(bool value);
    void SetSimplifyToExtrudedSurface(bool value);
};

}  // namespace Zel
