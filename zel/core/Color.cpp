/*
 * Turns integer or fractional components into one packed 32-bit word and reads them back. The
 * component constructors forward to the setters, each setter brings its values into 0 to 255
 * before Pack joins them, and the getters cut single bytes out with Byte. The packed word is the
 * only state, so equality, conversion and Compare work on it directly.
 */
#include "zel/core/Color.h"

#include <cmath>

namespace Zel {

struct Color::Record {
    uint32_t packed = 0;
};

namespace {

constexpr uint32_t kOpaque = 255;

uint32_t ClampComponent(int32_t value)
{
    if (value < 0) return 0;
    if (value > 255) return 255;
    return static_cast<uint32_t>(value);
}

// Clamped in double: a conversion of an out-of-range value to an integer is
// undefined, and wrapping it would turn a bright component dark.
uint32_t FractionToComponent(double fraction)
{
    const double scaled = fraction * 255.0 + 0.5;
    // The test is negated because a comparison with NaN is false: written as scaled < 0.0 it would
    // let NaN through to the cast.
    if (!(scaled >= 0.0)) return 0;  // negative or NaN
    if (scaled >= 255.0) return 255;
    // The cast truncates, so the 0.5 added above makes it round: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<uint32_t>(scaled);
}

// Each argument must already be at most 255, or its high bits spill into the next component.
// Pack(1, 2, 3, 4) gives 0x04030201.
uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a)
{
    return r | g << 8 | b << 16 | a << 24;
}

int32_t Byte(uint32_t packed, int shift)
{
    return static_cast<int32_t>((packed >> shift) & 0xFFu);
}

}  // namespace

Color::Color() = default;

Color::Color(int32_t r, int32_t g, int32_t b) { SetRGB(r, g, b); }

Color::Color(int32_t r, int32_t g, int32_t b, int32_t a) { SetRGBA(r, g, b, a); }

Color::Color(double r, double g, double b) { SetFractionalRGB(r, g, b); }

Color::Color(double r, double g, double b, double a) { SetFractionalRGBA(r, g, b, a); }

Color::Color(const Color& other) = default;
Color::Color(Color&& other) noexcept = default;
Color::~Color() = default;
Color& Color::operator=(const Color& other) = default;
Color& Color::operator=(Color&& other) noexcept = default;

void Color::SetRGB(int32_t r, int32_t g, int32_t b)
{
    m_d->packed = Pack(ClampComponent(r), ClampComponent(g), ClampComponent(b), kOpaque);
}

void Color::SetRGBA(int32_t r, int32_t g, int32_t b, int32_t a)
{
    m_d->packed = Pack(ClampComponent(r), ClampComponent(g), ClampComponent(b), ClampComponent(a));
}

void Color::SetFractionalRGB(double r, double g, double b)
{
    m_d->packed =
        Pack(FractionToComponent(r), FractionToComponent(g), FractionToComponent(b), kOpaque);
}

void Color::SetFractionalRGBA(double r, double g, double b, double a)
{
    m_d->packed = Pack(FractionToComponent(r), FractionToComponent(g), FractionToComponent(b),
                       FractionToComponent(a));
}

int32_t Color::Red() const { return Byte(m_d->packed, 0); }
int32_t Color::Green() const { return Byte(m_d->packed, 8); }
int32_t Color::Blue() const { return Byte(m_d->packed, 16); }
int32_t Color::Alpha() const { return Byte(m_d->packed, 24); }

// Feeding a fraction back through SetFractionalRGBA restores its byte, because the rounding there
// absorbs the tiny error of the division.
double Color::FractionRed() const { return Red() / 255.0; }
double Color::FractionGreen() const { return Green() / 255.0; }
double Color::FractionBlue() const { return Blue() / 255.0; }
double Color::FractionAlpha() const { return Alpha() / 255.0; }

bool Color::operator==(const Color& other) const
{
    return this == &other || m_d->packed == other.m_d->packed;
}

Color::operator unsigned int() const { return m_d->packed; }

int32_t Color::Compare(const Color& other)
{
    // The subtraction is done unsigned, where wrapping is defined. Opaque black against
    // transparent black is 0xFF000000 - 0, which reads as -16777216.
    return static_cast<int32_t>(m_d->packed - other.m_d->packed);
}

}  // namespace Zel
