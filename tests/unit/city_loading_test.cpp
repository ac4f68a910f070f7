// Loading maps: the street groups read in their order, connections and turn
// points, refused and skipped faults, and the first town as the game loads it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "frame/form.h"
#include "frame/widget.h"
#include "gameplay/level_sequencer.h"
#include "gameplay/miasto.h"
#include "gameplay/taxi.h"
#include "gameplay/taxi_manager.h"
#include "file_bytes.h"
#include "frame/tsc_types.h"
#include "road_fixture.h"
#include "temp_folder.h"

namespace {

// Builds the document from text and gives it a url so that every DataError it raises names that
// path, as the expected messages in LanesWithoutCurvesOrLengthAreRefused show ("in
// data/maps/two-streets.tsc").
TSCDoc parse(const std::string& text) {
    TSCDoc doc = CreateTSCFile();
    doc->LoadFromText(text);
    doc->url = "data/maps/two-streets.tsc";
    return doc;
}

// Street 1 runs (0,0)-(200,0) in two curves per lane; street 2 goes down from its end.
const char* kTwoStreets = R"(city {
  map = "gfx/maps/x.png"
  streets {
    q = 2
    s1 {
      cq = 2
      c1 = 0, 0, 33, 0, 100, 0, 66, 0
      l1 = 0, 8, 33, 8, 100, 8, 66, 8
      r1 = 0, -8, 33, -8, 100, -8, 66, -8
      c2 = 100, 0, 133, 0, 200, 0, 166, 0
      l2 = 100, 8, 133, 8, 200, 8, 166, 8
      r2 = 100, -8, 133, -8, 200, -8, 166, -8
      c2q = 1, 3
      connects2start = 2
      connects2end = 2, 9, 2
      turnFromWhite = 0
      turnFromRed = 2, "2 0.97 0.02", "9 0.5 0.5"
    }
    s2 {
      cq = 1
      c1 = 200, 0, 200, 33, 200, 100, 200, 66
      l1 = 192, 0, 192, 33, 192, 100, 192, 66
      r1 = 208, 0, 208, 33, 208, 100, 208, 66
      c2q = 1, 0
      connects2start = 1
      turnFromWhite = 1, "1 0.1 0.9 extra"
      turnFromRed = 1, "1 0.5"
    }
  }
}
)";

}  // namespace

using CityLoading = RoadFixture;

TEST_F(CityLoading, StreetGroupsAreReadInTheirOrder) {
    // Faults the loader only skips are reported as lines on standard output, not thrown, so output
    // is captured here and searched below.
    testing::internal::CaptureStdout();
    loader.loadStreets(parse(kTwoStreets));
    std::string lines = testing::internal::GetCapturedStdout();
    // s1's connects2end lists street 9, which does not exist; the loader drops that entry with a
    // line and keeps loading.
    EXPECT_NE(lines.find("Street 1 connects to street 9, which the map lacks; ignored"), std::string::npos);
    // s2's turnFromRed entry "1 0.5" has two numbers, not three, so it is dropped and s2 ends with
    // no red turns; s2's white entry "1 0.1 0.9 extra" is kept despite its fourth word.
    EXPECT_NE(lines.find("Street 2: turn point 1 of turnFromRed needs three numbers; ignored"), std::string::npos);
    EXPECT_EQ(loader.map, "gfx/maps/x.png");
    ASSERT_EQ(loader.streets.size(), 2u);
    TStreet& one = *loader.streets[0];
    ASSERT_EQ(one.parts.size(), 2u);
    // A curve line lists start point, first control, end point, second control: c2 = 100,0, 133,0,
    // 200,0, 166,0 gives x1 100, vx1 133 and vx2 166, even though 166 comes last.
    EXPECT_EQ(one.parts[1].x1, 100);
    EXPECT_EQ(one.parts[1].vx1, 133);
    EXPECT_EQ(one.parts[1].vx2, 166);
    EXPECT_EQ(one.leftLane[0].y1, 8);
    EXPECT_EQ(one.rightLane[1].y2, -8);
    // Each lane's two curves run straight along x, 0 to 100 and 100 to 200, so their lengths sum
    // to 200.
    EXPECT_NEAR(one.length, 200, 0.1);
    EXPECT_EQ(one.connectsTo, (std::vector<std::string>{"2", "2", "2"}));
    EXPECT_EQ(one.connectsToEnd, (std::vector<std::string>{"2", "2"}));
    ASSERT_EQ(one.turnsFromRed.size(), 2u);
    EXPECT_EQ(one.turnsFromRed[0].toRoad, 2);
    // A turn point reads as road, leaving position, entering position: "2 0.97 0.02" gives toRoad
    // 2, endPos 0.97 and startPos 0.02, just as s2's "1 0.1 0.9" gives startPos 0.9 below.
    EXPECT_FLOAT_EQ(one.turnsFromRed[0].endPos, 0.97f);  // leaving position first
    EXPECT_FLOAT_EQ(one.turnsFromRed[0].startPos, 0.02f);
    EXPECT_TRUE(loader.streets[1]->turnsFromRed.empty());
    EXPECT_FLOAT_EQ(loader.streets[1]->turnsFromWhite[0].startPos, 0.9f);
    // One section is made for each street, so two streets give a highest id of 2.
    EXPECT_EQ(sections.maxID, 2);
    // The section for street "1" holds the address of the street's own connectsTo vector, so the
    // two share one list.
    EXPECT_EQ(sections.znajdzOdcinek("1")->listaLacznikow, &one.connectsTo);
}

