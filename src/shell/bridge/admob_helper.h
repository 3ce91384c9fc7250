#pragma once

#include <cstdint>

namespace quill {

inline constexpr const char* AppActivityClassName = "com/quillmora/GameActivity";

/// The share of the screen's height that the banner ad leaves to the game. Exactly 1 until the activity has said.
inline float scale_view = 1;

/// The game's only way to the Java activity. Each operation calls one static method there, if it exists.
class AdmobHelper {
public:
    AdmobHelper() = delete;

    static inline bool isAdShowing = true;

    // The application
    static void getScale_View();
    static void exitDialog();
    static void isDataConnection();
    static void hint_enable();
    static void hint_rewarded();
    static void game_desc();

    // Ads
    static void hideAd();
    static void showAd();
    static void showAdFullScreen();
    static void Prealod_fullad();
    static void SHOW_CHARTBOOST_FULLSCREEN();
    static void SHOW_SHARTBOOST_MOREAPP();
    static void SHOW_SHARTBOOST_VIDEO_ADD();
    static void SHOW_SHARTBOOST_REWARDED_VIDEO();
    static void SHOW_ADCOLONY_REWARDED_VIDEO();
    static void APPNEXT_VIDEO_AD();
    static void AppLovin_FullAd();
    static void showVideo();

    // Links and sharing
    static void game1_link();
    static void game2_link();
    static void game3_link();
    static void game4_link();
    static void moreGames();
    static void rateUs();
    static void shareApp();
    static void shareTwitter();
    static void ShareFb();

    // Game services. Of the arguments, only the score reaches the activity.
    /// The activity's method gives no answer, so this is always false.
    static bool isSignedIn();
    static void signIn();
    static void signOut();
    static void submitScore(std::int64_t score);
    static void unlockAchievement(const char* id);
    static void incrementAchievement(const char* id, int steps);
    static void showAchievements();
    static void LeaderBoard();
    static void viewBoard();
    static void showLeaderboards();
    static void showLeaderboard(const char* id);
    static void playphone_showLederBoard();
    static void playphone_submitscore();
};

}  // namespace quill
