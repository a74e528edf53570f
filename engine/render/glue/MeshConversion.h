#pragma once
// Copies between the game-facing mesh data and the renderer's CPU mesh (same layout and winding).

#include "engine/render/MeshData.h"
#include "engine_api/Graphics.h"

namespace eng {

/// The renderer's mesh as game-facing data, with bounds computed.
MeshData ToEngineMesh(const gfx::MeshData& mesh);
/// Game-facing mesh data as the renderer's mesh (upload with gfx::Renderer::CreateMesh).
gfx::MeshData ToGfxMesh(const MeshData& mesh);

}  // namespace eng
