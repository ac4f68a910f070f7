// A failed save is told once, names its folder, and leaves a failing exit status.
#include <gtest/gtest.h>

#include <string>

#include "frame/save_failures.h"
#include "platform/diagnostics.h"
#include "held_global.h"
#include "profile_fixture.h"

namespace {

TEST(SaveFailures, TheNoticeShowsOnceForTheFirstFailureOnly) {
    SaveFailures failures;
    // No failure yet, so no notice.
    EXPECT_FALSE(failures.noticeShownAt(100));
    failures.note("/data/Vantro/profiles/profiles.txt");
    failures.note("/data/Vantro/options.tsc");
    // The folder is the directory of the first failed path; the second note does not change it.
    EXPECT_EQ(failures.folder(), "/data/Vantro/profiles");
    const struct {
        uint32_t now;
        bool shown;
    } frames[] = {{5000, true}, {5000 + SaveFailures::noticeMs - 1, true}, {5000 + SaveFailures::noticeMs, false},
                  {5000, false}};
    // The notice shows from the first frame that asks, 5000, until noticeMs later; asking at 5000
    // again after that is still false, as it is shown once.
    for (const auto& f : frames) EXPECT_EQ(failures.noticeShownAt(f.now), f.shown) << f.now;
    failures.note("/elsewhere/profile-Ola.txt");
    EXPECT_FALSE(failures.noticeShownAt(20000)) << "a later failure raises no second notice";
}

TEST(SaveFailures, AnUnreadFileIsToldOnceNamingWhereTheFirstWasKept) {
    UnreadFiles unread;
    EXPECT_FALSE(unread.noticeShownAt(100));
    // keptAs keeps the first noted path and ignores the second.
    unread.note("/data/profile-Cut.txt.damaged");
    unread.note("/data/profiles.txt.damaged");
    EXPECT_EQ(unread.keptAs(), "/data/profile-Cut.txt.damaged");
    EXPECT_TRUE(unread.noticeShownAt(200));
    EXPECT_FALSE(unread.noticeShownAt(200 + NoticeTime::noticeMs));
}

TEST(SaveFailures, TheExitStatusSaysProgressWasNotSaved) {
    std::string printed;
    platform::setDiagnosticSink([&](platform::DiagnosticStream stream, const std::string& text) {
        if (stream == platform::DiagnosticStream::err) printed += text;
    });
    HeldGlobal heldFailures(saveFailures, SaveFailures{});
    EXPECT_EQ(exitStatusAfterSaves(), 0);
    EXPECT_EQ(printed, "");
    saveFailures.note("/data/Vantro/options.tsc");
    EXPECT_EQ(exitStatusAfterSaves(), 1);
    // The message names the folder of the failed options file.
    EXPECT_EQ(printed, "Progress was not saved: the folder /data/Vantro could not be written\n");
    platform::setDiagnosticSink(nullptr);
}

// A profiles folder that is a plain file: the first save that fails is noted.
TEST_F(ProfileStoreTest, AFailedProfileSaveIsNoted) {
    HeldGlobal heldFailures(saveFailures, SaveFailures{});
    // A plain file named profiles stands where the profiles folder should be, so saving a new
    // profile into it fails.
    store.profilesUrl = folder.write("profiles", "not a folder");
    testing::internal::CaptureStdout();
    store.stworzNowy("Ola");
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(saveFailures.any());
    // The noted folder is the profiles path itself.
    EXPECT_EQ(saveFailures.folder(), store.profilesUrl);
}

}  // namespace