TEST_F(CityLoading, LanesWithoutCurvesOrLengthAreRefused) {
    struct Case {
        std::string from, to, message;
    } cases[] = {
        {"cq = 1", "cq = 0", "ERROR: street 2 of the map has a left lane without curves in data/maps/two-streets.tsc"},
        {"r1 = 208, 0, 208, 33, 208, 100, 208, 66", "r1 = 208, 0, 208, 0, 208, 0, 208, 0",
         "ERROR: street 2 of the map has a right lane of no length in data/maps/two-streets.tsc"},
    };
    // Each case alters one line of the valid map and expects loadStreets to throw a DataError with
    // exactly that message.
    for (const Case& c : cases) {
        std::string text = kTwoStreets;
        // replace edits only the first match; "cq = 1" first appears in s2, because s1 has "cq =
        // 2" and "c2q" has a digit between c and q.
        text.replace(text.find(c.from), c.from.size(), c.to);
        // If nothing is thrown, error stays empty and the comparison below fails.
        std::string error;
        testing::internal::CaptureStdout();
        try {
            loader.loadStreets(parse(text));
        } catch (const DataError& e) {
            error = e.what();
        }
        // The captured output is only released so the next capture can begin; its text is not
        // checked.
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(error, c.message);
    }
}

// Only a name that starts with "skitown", in any letter case, gets a non-zero type; "my-skitown"
// holds the word later and gets 0, and "SkiTown-wood" gets 2, apart from the other two.
TEST(MapType, NamesBeginningWithSkitownInAnyCase) {
    EXPECT_EQ(mapTypeOf("town1.tsc"), 0);
    EXPECT_EQ(mapTypeOf("SkiTown-wood.tsc"), 2);
    EXPECT_EQ(mapTypeOf("skitownW.tsc"), 1);
    EXPECT_EQ(mapTypeOf("skitown2.tsc"), 1);
    EXPECT_EQ(mapTypeOf("my-skitown.tsc"), 0);
}

// The first town from the program folder, loaded as a level load does.
class FirstTown : public RoadFixture {
protected:
    // The map and its pictures are read through paths relative to the game folder, so the working
    // directory moves there. The globals are set, and object kinds loaded, before wgrajMape,
    // because the town's buildings are looked up among those kinds.
    void SetUp() override {
        RoadFixture::SetUp();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(VANTRO_GAME_DIR);
        managerObiektow = &kinds;
        miasto = &city;
        kinds.wgrajDefinicjeObiektow();
        city.wgrajMape("town1.tsc");
    }
    // Restores the directory and clears the globals, which point at members destroyed with this
    // fixture, before the base fixture tears down.
    void TearDown() override {
        std::filesystem::current_path(previous);
        managerObiektow = nullptr;
        miasto = nullptr;
        RoadFixture::TearDown();
    }
    std::filesystem::path previous;
    TManagerObiektow kinds;
    TMiasto city;
};

