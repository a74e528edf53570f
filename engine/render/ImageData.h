#pragma once
// An RGBA8 image on the CPU.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng::gfx {

/// Tightly packed RGBA8 pixels, row by row from the top; pixels.size() == width * height * 4.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    /// True when the size is positive and the pixel array matches it.
    bool IsValid() const {
        return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height * 4;
    }
};

}  // namespace eng::gfx
