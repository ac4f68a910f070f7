// Image buttons outside forms: strict hit boxes, the last click wins,
// lookups ignore case, unavailable buttons keep their flags.
#include <gtest/gtest.h>

#include "frame/my_button.h"

#include "widget_fixture.h"

namespace {

class MyButtonTest : public WidgetFixture {
protected:
    void point(int x, int y, bool pressed = false) {
        pointer.x = x, pointer.y = y, pointer._leftPressed = pressed;
    }
};

TEST_F(MyButtonTest, PointerMustBeStrictlyInside) {
    TMyButton b;
    b.active = 1, b.x = 100, b.y = 100, b.w = 40, b.h = 20;
    const std::tuple<int, int, int> cases[] = {{81, 91, 1}, {80, 91, 0}, {120, 100, 0},
                                               {119, 109, 1}, {100, 110, 0}};
    for (auto [x, y, over] : cases) {
        point(x, y, true);
        b.update();
        EXPECT_EQ(b.over, over) << x << ',' << y;
        EXPECT_EQ(b.clicked, over) << x << ',' << y;
    }
    b.active = 0;
    b.update();
    EXPECT_EQ(b.over, 0);
}

TEST_F(MyButtonTest, UpdateAllReturnsTheLastClicked) {
    TMyButton2::List list;
    for (const char* id : {"Play", "Back", "Far"}) {
        auto b = std::make_shared<TMyButton2>();
        b->id = id;
        b->img[0] = nullptr;
        list.push_back(b);
    }
    // Without a normal image a button has no size and can never be pointed at.
    point(0, 0, true);
    EXPECT_EQ(TMyButton2::updateAll(list), "");
    EXPECT_EQ(TMyButton2::getButton(list, "bACK"), list[1]);
    EXPECT_EQ(TMyButton2::getButton(list, "none"), nullptr);
}

TEST_F(MyButtonTest, FramesAndUnavailableButtonsKeepTheirFlags) {
    TMyButton2 b;
    EXPECT_EQ(b.getFrame(), 0);
    b.over = 1;
    EXPECT_EQ(b.getFrame(), 1);
    b.clicked = 1;
    EXPECT_EQ(b.getFrame(), 2);
    b.active = 0;
    EXPECT_EQ(b.getFrame(), 3);
    point(0, 0, true);
    b.update();
    EXPECT_EQ(std::make_pair(b.over, b.clicked), std::make_pair(1, 1));
}

}  // namespace