TEST_F(FirstTown, LoadsEveryStreetBuildingAndPlacement) {
    // town1 has 17 streets, so the section ids reach 17.
    EXPECT_EQ(sections.maxID, 17);
    EXPECT_EQ(loader.map, "gfx/maps/town1.png");
    ASSERT_NE(map.bgImg, nullptr);
    EXPECT_EQ(platform::imageWidth(map.bgImg), 800);
    ASSERT_EQ(map.listaObiektow.size(), 13u);
    int headquarters = 0;
    for (const auto& o : map.listaObiektow) {
        SCOPED_TRACE(o->map_id);
        ASSERT_NE(o->_street, nullptr);
        ASSERT_NE(o->tdo->img, nullptr);
        // A building's span from xp to xk equals the width of its kind's picture.
        EXPECT_EQ(o->xk - o->xp, platform::imageWidth(o->tdo->img));
        headquarters += o->tdo->real_id == "THQ";
    }
    EXPECT_EQ(headquarters, 1);
    EXPECT_EQ(map.pozycjeDekorow.size(), 9u);
    EXPECT_EQ(map.pozycjeGround.size(), 2u);
    EXPECT_EQ(city.dekory.size(), 6u);
    for (const auto& k : kinds.listaObiektow) EXPECT_NE(k->vtrIcon, nullptr) << k->real_id;
    EXPECT_NE(kinds.znajdzObiekt("s3airport"), nullptr);
    // Lookup is case-sensitive: "thq" is not found, although a building of kind "THQ" exists.
    EXPECT_EQ(kinds.znajdzObiekt("thq"), nullptr);
}

TEST_F(FirstTown, EveryTwoBuildingsAreJoined) {
    // Every ordered pair, each building with itself included, must have a route shorter than
    // kNoRouteLength.
    for (const auto& from : map.listaObiektow)
        for (const auto& to : map.listaObiektow) {
            const Route& r = findRoute(*from, *to);
            EXPECT_LT(r.length, kNoRouteLength) << from->map_id << " to " << to->map_id;
            const std::string text = routeText(r.sections);
            // The route text must end in the destination's section with a space on each side: for
            // " 3 5 " and section "5", rfind gives 2, which is 5 - 1 - 2.
            EXPECT_EQ(text.rfind(" " + to->odcinek + " "), text.size() - to->odcinek.size() - 2);
        }
}

TEST_F(FirstTown, PlacementsNamingMissingPicturesAreSkipped) {
    testing::internal::CaptureStdout();
    // The stage has 6 decor pictures and 3 ground pictures; d2's picture 6 is accepted, while 7,
    // and 0 for ground, fall outside.
    map.wgrajUlozenieDekorow(parse("bg {\n qd = 2\n qg = 1\n d1 = 5, 6, 7\n d2 = 1, 2, 6\n g1 = 0, 0, 0\n}\n"));
    std::string lines = testing::internal::GetCapturedStdout();
    EXPECT_NE(lines.find("The decor placement d1 names picture 7; the stage has 6; skipped"), std::string::npos);
    EXPECT_NE(lines.find("The ground placement g1 names picture 0; the stage has 3; skipped"), std::string::npos);
    // The 9 placements SetUp loaded are gone, so this call replaces the list rather than adding to
    // it.
    ASSERT_EQ(map.pozycjeDekorow.size(), 1u);
    EXPECT_EQ(map.pozycjeDekorow[0].id, 6);
    EXPECT_TRUE(map.pozycjeGround.empty());
}

TEST_F(FirstTown, BuildingsWithUnknownKindsOrStreetsAreSkipped) {
    // Clears the town's buildings so that only the three below are counted.
    map.clear();
    testing::internal::CaptureStdout();
    city.wgrajObiekty(parse(R"(city { buildings {
  quantity = 3
  no_1 { real_id = "bakery" id_on_map = "b1" ax = 10 ay = 10 roadPos = 1, 0.5 }
  no_2 { real_id = "THQ" id_on_map = "b2" ax = 10 ay = 10 roadPos = 40, 0.5 }
  no_3 { real_id = "s1shop" id_on_map = "b3" ax = 10 ay = 10 roadPos = 2, 0.5 }
} }
)"));
    std::string lines = testing::internal::GetCapturedStdout();
    EXPECT_NE(lines.find("Building b1 is of the unknown kind \"bakery\"; skipped"), std::string::npos);
    EXPECT_NE(lines.find("Building b2 stands on street 40, which the map lacks; skipped"), std::string::npos);
    ASSERT_EQ(map.listaObiektow.size(), 1u);
    EXPECT_EQ(map.znajdzObiekt("b3")->street, "2");
    // An unknown id here gives the first building rather than nullptr, while znajdzObiektNaMapie
    // gives nullptr for the skipped b1.
    EXPECT_EQ(map.znajdzObiekt("nothing"), map.listaObiektow[0].get());
    EXPECT_EQ(map.znajdzObiektNaMapie("b1"), nullptr);
}

