// The draw queue's order: keys fixed when queued, stable sorts, layer 1 kept
// in queue order, and layers outside the queue refused.
#include <gtest/gtest.h>

#include "frame/zbuffer.h"

namespace {

TZBufferItem* text(TZBuffer& q, int layer, float x, float y, const std::string& label) {
    return q.addBMText(layer, label, x, y, nullptr, 1, 1, 255, 255, 255, 0, 1, 1, 0, 0);
}

std::vector<std::string> labels(const TZBuffer& q, int layer) {
    std::vector<std::string> out;
    for (const auto& item : q.layers[size_t(layer)]) out.push_back(std::get<std::string>(item->obj));
    return out;
}

TEST(ZBuffer, SortsByRowThenColumnStably) {
    TZBuffer q;
    q.setup(15);
    text(q, 4, 90, 51, "lower");
    text(q, 4, 100, 50, "higher");
    text(q, 4, 5, 5, "tie1");
    text(q, 4, 5.9f, 5, "tie2");  // same whole key: stays after tie1
    text(q, 4, 5, 5, "tie3");
    q.sortAllLayers();
    EXPECT_EQ(labels(q, 4), (std::vector<std::string>{"tie1", "tie2", "tie3", "higher", "lower"}));
}

TEST(ZBuffer, LayerOneKeepsQueueOrder) {
    TZBuffer q;
    q.setup(15);
    text(q, 1, 0, 500, "b");
    text(q, 1, 0, 10, "a");
    q.sortAllLayers();
    EXPECT_EQ(labels(q, 1), (std::vector<std::string>{"b", "a"}));
}

TEST(ZBuffer, KeyIsFixedWhenQueuedAndCallersMayOverride) {
    TZBuffer q;
    q.setup(15);
    TZBufferItem* raised = text(q, 3, 0, 0, "raised");
    EXPECT_EQ(raised->z, 0);
    raised->z += 10000;
    text(q, 3, 10, 10, "plain");
    raised->y = 0;  // moving the item later does not change its key
    q.sortLayer(3);
    EXPECT_EQ(labels(q, 3), (std::vector<std::string>{"plain", "raised"}));
}

TEST(ZBuffer, LayersOutsideTheQueueDropTheItem) {
    TZBuffer q;
    q.setup(15);
    testing::internal::CaptureStderr();
    for (int layer : {-1, 15, 99}) {
        TZBufferItem* item = text(q, layer, 1, 1, "x");
        ASSERT_NE(item, nullptr);
        item->z = 5;  // callers may still touch the returned item
    }
    EXPECT_NE(testing::internal::GetCapturedStderr().find("layer 15"), std::string::npos);
    for (int layer = 0; layer < 15; ++layer) EXPECT_TRUE(q.layers[size_t(layer)].empty());
}

TEST(ZBuffer, ClearingEmptiesEveryLayer) {
    TZBuffer q;
    q.setup(15);
    text(q, 0, 1, 1, "a");
    text(q, 14, 1, 1, "b");
    q.clearAllLayers();
    for (int layer = 0; layer < 15; ++layer) EXPECT_TRUE(q.layers[size_t(layer)].empty());
}

}  // namespace
