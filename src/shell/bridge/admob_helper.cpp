/*
 * Forwards the game's requests to static methods of the Java activity, looked up by name. Most go
 * through call(), which reports only whether the method was found. The two that carry a number,
 * getScale_View and submitScore, use the activity's float and long calls directly. The shared
 * values scale_view and isAdShowing change here only after the activity has been reached, so a
 * missing method leaves them as they were.
 */
#include "shell/bridge/admob_helper.h"

#include "engine/engine.h"

namespace quill {
namespace {

/// The log line is written whether or not the activity has the method.
bool call(const char* method, const char* log_line = nullptr) {
    const bool found = activity().call({AppActivityClassName, method});
    // The text is passed as an argument and not as the format, so a percent sign in it is printed
    // as it stands. Null means that nothing is logged.
    if (log_line) debug_log("%s", log_line);
    return found;
}

}  // namespace

void AdmobHelper::getScale_View() {
    // Without an answer scale_view keeps its last value. An answer of 0.9 would mean that the
    // banner takes a tenth of the height.
    if (const auto share = activity().call_for_float({AppActivityClassName, "getScaleLevel"})) {
        scale_view = *share;
        debug_log("Get Scale Height %f", scale_view);
    }
}

void AdmobHelper::hideAd() {
    // The flag follows the call and not the wish: if the activity has no such method, the ad still
    // counts as showing.
    if (call("hideAd")) isAdShowing = false;
}

void AdmobHelper::showAd() {
    if (call("showAd")) isAdShowing = true;
}

bool AdmobHelper::isSignedIn() {
    // The result of call() must not be returned as the sign-in state, since true would mean only
    // that the method exists.
    call("isSignedIn", "isSignedIn");
    return false;
}

void AdmobHelper::submitScore(std::int64_t score) {
    // A Java long has 64 bits, as std::int64_t does, so no score is cut short on the way.
    activity().call_with_long({AppActivityClassName, "Submit_Score"}, score);
    debug_log("Submit_Score leaderboard");
}

// The Java names are the activity's own, misspellings and all.
// clang-format off
void AdmobHelper::exitDialog()                     { call("extiDialog"); }
// Gives the caller no answer about the connection; it only sets the activity's method going.
void AdmobHelper::isDataConnection()               { call("isDataConnection"); }
void AdmobHelper::hint_enable()                    { call("setHintEnable", "Android setHintEnable"); }
void AdmobHelper::hint_rewarded()                  { call("callRewardedVideo", "Android callRewardedVideo"); }
void AdmobHelper::game_desc()                      { call("game_desc"); }

void AdmobHelper::showAdFullScreen()               { call("showFullAd", "Android full screen called"); }
void AdmobHelper::Prealod_fullad()                 { call("Prealod_fullad"); }
void AdmobHelper::SHOW_CHARTBOOST_FULLSCREEN()     { call("showChartboost_FULLAD", "CHARTBOOST FULLAD CALLED"); }
void AdmobHelper::SHOW_SHARTBOOST_MOREAPP()        { call("showChartboost_MOREAPP", "CHARTBOOST MOREAPP CALLED"); }
void AdmobHelper::SHOW_SHARTBOOST_VIDEO_ADD()      { call("showChartboost_VIDEOADD", "CHARTBOOST VIDEO_ADD CALLED"); }
// Reaches the same activity method as SHOW_SHARTBOOST_VIDEO_ADD. Only the log line tells the two
// apart.
void AdmobHelper::SHOW_SHARTBOOST_REWARDED_VIDEO() { call("showChartboost_VIDEOADD", "CHARTBOOST REWARDED_VIDEO CALLED"); }
void AdmobHelper::SHOW_ADCOLONY_REWARDED_VIDEO()   { call("Adcolony_V4V_Video", "ADCOLONY REWARDED_VIDEO CALLED"); }
void AdmobHelper::APPNEXT_VIDEO_AD()               { call("APPNEXT_VIDEO_AD", "APPNEXT_VIDEO_AD CALLED"); }
void AdmobHelper::AppLovin_FullAd()                { call("AppLovin_FullAd", "AppLovin_FullAd CALLED"); }
void AdmobHelper::showVideo()                      { call("displayVideoAds", "showVideo"); }

void AdmobHelper::game1_link()                     { call("game1_link"); }
void AdmobHelper::game2_link()                     { call("game2_link"); }
void AdmobHelper::game3_link()                     { call("game3_link"); }
void AdmobHelper::game4_link()                     { call("game4_link"); }
void AdmobHelper::moreGames()                      { call("moreGames"); }
void AdmobHelper::rateUs()                         { call("rateUs"); }
void AdmobHelper::shareApp()                       { call("shareApp"); }
void AdmobHelper::shareTwitter()                   { call("shareTwitter", "shareTwitter"); }
void AdmobHelper::ShareFb()                        { call("shareFb", "ShareFb"); }

void AdmobHelper::signIn()                         { call("gameServicesSignIn", "signIn leaderboard"); }
void AdmobHelper::signOut()                        { call("gameServicesSignOut", "gameServicesSignOut leaderboard"); }
void AdmobHelper::showAchievements()               { call("showAchievements", "showAchievements leaderboard"); }
// The C++ and Java names cross here: LeaderBoard() calls viewBoard, while viewBoard() and
// showLeaderboards() both call showLeaderBoard.
void AdmobHelper::LeaderBoard()                    { call("viewBoard", "LeaderBoard CALLED"); }
void AdmobHelper::viewBoard()                      { call("showLeaderBoard", "showLeaderBoard"); }
void AdmobHelper::showLeaderboards()               { call("showLeaderBoard", "showLeaderBoard leaderboard"); }
void AdmobHelper::playphone_showLederBoard()       { call("playphone_showLederBoard"); }
void AdmobHelper::playphone_submitscore()          { call("playphone_submitscore"); }

// Java names are case-sensitive, so showLeaderboard is a different method from the showLeaderBoard
// called above.
void AdmobHelper::showLeaderboard(const char* /*id*/)   { call("showLeaderboard", "showLeaderboard leaderboard"); }
void AdmobHelper::unlockAchievement(const char* /*id*/) { call("unlockAchievement", "unlockAchievement leaderboard"); }
void AdmobHelper::incrementAchievement(const char* /*id*/, int /*steps*/) {
    call("incrementAchievement", "incrementAchievement leaderboard");
}
// clang-format on

}  // namespace quill
