// Forms and their widgets driven by a hand-set pointer: hit boxes, flags,
// fades, lookups and moving.
#include <gtest/gtest.h>

#include "frame/button.h"
#include "frame/button_image.h"
#include "frame/form.h"
#include "frame/label.h"
#include "frame/resources.h"
#include "frame/texts.h"
#include "frame/tsc_types.h"

#include "temp_folder.h"
#include "widget_fixture.h"

namespace {

// Loads forms from text blocks written to a scratch file and drives them through the fixture's
// pointer, set by hand before each update.
class FormTest : public WidgetFixture {
protected:
    // Each call rewrites the same form-test.txt, so a form never sees an earlier one's blocks;
    // texts, when given, supply captions chosen by line number.
    std::shared_ptr<TForm> formOf(const std::string& blocks, const TTxtFile* texts = nullptr) {
        std::string path = scratch.write("form-test.txt", blocks);
        auto form = std::make_shared<TForm>();
        form->config = path;
        form->Load(texts);
        return form;
    }
    TempFolder scratch;  // test processes run side by side: each its own folder

    // pressed is the left button going down this frame, held its being down; both stay as set
    // until the next call.
    void point(int x, int y, bool pressed = false, bool held = false) {
        pointer.x = x, pointer.y = y;
        pointer._leftPressed = pressed, pointer._leftHolded = held;
    }
};

TEST_F(FormTest, LabelFlagsAndDefaults) {
    auto form = formOf(
        "<label>\nvisible=0\nx=5\nid=07\n</>\n"
        "<label>\n</>\n"
        "<label>\ntext=2\ncolor=1,2\n</>\n",
        textsFromString("one\ntwo\n").get());
    ASSERT_EQ(form->controls.size(), 3u);
    auto hidden = std::dynamic_pointer_cast<TLabel>(form->controls[0]);
    EXPECT_EQ(hidden->visible, 0);
    EXPECT_EQ(hidden->x, 5);
    // Leading zeros in an id are dropped: "07" is found as "7".
    EXPECT_EQ(form->getLabelObject("7"), hidden);
    auto plain = std::dynamic_pointer_cast<TLabel>(form->controls[1]);
    EXPECT_EQ(plain->enable, 1);
    EXPECT_EQ(plain->visible, 1);
    EXPECT_EQ(plain->id, "");
    auto coloured = std::dynamic_pointer_cast<TLabel>(form->controls[2]);
    // text=2 takes the second line of the texts table; color=1,2 sets r and g, leaving b at 0.
    EXPECT_EQ(coloured->text, "two");
    EXPECT_EQ(std::make_tuple(coloured->r, coloured->g, coloured->b), std::make_tuple(1, 2, 0));
}

TEST_F(FormTest, UnknownTagsAddNothing) {
    // Of three blocks only one becomes a control; a block whose tag the loader doesn't take is
    // passed over without an error.
    auto form = formOf("<label >\nx=1\n</>\n<widget>\n</>\n<button>\n</>\n");
    EXPECT_EQ(form->controls.size(), 1u);
}

TEST_F(FormTest, PlainButtonHitBoxIncludesEdgesAndIgnoresOffsets) {
    auto form = formOf("<button>\nid=1\nx=10\ny=10\nwidth=20\nheight=20\n</>\n");
    form->xo = 100;
    // The box runs x 10 to 30 and y 10 to 30, both ends included: 30 hits, while 31 and 9 miss; xo
    // = 100 moves nothing.
    const std::tuple<int, int, int> cases[] = {{30, 30, 1}, {31, 30, 0}, {10, 10, 1},
                                               {9, 10, 0},  {20, 31, 0}};
    for (auto [x, y, over] : cases) {
        point(x, y);
        form->Update();
        EXPECT_EQ(form->Button("1")->over, over) << x << ',' << y;
    }
}

TEST_F(FormTest, ImageButtonIsHitWhereItIsDrawn) {
    auto b = std::make_shared<TButtonImage>();
    b->x = 10, b->y = 10, b->width = 20, b->height = 20;
    // An image button is hit at its drawn place, x + xo and y + yo: 110 to 130 across and 15 to 35
    // down, so (20, 20) misses and the far corner (130, 35) hits.
    b->xo = 100, b->yo = 5;
    point(20, 20);
    b->Update();
    EXPECT_EQ(b->over, 0);
    point(130, 35);
    b->Update();
    EXPECT_EQ(b->over, 1);
    // Hovering it also sets the pointer's outlineCols[1] to 180.
    EXPECT_EQ(pointer.outlineCols[1], 180);
}

// A normal picture the list does not hold is an empty one: the button takes
// its size, 0 by 0, and not its over picture's, and no press finds it.
TEST_F(FormTest, ImageButtonWithAnUnknownNormalPictureIsNeverPointedAt) {
    auto resources = std::make_shared<TResources>();
    resources->Add("over", platform::createImage(40, 8));
    std::string path = scratch.write("form-test.txt", "<buttonImage>\nid=1\nx=10\ny=10\nnormalImage=nowhere\noverImage=over\n</>\n");
    auto form = std::make_shared<TForm>();
    form->config = path;
    form->resources = resources;
    form->Load(nullptr);
    auto b = std::dynamic_pointer_cast<TButtonImage>(form->controls[0]);
    EXPECT_EQ(std::make_pair(b->width, b->height), std::make_pair(0, 0));
    // (10, 10) is the button's corner and (30, 14) lies inside the 40 by 8 over picture placed
    // there; neither press, held, registers.
    for (auto [x, y] : {std::pair{10, 10}, std::pair{30, 14}}) {
        point(x, y, true, true);
        form->Update();
        EXPECT_EQ(std::make_tuple(b->click, b->hold, b->over), std::make_tuple(0, 0, 0)) << x << ',' << y;
    }
}

TEST_F(FormTest, HoldingClicksOnceAndHoldsEveryFrame) {
    auto b = std::make_shared<TButtonImage>();
    b->width = b->height = 50;
    point(5, 5, true, true);
    b->Update();
    EXPECT_EQ(std::make_pair(b->click, b->hold), std::make_pair(1, 1));
    // With the button still held but not newly pressed, click drops to 0 while hold stays 1 every
    // frame.
    for (int frame = 0; frame < 3; ++frame) {
        point(5, 5, false, true);
        b->Update();
        EXPECT_EQ(std::make_pair(b->click, b->hold), std::make_pair(0, 1));
    }
}

TEST_F(FormTest, CrossFadeStepsAndReset) {
    auto form = formOf("<buttonImage>\nid=3\nfadeInOut=1\n</>\n");
    auto b = std::dynamic_pointer_cast<TButtonImage>(form->controls[0]);
    b->width = b->height = 10;
    EXPECT_FLOAT_EQ(b->alpha, 1.0f);  // shows the over image at once the first time
    point(50, 50);
    int frames = 0;
    while (b->alpha > 0 && frames < 20) form->Update(), ++frames;
    EXPECT_EQ(frames, 10);
    point(5, 5);
    for (frames = 0; b->alpha < 1 && frames < 20; ++frames) form->Update();
    EXPECT_EQ(frames, 10);
    // reset turns fading off and clears alpha and the hover flag, so later updates leave alpha at
    // 0.
    form->reset();
    EXPECT_EQ(b->fadeInOut, 0);
    EXPECT_EQ(b->alpha, 0.0f);
    EXPECT_EQ(b->over, 0);
    point(50, 50);
    form->Update();
    EXPECT_EQ(b->alpha, 0.0f);  // no fading after a reset
}

// A button the player cannot see cannot be pointed at, of either kind: it
// takes no click, hold or hover while hidden, and does again once shown.
TEST_F(FormTest, HiddenButtonTakesNoClick) {
    auto form = formOf(
        "<button>\nid=1\nvisible=0\nwidth=50\nheight=50\n</>\n"
        "<buttonImage>\nid=2\nvisible=0\n</>\n");
    // The image button's block gives no size, so one is set by hand for the pointer to land on.
    form->Button("2")->width = form->Button("2")->height = 50;
    for (const char* id : {"1", "2"}) {
        auto b = form->Button(id);
        point(10, 10, true, true);
        form->Update();
        EXPECT_EQ(std::make_tuple(b->click, b->hold, b->over), std::make_tuple(0, 0, 0)) << id;
        EXPECT_EQ(form->wybrany, nullptr) << id;
        // Shown again with the pointer still pressed and held on it, the next update registers
        // click, hold and hover at once.
        b->visible = 1;
        form->Update();
        EXPECT_EQ(std::make_tuple(b->click, b->hold, b->over), std::make_tuple(1, 1, 1)) << id;
        b->visible = 0;  // hidden with the pointer on it: the flags go
        form->Update();
        EXPECT_EQ(std::make_tuple(b->click, b->hold, b->over), std::make_tuple(0, 0, 0)) << id;
    }
}

TEST_F(FormTest, LastClickedButtonWins) {
    auto form = formOf(
        "<button>\nid=1\nwidth=50\nheight=50\n</>\n"
        "<button>\nid=2\nwidth=50\nheight=50\n</>\n"
        "<button>\nid=3\nx=200\nwidth=50\nheight=50\n</>\n");
    // Buttons 1 and 2 overlap at (10, 10); the later one in the form becomes wybrany, and
    // releasing the button clears it.
    point(10, 10, true);
    form->Update();
    EXPECT_EQ(form->wybrany, form->controls[1]);
    point(10, 10);
    form->Update();
    EXPECT_EQ(form->wybrany, nullptr);
}

TEST_F(FormTest, MissingButtonIsDetachedAndReadsZero) {
    auto form = formOf("<button>\nid=1\nwidth=50\nheight=50\n</>\n");
    // A lookup of an unknown id returns an object outside the form: writing to it changes neither
    // a later lookup nor button 1.
    auto missing = form->Button("9");
    EXPECT_EQ(missing->click + missing->hold + missing->over, 0);
    missing->click = 1;
    EXPECT_EQ(form->Button("9")->click, 0);
    EXPECT_EQ(form->Button("1")->click, 0);
}

TEST_F(FormTest, LabelLookups) {
    auto form = formOf("<label>\nid=4\ntext=hello\n</>\n");
    EXPECT_EQ(form->getLabel("4"), "hello");
    // setLabel and setLabelColor answer 1 when the id is found and 0 otherwise; an unknown id
    // reads as an empty caption.
    EXPECT_EQ(form->setLabel("4", "bye"), 1);
    EXPECT_EQ(form->getLabel("4"), "bye");
    EXPECT_EQ(form->setLabel("5", "x"), 0);
    EXPECT_EQ(form->setLabelColor("4", 1, 2, 3), 1);
    EXPECT_EQ(form->getLabelObject("4")->b, 3);
    EXPECT_EQ(form->getLabel("5"), "");
}

TEST_F(FormTest, MoveShiftsLabelsAndImageButtonsOnly) {
    auto form = formOf(
        "<label>\nx=100\ny=100\n</>\n"
        "<buttonImage>\nx=100\ny=100\n</>\n"
        "<button>\nx=100\ny=100\n</>\n");
    // Checked after an update: label and image button read 78 across and 90 down as x + xo and y +
    // yo, while the plain button keeps x = 100.
    form->move(-22, -5);
    form->Update();
    auto label = std::dynamic_pointer_cast<TLabel>(form->controls[0]);
    EXPECT_EQ(float(label->x) + label->xo, 78.0f);
    EXPECT_EQ(float(label->y) + label->yo, 90.0f);
    auto image = std::dynamic_pointer_cast<TButtonImage>(form->controls[1]);
    EXPECT_EQ(float(image->x) + image->xo, 78.0f);
    EXPECT_EQ(float(image->y) + image->yo, 90.0f);
    EXPECT_EQ(std::dynamic_pointer_cast<TButton>(form->controls[2])->x, 100);
}

}  // namespace

