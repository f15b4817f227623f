// What a consumer asks for when it reads B-rep data: shell and loop type
// information (off by default), and whether tori with poles come as
// revolved surfaces (on by default).
#pragma once

#include "zel/core/Export.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

struct BRepDataRetrievalSettingsImpl;

class ZEL_API BRepDataRetrievalSettings {
public:
    virtual ~BRepDataRetrievalSettings();

    bool WantShellTypeInfo() const;
    bool WantLoopTypeInfo() const;
    bool ConvertTorusWithPolesToRevolvedSurface() const;

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(BRepDataRetrievalSettings);

private:
    ZEL_SETTINGS_RECORD_MEMBER(BRepDataRetrievalSettingsImpl, EditableBRepDataRetrievalSettings);
};

class ZEL_API EditableBRepDataRetrievalSettings : public BRepDataRetrievalSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditableBRepDataRetrievalSettings);
    ~EditableBRepDataRetrievalSettings() override;

    void SetWantShellTypeInfo(bool value);
    void SetWantLoopTypeInfo(bool value);
    void SetConvertTorusWithPolesToRevolvedSurface(bool value);
};

}  // namespace Zel
