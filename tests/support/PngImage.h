#pragma once
// A PNG read back into memory, for tests that check what a capture shows.

#include <stb/stb_image.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine_api/Math.h"

namespace testsupport {

struct PngImage {
    int width = 0, height = 0;
    /// Four bytes a pixel, rows from the top; empty when the file could not be read.
    std::vector<uint8_t> rgba;
    /// Mean colour of the rows [y0, y1).
    eng::Color RowsMean(int y0, int y1) const {
        double s[3] = {0, 0, 0};
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) s[c] += rgba[(static_cast<size_t>(y) * width + x) * 4 + c];
        double n = 255.0 * width * (y1 - y0);
        return {static_cast<float>(s[0] / n), static_cast<float>(s[1] / n), static_cast<float>(s[2] / n)};
    }
};

/// The picture in `path` as RGBA; empty when it is missing or not a picture.
inline PngImage LoadPng(const std::filesystem::path& path) {
    PngImage p;
    int comp = 0;
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &comp, 4);
    if (!data) return p;
    p.rgba.assign(data, data + static_cast<size_t>(p.width) * p.height * 4);
    stbi_image_free(data);
    return p;
}

}  // namespace testsupport