TEST_F(FirstTown, StartUpGraphicsFrameFromInsideAndTheMenuHasItsButtons) {
    city.wgrajGfx();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        for (const platform::Image& mark : {city.selectorBlue[i], city.selectorRed[i]}) {
            ASSERT_NE(mark, nullptr);
            // Each corner mark's handle sits on its corner: odd i puts x at the width, i of 2 or
            // more puts y at the height, so i = 3 puts it at (width, height).
            EXPECT_EQ(platform::imageHandleX(mark), i % 2 ? float(platform::imageWidth(mark)) : 0.0f);
            EXPECT_EQ(platform::imageHandleY(mark), i / 2 ? float(platform::imageHeight(mark)) : 0.0f);
        }
    }
    ASSERT_NE(city.form, nullptr);
    const char* captions[] = {"Resume", "Help", "Tips", "Leave level", "Options", "Restart"};
    // Menu buttons are named "1" to "6", in the same order as captions.
    for (int id = 1; id <= 6; ++id) {
        auto button = city.form->Button(std::to_string(id));
        EXPECT_EQ(button->text, captions[id - 1]);
        EXPECT_GT(button->width, 0) << id;
    }
    EXPECT_NE(city.form->getLabelObject("500"), nullptr);
}

// A town whose stage is below 1 names no stage file, and one whose own
// picture cannot be read would play on black: the town's own file and key
// are named, never a stage file or a picture alone.
TEST_F(FirstTown, TownsStageAndPictureAreCheckedNamingTheTownFile) {
    // error is the DataError text after "ERROR: "; said is the start of the standard output line
    // the load prints, or empty when it prints nothing.
    const struct {
        const char *from, *to, *error, *said;
    } cases[] = {{"stage = 1", "stage = -1", "The key city::stage holds -1, not within 1 to 1000", ""},
                 {"gfx/maps/town1.png", "gfx/maps/none.png",
                  "The key city::map holds gfx/maps/none.png, a picture that cannot be read",
                  "Cannot load image gfx/maps/none.png, named in data/maps/"}};
    TempFolder folder;
    for (const auto& c : cases) {
        std::string text = fileBytes("data/maps/town1.tsc");
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        // The damaged town is written to a temporary folder and then named by its path relative to
        // data/maps, because wgrajMape takes its names from that folder.
        const std::string path = folder.write("town.tsc", text);
        const std::string fromMaps = std::filesystem::relative(path, std::filesystem::absolute("data/maps")).string();
        testing::internal::CaptureStdout();
        try {
            city.wgrajMape(fromMaps);
            // ADD_FAILURE, unlike FAIL, does not return, so the loop still releases the captured
            // output and goes on to the next case.
            ADD_FAILURE() << "the town was loaded with " << c.to;
        } catch (const DataError& e) {
            EXPECT_EQ(std::string(e.what()), "ERROR: " + std::string(c.error) + ", in data/maps/" + fromMaps);
        }
        const std::string said = testing::internal::GetCapturedStdout();
        // The picture case expects one line naming the town file, and the stage case expects no
        // output at all.
        EXPECT_EQ(said, *c.said ? c.said + fromMaps + "\n" : "");
    }
}

// The level file is read before the town, so a cab's street is checked once
// the day's town is there: a street it lacks would leave the day without
// the player's cab.
TEST_F(FirstTown, DayWhoseCabStandsOnAStreetTheTownLacksIsRefused) {
    const std::string file = "data/actions/level-info-stage-1.tsc";
    std::string text = fileBytes(file);
    // The search for roadPos starts after "level2", so it finds that level's cab, and the line's
    // text up to its line break is replaced.
    const size_t cab = text.find("roadPos", text.find("level2"));
    text.replace(cab, text.find('\n', cab) - cab, "roadPos = 500, 0.5");
    TSCDoc doc = CreateTSCFile();
    doc->LoadFromText(text);
    doc->url = file;
    TTaxiManager cabs;
    try {
        // The DataError names the full key path of the cab's roadPos, together with the level
        // file.
        cabs.wczytajTaxi(doc, "stage::level2");
        FAIL() << "the cab was placed";
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()), "ERROR: The key stage::level2::cabs::c1::roadPos holds 500, a street the day's "
                                         "town does not have, in " + file);
    }
    // The unchanged level file must still place the selected cab on a section, which shows that
    // only the bad street was refused.
    cabs.wczytajTaxi(TLevelSequencer::readLevelFile(1), "stage::level2");
    ASSERT_NE(cabs.wybranaTaxowa, nullptr);
    EXPECT_NE(cabs.wybranaTaxowa->aktualnyOdcinek, nullptr);
    cabs.wyczyscTaxowki();
}
