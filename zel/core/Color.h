// Color: the colour value that objects and universes hand out (default curve
// and surface colours, layer colours): red, green, blue and alpha of 0 to 255
// packed into 32 bits, red in the lowest byte and alpha in the highest.
//
//   Color red(255, 0, 0);              // alpha 255 when not given
//   static_cast<unsigned int>(red);    // 0xFF0000FF
//   Color(0.0, 0.5, 1.0).Green();      // 128: fractions are rounded to bytes
//   Color(300, -5, 128).Red();         // 255: components are clamped
//   Color() == Color(0, 0, 0, 0);      // true: transparent black
//
// Fractions are clamped to [0, 1] before they are rounded, so 1.5 gives 255
// and NaN gives 0. Copies are deep; a moved-from Color may only be destroyed
// or assigned to.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"

namespace Zel {

class ZEL_API Color {
public:
    // Transparent black: the packed value 0.
    Color();
    // Opaque: alpha 255.
    Color(int32_t r, int32_t g, int32_t b);
    Color(int32_t r, int32_t g, int32_t b, int32_t a);
    // Fractions of 0 to 1; opaque.
    Color(double r, double g, double b);
    Color(double r, double g, double b, double a);
    Color(const Color& other);
    Color(Color&& other) noexcept;
    ~Color();

    Color& operator=(const Color& other);
    Color& operator=(Color&& other) noexcept;

    // Components below 0 become 0, above 255 become 255; alpha becomes 255.
    void SetRGB(int32_t r, int32_t g, int32_t b);
    void SetRGBA(int32_t r, int32_t g, int32_t b, int32_t a);
    // Each fraction x becomes the byte of x * 255 rounded half up, with x
    // clamped to [0, 1] first and NaN read as 0; alpha becomes 255.
    void SetFractionalRGB(double r, double g, double b);
    void SetFractionalRGBA(double r, double g, double b, double a);

    int32_t Red() const;
    int32_t Green() const;
    int32_t Blue() const;
    int32_t Alpha() const;

    // The byte divided by 255: no rounding back, so the fraction 0.5 reads
    // as 128 / 255.0.
    double FractionRed() const;
    double FractionGreen() const;
    double FractionBlue() const;
    double FractionAlpha() const;

    bool operator==(const Color& other) const;

    // The packed value.
    operator unsigned int() const;

    // This packed value minus the other's, wrapping in 32 bits and read as a
    // signed number: 0 exactly when the colours are equal, otherwise a sign
    // that follows the wrapped difference, not the order of the colours.
    int32_t Compare(const Color& other);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
