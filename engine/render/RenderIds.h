#pragma once
// Opaque handles to resources owned by the Renderer: slot ids of the engine's slot map in their
// packed form (SlotId::Packed). Zero is "none"; a handle from a destroyed resource reads as none at
// draw time (the generation no longer matches).

#include <cstdint>

namespace eng::gfx {

/// A mesh uploaded to the Renderer.
struct MeshId {
    uint64_t value = 0;
    constexpr bool Valid() const { return value != 0; }
    constexpr bool operator==(const MeshId&) const = default;
};

/// A texture uploaded to the Renderer.
struct TextureId {
    uint64_t value = 0;
    constexpr bool Valid() const { return value != 0; }
    constexpr bool operator==(const TextureId&) const = default;
};

/// A material registered with the Renderer.
struct MaterialId {
    uint64_t value = 0;
    constexpr bool Valid() const { return value != 0; }
    constexpr bool operator==(const MaterialId&) const = default;
};

}  // namespace eng::gfx
