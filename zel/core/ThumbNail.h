// ThumbNail: the preview picture of a source file that a producer hands to
// the host, as the picture's bytes and the kind of picture they are.
//
//   ThumbNail preview(kThumbNailType_Png, Blob(size, bytes));
//   preview.Picture().Size();   // size
//   ThumbNail kept(std::move(preview));
//
// A thumbnail is moved, never copied (the picture inside is a Blob, which
// shares its bytes, so taking a copy of Picture() is cheap). A moved-from
// thumbnail may only be destroyed or assigned to.
#pragma once

#include <cstdint>

#include "zel/core/Blob.h"
#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"

namespace Zel {

// The format of a thumbnail's bytes. The library stores and returns the value
// unchanged; producers may pass values beyond those named here.
enum ThumbNailTypeEnum : int32_t {
    kThumbNailType_Unspecified = 0,
    kThumbNailType_Bmp = 1,
    kThumbNailType_Png = 2,
    kThumbNailType_Jpeg = 3,
};

class ZEL_API ThumbNail {
public:
    // No picture (an empty Blob) and type 0.
    ThumbNail();
    // Takes the picture over; picture is left moved-from.
    ThumbNail(ThumbNailTypeEnum type, Blob&& picture);
    ThumbNail(ThumbNail&& other) noexcept;
    ThumbNail& operator=(ThumbNail&& other) noexcept;
    ThumbNail(const ThumbNail&) = delete;
    ThumbNail& operator=(const ThumbNail&) = delete;
    ~ThumbNail();

    const Blob& Picture() const;
    ThumbNailTypeEnum Type() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
