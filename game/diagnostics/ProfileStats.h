#pragma once
// A block of green text in the top-left corner with the frame rate and this process's memory figures,
// drawn on every interface pass as two columns: the labels flush left and the figures flush right, so
// the figures line up in the interface's proportional face at any scale. Sampled figures (used memory, its
// peak, the allocation rate) start after the first second of real time.

#include <cstdint>
#include <string>
#include <vector>

#include "engine_api/Component.h"

namespace game {

class ProfileStats : public eng::ComponentT<ProfileStats> {
  public:
    static constexpr int SIZE_KB = 1024;
    static constexpr int SIZE_MB = 1048576;
    /// Line height used to size the background box.
    float m_FontSizeBase = 25.175f;
    /// Width of the background box; the figures end as far inside its right edge as the labels start
    /// inside its left.
    static constexpr float kBoxWidth = 510;

    void Start() override;
    /// Gathers real time toward the first sample.
    void Update() override;
    /// Samples (after the first second) and draws the block.
    void OnGUI() override;

    /// One line of the block: a label padded with blanks to `width` characters, then the value.
    struct Row {
        std::string label;
        size_t width = 0;
        std::string value;
    };
    /// The block's lines for the current figures (the first, the frame rate, has no label).
    std::vector<Row> BuildRows();
    /// The block's text: each row's padded label and value, each line ending in a line break.
    std::string BuildText();
    /// Height of the background box for `lines` lines of `fontSizeBase` (truncated, plus 5).
    static int BoxHeight(float fontSizeBase, int lines);
    /// Used memory of the last sample, in bytes.
    int64_t usedMemSize() const { return m_UsedMemSize; }
    /// Growth of used memory over the last sampling interval, in bytes.
    int64_t allocRate() const { return m_AllocRate; }
    /// One sampling step with `usedBytes` as the used memory and `collections` as the collection count.
    void Sample(int64_t usedBytes, int64_t collections);

  private:
    float timeCount = 0;
    bool m_IsShow = true;
    bool m_IsShowSubMemory = true;
    bool m_IsShowGC = true;
    bool m_IsShowEditor = true;
    int64_t m_UsedMemSize = 0;
    int64_t m_MaxUsedMemSize = 0;
    int64_t m_CollectMemSize = 0;
    float m_LastCollectTime = 0;
    float m_LastCollectNum = 0;
    float m_CollectDeltaTime = 0;
    float m_LastCollectDeltaTime = 0;
    int64_t m_AllocRate = 0;
    int64_t m_LastAllocMemSize = 0;
    float m_LastAllocSet = -9999;
};

}  // namespace game
