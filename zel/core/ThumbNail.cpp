/*
 * Keeps the picture and its format in a record defined only here, so callers do not depend on its
 * layout.
 */
#include "zel/core/ThumbNail.h"

#include <utility>

namespace Zel {

struct ThumbNail::Record {
    ThumbNailTypeEnum type = kThumbNailType_Unspecified;
    Blob picture;
};

ThumbNail::ThumbNail() = default;

ThumbNail::ThumbNail(ThumbNailTypeEnum type, Blob&& picture)
{
    m_d->type = type;
    m_d->picture = std::move(picture);
}

// Defaulted here rather than in the header, because Record is a complete type only here.
ThumbNail::ThumbNail(ThumbNail&& other) noexcept = default;
ThumbNail& ThumbNail::operator=(ThumbNail&& other) noexcept = default;
ThumbNail::~ThumbNail() = default;

const Blob& ThumbNail::Picture() const { return m_d->picture; }

ThumbNailTypeEnum ThumbNail::Type() const { return m_d->type; }

}  // namespace Zel
