#pragma once
// Reading back the rendered frame and saving it as PNG.

#include <string>

#include "engine/render/ImageData.h"

namespace eng::gfx {

/// Captures the default framebuffer. Call after the frame (and its interface pass) is drawn and
/// before Window::SwapBuffers.
class Screenshot {
  public:
    /// Reads width x height pixels of the default framebuffer, rows from the top; an empty image
    /// (logged) for a non-positive size or a GL error.
    static ImageData Capture(int width, int height);
    /// Writes an image as PNG; returns false (logged to stderr) for an invalid image or a write error.
    static bool WritePng(const std::string& path, const ImageData& image);
    /// Capture followed by WritePng; returns false (logged) on either failure.
    static bool Save(const std::string& path, int width, int height);
};

}  // namespace eng::gfx
