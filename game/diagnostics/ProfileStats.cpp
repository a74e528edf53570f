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

std::vector<ProfileStats::Row> ProfileStats::BuildRows() {
    eng::MemoryStats mem = eng::ReadMemoryStats(engine());
    float dt = engine().time().unscaledDeltaTime();
    std::vector<Row> rows;
    rows.push_back({"", 0, Fixed(dt > 0 ? 1.0 / dt : INFINITY, 3) + " FPS"});
    rows.push_back({"Used Mem", 30, Mb(m_UsedMemSize)});
    rows.push_back({"Max Used Mem", 26, Mb(m_MaxUsedMemSize)});
    rows.push_back({"Used Prog Heap", 30, Mb(mem.heapReservedBytes)});
    rows.push_back({"Dorv Used", 26, Mb(mem.heapUsedBytes)});
    rows.push_back({"Dorv Heap", 26, Mb(mem.heapReservedBytes)});
    rows.push_back({"Total Alloc Mem", 30, Mb(mem.heapUsedBytes)});
    rows.push_back({"System Memory", 22, WholeMb(mem.systemBytes)});
    if (m_IsShowSubMemory) {
        int64_t unused = mem.residentBytes > mem.heapUsedBytes ? mem.residentBytes - mem.heapUsedBytes : 0;
        rows.push_back({"Total Reserved Mem", 26, Mb(mem.residentBytes)});
        rows.push_back({"Total Unused Res-Mem", 22, Mb(unused)});
        rows.push_back({"Graphic Memory", 26, WholeMb(mem.gpuBytes)});
    }
    if (m_IsShowGC) {
        double lastDelta = m_LastCollectDeltaTime;
        rows.push_back({"Allocation rate", 30, Mb(m_AllocRate)});
        rows.push_back({"Collection frequency", 26, Fixed(m_CollectDeltaTime, 2) + " s"});
        rows.push_back(
            {"Last collect delta", 30,
             Fixed(lastDelta, 3) + " s (" + Fixed(lastDelta != 0 ? 1.0 / lastDelta : INFINITY, 1) + " fps)"});
    }
    return rows;
}

std::string ProfileStats::BuildText() {
    std::string s;
    for (const Row& r : BuildRows()) s += Pad(r.label, r.width) + r.value + "\n";
    return s;
}

void ProfileStats::OnGUI() {
    if (timeCount > 1) {
        eng::MemoryStats mem = eng::ReadMemoryStats(engine());
        Sample(mem.heapUsedBytes, mem.collectionCount);
    }
    if (!m_IsShow) return;  // the app always plays here, so m_IsShowEditor has nothing to decide
    // The labels and the figures are drawn as two columns, each line of one beside the same line of
    // the other; the first line (the frame rate) stands alone at the left as the block's heading.
    std::string labels, values;
    int lines = 0;
    for (const Row& r : BuildRows()) {
        labels += (r.label.empty() ? r.value : r.label) + "\n";
        values += (r.label.empty() ? "" : r.value) + "\n";
        ++lines;
    }
    eng::GuiStyle box;
    // Dark enough that the lines read over the buttons beneath the box.
    box.background = {0, 0, 0, 0.78f};
    eng::Gui& gui = engine().gui();
    gui.Box({5, 5, kBoxWidth, static_cast<float>(BoxHeight(m_FontSizeBase, lines))}, "", box);
    eng::GuiStyle label;
    label.fontSize = 25;
    label.textColor = eng::Color::Green();
    label.background = eng::Color::Clear();
    eng::Vector2 screen = engine().input().screenSize();
    gui.Label({10, 5, screen.x, screen.y}, labels, label);
    label.alignRight = true;
    gui.Label({10, 5, kBoxWidth - 10, screen.y}, values, label);
}

}  // namespace game
