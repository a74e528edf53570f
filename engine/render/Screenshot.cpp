/*
 * Reads the finished frame back from the default framebuffer and turns it into a PNG. Capture
 * fetches the pixels, flips the rows and forces alpha to opaque; WritePng encodes the image; Save
 * chains the two. An empty ImageData is the failure signal between them. Capture needs a current
 * GL context and leaves the read framebuffer binding and pack alignment changed.
 */
#include "engine/render/Screenshot.h"

#include <stb_image_write.h>

#include <cstdio>
#include <cstring>

#include "engine/render/Gl.h"

namespace eng::gfx {

ImageData Screenshot::Capture(int width, int height) {
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "Screenshot: invalid size %dx%d\n", width, height);
        return {};
    }
    // Clears errors left by earlier GL calls, so the check after glReadPixels reports only this
    // capture.
    while (glGetError() != GL_NO_ERROR) {
    }
    // The cast comes first so the product is computed in size_t and not int.
    ImageData img{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Rows are packed tightly, as the buffer assumes. With an alignment of 8, a width of 3 would
    // pad each 12-byte row to 16 and write past the end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
    if (GLenum e = glGetError(); e != GL_NO_ERROR) {
        std::fprintf(stderr, "Screenshot: glReadPixels failed (0x%x)\n", e);
        return {};
    }
    // GL rows run bottom-up; images run top-down.
    size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from the outside in. For height 5 it swaps 0 with 4 and 1 with 3, and the middle
    // row 2 stays put.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = img.pixels.data() + static_cast<size_t>(y) * row;
        uint8_t* b = img.pixels.data() + static_cast<size_t>(height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    // The default framebuffer's alpha is meaningless to viewers; make the PNG opaque.
    for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
    return img;
}

bool Screenshot::WritePng(const std::string& path, const ImageData& image) {
    if (!image.IsValid()) {
        std::fprintf(stderr, "Screenshot: nothing to write to %s\n", path.c_str());
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        std::fprintf(stderr, "Screenshot: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool Screenshot::Save(const std::string& path, int width, int height) {
    ImageData img = Capture(width, height);
    // A failed Capture has already logged its reason, so WritePng is skipped and adds no second
    // message.
    return img.IsValid() && WritePng(path, img);
}

}  // namespace eng::gfx
