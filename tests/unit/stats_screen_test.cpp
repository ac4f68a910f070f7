// The statistics screen: its time and money texts, the figures it prepares
// from the player's totals, and its chained fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "frame/delta_time.h"
#include "frontend/stats_screen.h"
#include "platform/bmfont.h"
#include "player/upgrade_item.h"
#include "file_bytes.h"
#include "profile_fixture.h"

namespace {

// countTime does not wrap minutes into hours, so 3725 s is 62 min 5 s ("62:05"), and 6000 s widens
// to "100:00". countMoney groups thousands with commas and always shows two decimals. A negative
// amount keeps its minus after the dollar sign, so -1234 gives "$-1,234.00".
TEST(StatsTexts, TimeAndMoney) {
    const std::pair<int, const char*> times[] = {{0, "00:00"}, {59, "00:59"}, {600, "10:00"}, {3725, "62:05"}, {6000, "100:00"}};
    for (auto [seconds, text] : times) EXPECT_EQ(TStats::countTime(seconds), text) << seconds;
    const std::pair<int, const char*> money[] = {{0, "$0.00"},           {45, "$45.00"},       {999, "$999.00"},
                                                 {1000, "$1,000.00"},    {1234567, "$1,234,567.00"},
                                                 {-123, "$-123.00"},     {-1234, "$-1,234.00"}};
    for (auto [amount, text] : money) EXPECT_EQ(TStats::countMoney(amount), text) << amount;
}

// Extends the profile-store fixture. The upgrade catalogue is loaded so power-up names can be
// looked up by id, and the global profile points at a local player whose totals each test sets
// before prepare reads them.
class StatsFigures : public ProfileStoreTest {
protected:
    void SetUp() override {
        ProfileStoreTest::SetUp();
        owned.loadCatalogue(contentData("upgrades.tsc"), contentData("texts.txt"), false);
        profile = &player;
        // Both labels are set by hand so the expected strings do not depend on the texts table:
        // "none" fills row 11 when no power-up was used, and "miles" follows the distance in row
        // 1.
        screen.txtNone = "none";
        screen.txtMiles = "miles";
    }
    TProfile player;
    TStats screen;
};

// Row 1 shows the distance without its sign, so -42 reads "42 miles". Row 8 adds fares and tips,
// 1500 + 250 = 1750, shown as "$1,750.00". Row 10 sums the power-up uses, 3 + 3 = 6. Rows 7 and 9
// read "100%" from awards 1 to 53 and a tip catch of 1.0.
TEST_F(StatsFigures, RowsComeFromThePlayersTotals) {
    player.miles = -42;
    player.timePlayed = 3725;
    player.faresReceived = 1500;
    player.cashFromTips = 250;
    player.tipCatch = 1.0f;
    player.useOfPowerUp2 = 3;
    player.useOfPowerUp5 = 3;
    for (int i = 0; i < 53; ++i) player.addAward(i + 1);
    screen.prepare();
    EXPECT_EQ(screen.statsData[1], "42 miles");
    EXPECT_EQ(screen.statsData[2], "62:05");
    EXPECT_EQ(screen.statsData[7], "100%");
    EXPECT_EQ(screen.statsData[8], "$1,750.00");
    EXPECT_EQ(screen.statsData[9], "100%");
    EXPECT_EQ(screen.statsData[10], "6");
    // Equal counts: the lower-numbered power-up wins.
    EXPECT_EQ(screen.statsData[11], TUpgradeItem::getItemById(30)->name);
}

// With the award definitions cleared, one held award still reads "0%". A default tip catch also
// reads "0%", and with no power-up used row 11 falls back to the txtNone label.
TEST_F(StatsFigures, NothingUsedAndNoDefinitions) {
    awardList.clear();
    player.addAward(1);
    screen.prepare();
    EXPECT_EQ(screen.statsData[7], "0%");
    EXPECT_EQ(screen.statsData[9], "0%");
    EXPECT_EQ(screen.statsData[11], "none");
}

// Only the values are checked here. Ten frames in, da is set to 0, yet twenty frames later p and
// da are both 1, and thirty more bring a to 1. A second close, once everything has settled, ends
// with p and dp at exactly 0.
TEST_F(StatsFigures, CloseDuringTheSpinIsUndoneThenClosesInReverse) {
    // One whole frame per update makes each stage take a fixed number of calls, which the counts
    // of 10, 20, 19 and 30 rely on.
    frameDelta = 1.0f;
    screen.prepare();
    for (int i = 0; i < 10; ++i) screen.update();
    screen.da = 0;  // the close button, too early
    for (int i = 0; i < 20; ++i) screen.update();
    EXPECT_FLOAT_EQ(screen.p, 1.0f);
    EXPECT_FLOAT_EQ(screen.da, 1.0f);
    for (int i = 0; i < 30; ++i) screen.update();
    EXPECT_FLOAT_EQ(screen.a, 1.0f);

    screen.da = 0;
    for (int i = 0; i < 19; ++i) screen.update();
    EXPECT_FLOAT_EQ(screen.dp, 1.0f);  // the panel waits for the figures
    for (int i = 0; i < 30; ++i) screen.update();
    EXPECT_EQ(screen.p, 0.0f);
    EXPECT_EQ(screen.dp, 0.0f);
}

// A player's file with one statistic edited by hand: whatever it holds, the
// figure read stays within what play reaches, and every text the screen draws
// stays inside its row: the values between x 410 and the panel's inner edge,
// the punctuality counters inside their columns.
TEST_F(StatsFigures, HandEditedFiguresAreHeldAndDrawnInsideTheirRows) {
    screen.font = platform::loadBitmapFont(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_22.fnt");
    screen.font2 = platform::loadBitmapFont(std::string(VANTRO_GAME_DIR) + "/gfx/fonts/whitesmall_15.fnt");
    ASSERT_TRUE(screen.font && screen.font2);
    const std::string whole = fileBytes(std::string(VANTRO_FIXTURES) + "/profiles/profile-Ala.txt");
    const struct {
        const char* key;
        double low, high;  // what play reaches
    } keys[] = {{"miles", -1e9, 1e9},       {"timePlayed", 0, 1e9},    {"customers", 0, 1e5},
                {"faresReceived", 0, 1e9},  {"cashFromTips", 0, 1e9},  {"tipsCollected", 0, 1e5},
                {"totalTips", 0, 1e5},      {"tipCatch", 0, 1},        {"played", 0, 1e5},
                {"useOfPowerUp1", 0, 1e5},  {"useOfPowerUp6", 0, 1e5}, {"pickUps0", 0, 1e5},
                {"pickUps2", 0, 1e5},       {"dropOffs0", 0, 1e5},     {"dropOffs2", 0, 1e5}};
    const auto field = [](const TProfile& p, const std::string& key) -> double {
        if (key == "miles") return p.miles;
        if (key == "timePlayed") return p.timePlayed;
        if (key == "customers") return p.customers;
        if (key == "faresReceived") return p.faresReceived;
        if (key == "cashFromTips") return p.cashFromTips;
        if (key == "tipsCollected") return p.tipsCollected;
        if (key == "totalTips") return p.totalTips;
        if (key == "tipCatch") return p.tipCatch;
        if (key == "played") return p.played;
        if (key == "useOfPowerUp1") return p.useOfPowerUp1;
        if (key == "useOfPowerUp6") return p.useOfPowerUp6;
        // Keys that reach here end in a digit used as the array index: "dropOffs2" gives '2' - '0'
        // = 2 and reads p.dropOffs[2].
        const int i = key.back() - '0';
        return key.rfind("pickUps", 0) == 0 ? p.pickUps[i] : p.dropOffs[i];
    };
    // The panel's inner edge: 400 + (340 - 14) = 726.
    const float right = 400 + float(680 / 2 - 14);
    // Counter c is centred on columnX[c] and must fit between columnEdge[c] and columnEdge[c + 1].
    // Column 0 sits at 445, which is 41 from 404 and 55 from 500, so its text may be up to 82
    // wide.
    const float columnX[3] = {445, 555, 662}, columnEdge[4] = {404, 500, 608, right};
    for (const auto& k : keys)
        for (const char* value : {"2000000000", "1e30", "-5", "-2000000000", "nan", "inf", "-inf"}) {
            std::string text = whole;
            // The tab before the name and the equals sign after it match the whole key at the
            // start of its entry, not as part of a longer key.
            const size_t at = text.find(std::string("\t") + k.key + "=");
            ASSERT_NE(at, std::string::npos) << k.key;
            // Only the text up to the line feed is replaced, so the following lines stay intact.
            text.replace(at, text.find('\n', at) - at, std::string("\t") + k.key + "=" + value);
            folder.write("profile-Ola.txt", text);
            testing::internal::CaptureStdout();
            // Loading through the store repoints the global profile at the loaded player, which is
            // why profile is checked and then read. The load's printed output is captured and
            // thrown away.
            store.wgraj("Ola");
            testing::internal::GetCapturedStdout();
            ASSERT_NE(profile, nullptr);
            const double read = field(*profile, k.key);
            const std::string what = std::string(k.key) + "=" + value;
            EXPECT_TRUE(read >= k.low && read <= k.high) << what << " read as " << read;
            // strtod reads "inf" and "1e30" as well as plain numbers, so "1e30" for tipCatch must
            // come back as 1 and "-5" for timePlayed as 0. A NaN has no clamped value, so only the
            // range check above applies to it.
            const double expected = std::strtod(value, nullptr);
            if (!std::isnan(expected)) {
                EXPECT_EQ(read, std::clamp(expected, k.low, k.high)) << what;
            }
            screen.prepare();
            for (size_t row = 0; row < 12; ++row)
                EXPECT_LE(410 + screen.font->textWidth(screen.statsData[row]), right)
                    << what << ": row " << row << " " << screen.statsData[row];
            for (int c = 0; c < 3; ++c)
                for (const std::string* counter : {&screen.pickUps[c], &screen.dropOffs[c]}) {
                    const float half = float(screen.font2->textWidth(*counter)) / 2;
                    EXPECT_TRUE(columnX[c] - half >= columnEdge[c] && columnX[c] + half <= columnEdge[c + 1])
                        << what << ": column " << c << " " << *counter;
                }
        }
    profile = &player;
}

}  // namespace
