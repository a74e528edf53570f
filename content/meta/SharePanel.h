#pragma once
// The game scene's share buttons ("ShareTwitter", "ShareFacebook"), the notice that says where the
// picture went, and the share pages they open.

namespace eng {
class Engine;
}

namespace content {

struct GameSceneContext;

/// The networks' share pages; the post's encoded text and link follow the "?".
inline constexpr const char* kTwitterSharePage = "https://twitter.com/intent/tweet?";
inline constexpr const char* kFacebookSharePage = "https://www.facebook.com/sharer/sharer.php?";

void BuildSharePanel(eng::Engine& engine, GameSceneContext& scene);

}  // namespace content
