// A material: a named physical material with an optional description and
// category, the render styles that draw it, and optional structure data
// (pieces, layers, profiles) that says how it is built up. Made only by
// derived classes; objects refer to a material by its id.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/model/IObject.h"

namespace Zel {

class IMaterialData;

class ZEL_API IMaterial : public IObject {
public:
    ~IMaterial() override;

    // Calls visitor->Visit(IMaterial*).
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual IsValueSpecifiedEnum Description(UTF16String& description) const;
    virtual IsValueSpecifiedEnum Category(UTF16String& category) const;
    // The material's structure data; the material keeps it.
    virtual IsValueSpecifiedEnum MaterialData(const IMaterialData*& data) const;
    // Ids of the render styles of the material.
    virtual IdSet Styles() const;

protected:
    IMaterial() = default;
    IMaterial(const IMaterial&) = default;
    IMaterial& operator=(const IMaterial&) = default;
};

}  // namespace Zel
