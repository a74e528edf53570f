#pragma once
// The tornado template "Tornado": a tall, spinning funnel of translucent layers with dust swirling up
// around it, and the collider whose touch swings caught objects. The second prop panel places it.

namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kTornadoTemplate = "Tornado";

void RegisterTornadoTemplate(eng::Engine& e);

}  // namespace content
