// The slot map behind every engine handle: stale ids read as none, reused slots never answer to old
// ids, values come back on erase, and the packed form round-trips with 0 as none.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SlotMap.h"

namespace {

using eng::SlotId;
using eng::SlotMap;

TEST(SlotMapTest, StaleIdsReadAsNoneAfterTheSlotIsReused) {
    SlotMap<std::string> map;
    SlotId a = map.Insert("a");
    SlotId b = map.Insert("b");
    ASSERT_FALSE(a.IsNone());
    EXPECT_EQ(*map.Get(a), "a");
    EXPECT_EQ(map.size(), 2u);

    // Erase moves the value out to the caller. With a stale id it returns an empty optional, as
    // the second call below shows.
    std::optional<std::string> taken = map.Erase(a);
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, "a");
    EXPECT_EQ(map.Get(a), nullptr);
    EXPECT_FALSE(map.Erase(a)) << "a second erase of the same id changes nothing";
    EXPECT_EQ(map.size(), 1u);

    SlotId c = map.Insert("c");
    EXPECT_EQ(c.index, a.index) << "the freed slot is reused";
    // The index alone cannot tell the two values apart after reuse. The changed generation is what
    // makes the old id fail.
    EXPECT_NE(c.generation, a.generation);
    EXPECT_EQ(map.Get(a), nullptr) << "the old id never names the new value";
    EXPECT_EQ(*map.Get(c), "c");
    EXPECT_EQ(*map.Get(b), "b");

    // These are the none id, an index past the last slot, and a live slot with a generation it has
    // not reached.
    for (SlotId bad : {SlotId{}, SlotId{99, 1}, SlotId{b.index, b.generation + 1}})
        EXPECT_EQ(map.Get(bad), nullptr) << bad.index << "/" << bad.generation;
}

TEST(SlotMapTest, IndexAccessAndLiveIteration) {
    SlotMap<std::unique_ptr<int>> map;
    std::vector<SlotId> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(map.Insert(std::make_unique<int>(i)));
    map.Erase(ids[1]);
    // Freed slots still count here, while size() counts live values.
    EXPECT_EQ(map.SlotCount(), 4u);
    EXPECT_FALSE(map.IsLive(ids[1].index));
    EXPECT_FALSE(map.IsLive(17));
    EXPECT_EQ(map.IdAt(ids[2].index), ids[2]);
    EXPECT_EQ(*map[ids[3].index], 3);
    std::vector<int> seen;
    map.ForEach([&](SlotId id, std::unique_ptr<int>& v) {
        // The callback gets a reference to the stored value itself, not a copy.
        EXPECT_EQ(map.Get(id), &v);
        seen.push_back(*v);
    });
    // Iteration follows slot order and skips the freed slot 1.
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 3}));
}

TEST(SlotMapTest, PackedFormRoundTripsWithZeroAsNone) {
    EXPECT_EQ(SlotId{}.Packed(), 0u);
    EXPECT_TRUE(SlotId::Unpack(0).IsNone());
    // Index 0 is a valid slot because its generation is not zero, so it never packs to the none
    // value. The largest pair shows that neither half loses bits.
    for (SlotId id : {SlotId{0, 1}, SlotId{7, 3}, SlotId{0xffffffffu, 0xffffffffu}}) {
        EXPECT_NE(id.Packed(), 0u);
        EXPECT_EQ(SlotId::Unpack(id.Packed()), id);
    }
}

}  // namespace
