// A ready-made material: an id, a label, the ids of its render styles and,
// optionally, structure data that the material owns.
//
//   auto material = std::make_unique<Material>("mat-concrete");
//   material->SetLabel(u"Concrete");
//   material->SetStyles(styles);
//   material->AttachMaterialData(std::make_unique<MyLayerSet>(...));
//
// Description and Category keep the IMaterial answer 0: the class has no
// setter for them. A material cannot be copied: it owns its data, which has
// no copy operation of its own.
#pragma once

#include <memory>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/model/IMaterial.h"

namespace Zel {

class IMaterialData;

class ZEL_API Material : public IMaterial {
public:
    // Empty label, no data, no styles.
    explicit Material(const UTF8String& id);
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;
    // Destroys the attached data.
    ~Material() override;

    UTF8String Id() const override;
    UTF16String Label() const override;
    // The attached data (possibly null) and 1 once data has been attached; 0
    // before. The pointer stays valid until the next attach or the
    // material's end.
    IsValueSpecifiedEnum MaterialData(const IMaterialData*& data) const override;
    IdSet Styles() const override;

    void SetLabel(const UTF16String& label);
    // Replaces the whole set.
    void SetStyles(const IdSet& styles);
    // Takes the data over; data attached before is destroyed once the new
    // data has taken its place.
    void AttachMaterialData(std::unique_ptr<IMaterialData> data);

    struct Record;

private:
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
