package com.quillmora;

/** The smallest host: it loads the library, and notes each call that the game makes. */
public class GameActivity {
    static {
        System.loadLibrary("quillmora");
    }

    private native void callCppMethod();
    private static native int runGame(String assets, String save);

    private static String calls = "";
    private static boolean throwing;
    private static boolean playing;

    /** Plays until the loading screen asks for the banner. */
    public static void main(String[] arguments) {
        new GameActivity().callCppMethod();
        playing = true;
        System.exit(runGame(arguments[0], arguments[1]));
    }

    static String takeCalls() {
        String taken = calls;
        calls = "";
        return taken;
    }

    static void throwFromNextCall() {
        throwing = true;
    }

    private static void note(String rest) {
        if (throwing) {
            throwing = false;
            throw new IllegalStateException("as asked");
        }
        calls += new Throwable().getStackTrace()[1].getMethodName() + rest;
    }

    public static float getScaleLevel() {
        if (playing) {
            System.err.println("the game asked for the banner");
            Runtime.getRuntime().halt(0);
        }
        note("()F");
        return 0.875f;
    }

    public static void Submit_Score(long score) { note("(" + score + ")V"); }

    public static void game1_link() { note("()V"); }
    public static void game2_link() { note("()V"); }
    public static void game3_link() { note("()V"); }
    public static void game4_link() { note("()V"); }
    public static void isDataConnection() { note("()V"); }
    public static void hideAd() { note("()V"); }
    public static void showAd() { note("()V"); }
    public static void showFullAd() { note("()V"); }
    public static void setHintEnable() { note("()V"); }
    public static void callRewardedVideo() { note("()V"); }
    public static void Prealod_fullad() { note("()V"); }
    public static void shareApp() { note("()V"); }
    public static void rateUs() { note("()V"); }
    public static void moreGames() { note("()V"); }
    public static void game_desc() { note("()V"); }
    public static void playphone_showLederBoard() { note("()V"); }
    public static void playphone_submitscore() { note("()V"); }
    public static void extiDialog() { note("()V"); }
    public static void showChartboost_FULLAD() { note("()V"); }
    public static void showChartboost_MOREAPP() { note("()V"); }
    public static void showChartboost_VIDEOADD() { note("()V"); }
    public static void Adcolony_V4V_Video() { note("()V"); }
    public static void APPNEXT_VIDEO_AD() { note("()V"); }
    public static void AppLovin_FullAd() { note("()V"); }
    public static void viewBoard() { note("()V"); }
    public static void displayVideoAds() { note("()V"); }
    public static void showLeaderBoard() { note("()V"); }
    public static void shareTwitter() { note("()V"); }
    public static void shareFb() { note("()V"); }
    public static void isSignedIn() { note("()V"); }
    public static void gameServicesSignIn() { note("()V"); }
    public static void gameServicesSignOut() { note("()V"); }
    public static void unlockAchievement() { note("()V"); }
    public static void incrementAchievement() { note("()V"); }
    public static void showAchievements() { note("()V"); }
    public static void showLeaderboard() { note("()V"); }
}
