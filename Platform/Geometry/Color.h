#pragma once

namespace Ks {

/// Red, green, blue and alpha, each from 0 to 1. The default is opaque black.
struct Color {
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a) : red(r), green(g), blue(b), alpha(a) {}

    bool operator==(const Color&) const = default;

    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float alpha = 1.0f;
};

} // namespace Ks
