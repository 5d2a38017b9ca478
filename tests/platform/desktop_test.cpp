/*
 * Runs the built program through a shell to check how it exits when no game starts, then calls the
 * desktop host directly and compares its answers with the recording host's. The first test sees
 * only exit status and printed lines; the second drives the notice's clock by hand, so it needs no
 * real waiting.
 */
#include <gmock/gmock.h>

#include <array>

#include "platform/desktop/desktop_host.h"
#include "tests/platform/shell.h"
#include "tests/support/temporary_folder.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(DesktopProgram, EndsWithOneClearLineWhenItCannotOrNeedNotStart) {
    const TemporaryFolder elsewhere;
    // The last case copies the program here, where it has no assets folder beside it.
    const std::string lonely = elsewhere.path() / "sudsworth";
    struct Case {
        std::string command;
        int status;
        const char* says;
    };
    const auto cases = std::to_array<Case>({
        {"./sudsworth --version", 0, "Sudsworth 1."},
        {"./sudsworth --bogus", 1, "--bogus"},
        {"./sudsworth --data", 1, "--data"},
        {"./sudsworth --window 800", 1, "--window: 800 is not WxH"},
        {"./sudsworth --window 0x600", 1, "--window"},
        {"./sudsworth --window 800x600x", 1, "--window"},
        {"./sudsworth --window 99999999999x600", 1, "--window"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ./sudsworth", 1, "cannot open a display"},
        {"cp sudsworth " + lonely + " && " + lonely, 1, "no assets folder"},
    });
    for (const auto& [command, status, says] : cases) {
        SCOPED_TRACE(command);
        // The redirection folds error output into the lines read. In the case joined by && it
        // binds to the last command, the copied program.
        const Outcome outcome = runInBuildFolder(command + " 2>&1");
        EXPECT_EQ(outcome.status, status);
        // ElementsAre with one matcher demands exactly one line, so an extra line of output fails
        // too.
        EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(says)));
    }
}

TEST(DesktopHost, AnswersAsTheRecordingHostClaimsAndGivesNoticeOnlyOfWhatWasAskedFor) {
    platform::Notice notice;
    platform::DesktopHost desktop(notice);
    Recording recording;
    RecordingHost recorder(recording);
    for (const char* name : {"isLoadinterstitialAd", "isIconLoaded", "bannerHeight", "isOpenFromList",
                             "interstitialAd", "AppOpenMethod", "Review_Popup"}) {
        EXPECT_EQ(desktop.call({"", name, ""}, {}), recorder.call({"", name, ""}, {})) << name;
        EXPECT_FALSE(notice.isShowing()) << name;
    }
    for (const char* name : {"moreApps", "showVideoSponsorAdsMethod", "shareLink"}) {
        desktop.call({"", name, ""}, {});
        // Still up after 1 s and gone by 6 s, so each name starts with no notice left from the one
        // before.
        notice.advance(1s);
        EXPECT_TRUE(notice.isShowing()) << name;
        notice.advance(5s);
        EXPECT_FALSE(notice.isShowing()) << name;
    }
}

}  // namespace
}  // namespace sudsworth::test
