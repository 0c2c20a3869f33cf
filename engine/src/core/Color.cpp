/*
 * Converts colours between RGB and HSV, with hue expressed as a fraction of a full turn.
 */
#include "engine/core/Color.h"

namespace engine {

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    float max = Mathf::Max(rgb.r, Mathf::Max(rgb.g, rgb.b));
    float min = Mathf::Min(rgb.r, Mathf::Min(rgb.g, rgb.b));
    float range = max - min;
    v = max;
    s = max > 0.0f ? range / max : 0.0f;
    // A grey has no hue, and the divisions below would divide by zero.
    if (range <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths;
    if (max == rgb.r)
        sixths = (rgb.g - rgb.b) / range;
    else if (max == rgb.g)
        sixths = 2.0f + (rgb.b - rgb.r) / range;
    else
        sixths = 4.0f + (rgb.r - rgb.g) / range;
    // The hue can be negative here: (1, 0, 0.5) gives -0.5 sixths, which wraps to about 0.917.
    h = Mathf::Repeat(sixths / 6.0f, 1.0f);
    if (h >= 1.0f) h = 0.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
    s = Mathf::Clamp01(s);
    v = Mathf::Clamp01(v);
    float sixths = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Rounding can bring the wrapped hue to a full 6 sixths; the cap keeps that in the last
    // sector.
    int sector = Mathf::Min(Mathf::FloorToInt(sixths), 5);
    float f = sixths - static_cast<float>(sector);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

}  // namespace engine
