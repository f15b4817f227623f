#include "zel/model/Material.h"

#include <utility>

#include "zel/model/IMaterialData.h"

namespace Zel {

struct Material::Record {
    UTF8String id;
    UTF16String label;
    // Attaching an empty pointer still counts as attached data.
    bool dataAttached = false;
    std::unique_ptr<IMaterialData> data;
    IdSet styles;
};

Material::Material(const UTF8String& id)
{
    m_d->id = id;
}

Material::~Material() = default;

UTF8String Material::Id() const
{
    return m_d->id;
}

UTF16String Material::Label() const
{
    return m_d->label;
}

IsValueSpecifiedEnum Material::MaterialData(const IMaterialData*& data) const
{
    if (!m_d->dataAttached) {
        return kIsValueSpecified_No;
    }
    data = m_d->data.get();
    return kIsValueSpecified_Yes;
}

IdSet Material::Styles() const
{
    return m_d->styles;
}

void Material::SetLabel(const UTF16String& label)
{
    m_d->label = label;
}

void Material::SetStyles(const IdSet& styles)
{
    m_d->styles = styles;
}

void Material::AttachMaterialData(std::unique_ptr<IMaterialData> data)
{
    // unique_ptr's move assignment stores the new pointer before it deletes
    // the old one, so the old data's destructor never sees itself attached.
    m_d->data = std::move(data);
    m_d->dataAttached = true;
}

}  // namespace Zel
