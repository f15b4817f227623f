// Which transforms are pushed down into the geometry they apply to: instance
// scaling, mirroring and shear, the transforms of geometry containers and of
// leaf geometry, and non-affine transforms of non-leaf instances. Nothing is
// flushed by default.
#pragma once

#include "zel/core/Export.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

struct FlushTransformSettingsImpl;

class ZEL_API FlushTransformSettings {
public:
    virtual ~FlushTransformSettings();

    bool FlushInstanceScale() const;
    bool FlushGeometryContainerTransform() const;
    bool FlushLeafGeometryTransform() const;
    bool FlushInstanceMirroredTransform() const;
    bool FlushInstanceShearTransform() const;
    bool FlushLeafGeometryMirrorTransform() const;
    bool FlushLeafGeometryShearTransform() const;
    bool FlushNonAffineTransformFromNonLeafInstance() const;

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(FlushTransformSettings);

private:
    ZEL_SETTINGS_RECORD_MEMBER(FlushTransformSettingsImpl, EditableFlushTransformSettings);
};

class ZEL_API EditableFlushTransformSettings : public FlushTransformSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditableFlushTransformSettings);
    ~EditableFlushTransformSettings() override;

    void SetFlushInstanceScale(bool value);
    void SetFlushGeometryContainerTransform(bool value);
    void SetFlushLeafGeometryTransform(bool value);
    void SetFlushInstanceMirroredTransform(bool value);
    void SetFlushInstanceShearTransform(bool value);
    void SetFlushLeafGeometryMirrorTransform(bool value);
    void SetFlushLeafGeometryShearTransform(bool value);
    void SetFlushNonAffineTransformFromNonLeafInstance(bool value);
};

}  // namespace Zel
