#include "game/diagnostics/ProfileStats.h"

#include <cmath>
#include <cstdio>

#include "engine_api/Engine.h"
#include "engine_api/Gui.h"
#include "engine_api/Input.h"
#include "engine_api/Profiler.h"

namespace game {

namespace {

constexpr double kBytesToMb = 9.536743e-7;

/// `value` with `decimals` decimals; an infinite or undefined value is written as "Infinity"/"NaN".
std::string Fixed(double value, int decimals) {
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (std::isnan(value)) return "NaN";
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%.*f", decimals, value);
    return buf;
}

std::string Pad(const std::string& label, size_t width) {
    return label.size() >= width ? label : label + std::string(width - label.size(), ' ');
}

std::string Mb(int64_t bytes) {
    return Fixed(static_cast<double>(bytes) * kBytesToMb, 2) + " MB";
}

std::string WholeMb(int64_t bytes) {
    return std::to_string(bytes / ProfileStats::SIZE_MB) + " MB";
}

}  // namespace

void ProfileStats::Start() {
    timeCount = 0;
}

void ProfileStats::Update() {
    // Real time, so that sampling starts after the first second even with the game paused.
    timeCount += engine().time().unscaledDeltaTime();
}

int ProfileStats::BoxHeight(float fontSizeBase, int lines) {
    return static_cast<int>(fontSizeBase * static_cast<float>(lines)) + 5;
}

void ProfileStats::Sample(int64_t usedBytes, int64_t collections) {
    const float now = static_cast<float>(engine().time().realtimeSinceStartup());
    if (static_cast<float>(collections) != m_LastCollectNum) {
        m_LastCollectNum = static_cast<float>(collections);
        m_CollectDeltaTime = now - m_LastCollectTime;
        m_LastCollectTime = now;
        m_LastCollectDeltaTime = engine().time().unscaledDeltaTime();
        m_CollectMemSize = m_UsedMemSize;
    }
    m_UsedMemSize = usedBytes;
    if (m_UsedMemSize > m_MaxUsedMemSize) m_MaxUsedMemSize = m_UsedMemSize;
    if (now - m_LastAllocSet > 0.3f) {
        int64_t previous = m_LastAllocMemSize;
        m_LastAllocMemSize = m_UsedMemSize;
        m_LastAllocSet = now;
        // A drop leaves the last rate shown.
        if (m_UsedMemSize - previous >= 0) m_AllocRate = m_UsedMemSize - previous;
    }
}

std::string ProfileStats::BuildText() {
    eng::MemoryStats mem = eng::ReadMemoryStats(engine());
    float dt = engine().time().unscaledDeltaTime();
    std::string s;
    auto line = [&s](const std::string& text) { s += text + "\n"; };
    line(Fixed(dt > 0 ? 1.0 / dt : INFINITY, 3) + " FPS");
    line(Pad("Used Mem", 30) + Mb(m_UsedMemSize));
    line(Pad("Max Used Mem", 26) + Mb(m_MaxUsedMemSize));
    line(Pad("Used Prog Heap", 30) + Mb(mem.heapReservedBytes));
    line(Pad("Dorv Used", 26) + Mb(mem.heapUsedBytes));
    line(Pad("Dorv Heap", 26) + Mb(mem.heapReservedBytes));
    line(Pad("Total Alloc Mem", 30) + Mb(mem.heapUsedBytes));
    line(Pad("System Memory", 22) + WholeMb(mem.systemBytes));
    if (m_IsShowSubMemory) {
        int64_t unused = mem.residentBytes > mem.heapUsedBytes ? mem.residentBytes - mem.heapUsedBytes : 0;
        line(Pad("Total Reserved Mem", 26) + Mb(mem.residentBytes));
        line(Pad("Total Unused Res-Mem", 22) + Mb(unused));
        line(Pad("Graphic Memory", 26) + WholeMb(mem.gpuBytes));
    }
    if (m_IsShowGC) {
        double lastDelta = m_LastCollectDeltaTime;
        line(Pad("Allocation rate", 30) + Mb(m_AllocRate));
        line(Pad("Collection frequency", 26) + Fixed(m_CollectDeltaTime, 2) + " s");
        line(Pad("Last collect delta", 30) + Fixed(lastDelta, 3) + " s (" +
             Fixed(lastDelta != 0 ? 1.0 / lastDelta : INFINITY, 1) + " fps)");
    }
    return s;
}

void ProfileStats::OnGUI() {
    if (timeCount > 1) {
        eng::MemoryStats mem = eng::ReadMemoryStats(engine());
        Sample(mem.heapUsedBytes, mem.collectionCount);
    }
    if (!m_IsShow) return;  // the app always plays here, so m_IsShowEditor has nothing to decide
    std::string text = BuildText();
    int lines = 0;
    for (char c : text) lines += c == '\n';
    eng::GuiStyle box;
    // Dark enough that the lines read over the buttons beneath the box.
    box.background = {0, 0, 0, 0.78f};
    eng::Gui& gui = engine().gui();
    gui.Box({5, 5, 510, static_cast<float>(BoxHeight(m_FontSizeBase, lines))}, "", box);
    eng::GuiStyle label;
    label.fontSize = 25;
    label.textColor = eng::Color::Green();
    label.background = eng::Color::Clear();
    eng::Vector2 screen = engine().input().screenSize();
    gui.Label({10, 5, screen.x, screen.y}, text, label);
}

}  // namespace game