// A damaged form ends with an error naming the file and the missing button,
// never a screen without a way out; each doubtful line is reported with its
// file and line.
TEST_F(FormTest, MissingButtonsAndDoubtfulLinesAreNamed) {
    // Loading still goes on: the line with no "=" is reported first, then the unclosed block by
    // the line it opened on, and button 2 is still found.
    testing::internal::CaptureStdout();
    auto form = formOf("<button>\nid=1\n</>\n<button>\nid=2\nwidth\n");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, form->config + " line 6: \"width\" has no \"=\"\n" + form->config +
                           " line 4: the block <button> is never closed with \"</>\"\n");
    EXPECT_NO_THROW(form->requireButtons({"1", "2"}));
    try {
        // requireButtons throws a DataError naming the missing id and the form's file.
        form->requireButtons({"1", "201"});
        FAIL();
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()), "ERROR: Button 201 is missing in " + form->config);
    }
}

// A texts table cut short would put its out-of-range mark on every caption:
// a widget asking beyond it names the texts file and the form.
TEST_F(FormTest, CaptionBeyondACutTextsTableNamesBothFiles) {
    // Loading asks for caption 622 of a two-line table, so formOf throws before returning; the
    // message names both files.
    const auto texts = loadTextFile(scratch.write("texts.txt", "one\ntwo\n"));
    try {
        formOf("<buttonImage>\nid=1\ntext=622\n</>\n", texts.get());
        FAIL() << "the caption was read past the table";
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()), "ERROR: The texts file " + scratch.file("texts.txt") +
                                             " holds 2 lines; <buttonImage> of " + scratch.file("form-test.txt") +
                                             " asks for line 622");
    }
}
