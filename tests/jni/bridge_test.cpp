/*
 * Runs a real Java virtual machine inside the test process and checks what crosses between C++ and
 * Java. Calls go out through AdmobHelper or straight through JniActivity to a Java class that
 * notes each one by name and signature; arrived() fetches these notes as text, while what the C++
 * side logs gathers in log. The tests cover a table of operations, failed lookups, an exception
 * thrown in Java and the conversion of Java text to UTF-8.
 */
#include <gmock/gmock.h>

#include "platform/jni/java_text.h"
#include "platform/jni/jni_activity.h"
#include "replay/headless.h"
#include "shell/bridge/admob_helper.h"

namespace quill {
namespace {

using testing::HasSubstr;

/// A process can have only one.
JNIEnv& virtual_machine() {
    // Built on first use and kept to the end of the process; if building throws, the static stays
    // unset and the next caller tries again. The environment belongs to the thread that made it,
    // so tests must use it from that one.
    static JNIEnv* const java = [] {
        std::string settings[] = {"-Xcheck:jni", "-Djava.class.path=" ACTIVITY_JAR,
                                  "-Djava.library.path=" LIBRARY_FOLDER};
        std::vector<JavaVMOption> options;
        // The options point into the strings of settings, which therefore have to live until the
        // machine is created.
        for (std::string& setting : settings) options.push_back({setting.data(), nullptr});
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        JavaVM* machine = nullptr;
        void* environment = nullptr;
        if (JNI_CreateJavaVM(&machine, &environment, &arguments) != JNI_OK) throw std::runtime_error("no JVM");
        return static_cast<JNIEnv*>(environment);
    }();
    return *java;
}

// The engine comes last because it is handed the other members, and log precedes machine, whose
// callback appends to it.
class Bridge : public testing::Test {
protected:
    /// The calls that have reached the Java class since this was last asked.
    std::string arrived() {
        jclass host = java.FindClass(AppActivityClassName);
        jmethodID take = java.GetStaticMethodID(host, "takeCalls", "()Ljava/lang/String;");
        auto* calls = static_cast<jstring>(java.CallStaticObjectMethod(host, take));
        EXPECT_FALSE(java.ExceptionCheck());
        std::string text(static_cast<std::size_t>(java.GetStringUTFLength(calls)), ' ');
        java.GetStringUTFRegion(calls, 0, java.GetStringLength(calls), text.data());
        // No Java method called this code, so no return to Java frees its local references; they
        // are released by hand.
        java.DeleteLocalRef(calls);
        java.DeleteLocalRef(host);
        return text;
    }

    JNIEnv& java = virtual_machine();
    std::string log;
    Headless machine{AssetFolder::default_path(), 1, Language::English,
                     [this](const Event& line) { log += line.detail; }};
    SdlAssets assets{machine.asset_folder()};
    JniActivity host_activity{java};
    Engine engine{{machine, assets, machine, host_activity, machine, machine, nullptr, 0, /*debug_log=*/true}};
};

// The function pointer takes no captures, so calls with arguments or an answer are wrapped in
// plain lambdas. An empty logs means that nothing may be logged.
struct Operation {
    void (*run)();
    std::string_view arrives_as;
    std::string_view logs = {};
};

// The Java names are compared to the letter and may differ from the C++ ones: LeaderBoard arrives
// as viewBoard, and viewBoard as showLeaderBoard. Two operations share showChartboost_VIDEOADD and
// are told apart by their log alone. The score needs more than 32 bits; cut to 32 it would arrive
// as 705032704.
const Operation kOperations[] = {
    {AdmobHelper::game1_link, "game1_link()V"},
    {AdmobHelper::game2_link, "game2_link()V"},
    {AdmobHelper::game3_link, "game3_link()V"},
    {AdmobHelper::game4_link, "game4_link()V"},
    {AdmobHelper::isDataConnection, "isDataConnection()V"},
    {AdmobHelper::hideAd, "hideAd()V"},
    {AdmobHelper::showAd, "showAd()V"},
    {AdmobHelper::showAdFullScreen, "showFullAd()V", "Android full screen called"},
    {AdmobHelper::getScale_View, "getScaleLevel()F", "Get Scale Height 0.875000"},
    {AdmobHelper::hint_enable, "setHintEnable()V", "Android setHintEnable"},
    {AdmobHelper::hint_rewarded, "callRewardedVideo()V", "Android callRewardedVideo"},
    {AdmobHelper::Prealod_fullad, "Prealod_fullad()V"},
    {AdmobHelper::shareApp, "shareApp()V"},
    {AdmobHelper::rateUs, "rateUs()V"},
    {AdmobHelper::moreGames, "moreGames()V"},
    {AdmobHelper::game_desc, "game_desc()V"},
    {AdmobHelper::playphone_showLederBoard, "playphone_showLederBoard()V"},
    {AdmobHelper::playphone_submitscore, "playphone_submitscore()V"},
    {AdmobHelper::exitDialog, "extiDialog()V"},
    {AdmobHelper::SHOW_CHARTBOOST_FULLSCREEN, "showChartboost_FULLAD()V", "CHARTBOOST FULLAD CALLED"},
    {AdmobHelper::SHOW_SHARTBOOST_MOREAPP, "showChartboost_MOREAPP()V", "CHARTBOOST MOREAPP CALLED"},
    {AdmobHelper::SHOW_SHARTBOOST_VIDEO_ADD, "showChartboost_VIDEOADD()V", "CHARTBOOST VIDEO_ADD CALLED"},
    {AdmobHelper::SHOW_SHARTBOOST_REWARDED_VIDEO, "showChartboost_VIDEOADD()V", "CHARTBOOST REWARDED_VIDEO CALLED"},
    {AdmobHelper::SHOW_ADCOLONY_REWARDED_VIDEO, "Adcolony_V4V_Video()V", "ADCOLONY REWARDED_VIDEO CALLED"},
    {AdmobHelper::APPNEXT_VIDEO_AD, "APPNEXT_VIDEO_AD()V", "APPNEXT_VIDEO_AD CALLED"},
    {AdmobHelper::AppLovin_FullAd, "AppLovin_FullAd()V", "AppLovin_FullAd CALLED"},
    {AdmobHelper::LeaderBoard, "viewBoard()V", "LeaderBoard CALLED"},
    {AdmobHelper::showVideo, "displayVideoAds()V", "showVideo"},
    {AdmobHelper::viewBoard, "showLeaderBoard()V", "showLeaderBoard"},
    {AdmobHelper::shareTwitter, "shareTwitter()V", "shareTwitter"},
    {AdmobHelper::ShareFb, "shareFb()V", "ShareFb"},
    {[] { EXPECT_FALSE(AdmobHelper::isSignedIn()); }, "isSignedIn()V", "isSignedIn"},
    {AdmobHelper::signIn, "gameServicesSignIn()V", "signIn leaderboard"},
    {AdmobHelper::signOut, "gameServicesSignOut()V", "gameServicesSignOut leaderboard"},
    {[] { AdmobHelper::submitScore(5000000000); }, "Submit_Score(5000000000)V", "Submit_Score leaderboard"},
    {[] { AdmobHelper::unlockAchievement("id"); }, "unlockAchievement()V", "unlockAchievement leaderboard"},
    {[] { AdmobHelper::incrementAchievement("id", 2); }, "incrementAchievement()V", "incrementAchievement leaderboard"},
    {AdmobHelper::showAchievements, "showAchievements()V", "showAchievements leaderboard"},
    {AdmobHelper::showLeaderboards, "showLeaderBoard()V", "showLeaderBoard leaderboard"},
    {[] { AdmobHelper::showLeaderboard("id"); }, "showLeaderboard()V", "showLeaderboard leaderboard"},
};

TEST_F(Bridge, EveryOperationArrivesWithItsNameSignatureAndArgument) {
    for (const Operation& operation : kOperations) {
        operation.run();
        EXPECT_EQ(arrived(), operation.arrives_as);
        // Emptied here, so that the next operation is held to its own log alone.
        EXPECT_EQ(std::exchange(log, ""), operation.logs);
    }
    EXPECT_EQ(scale_view, 0.875f);
}

TEST_F(Bridge, AMissingClassOrMethodIsSkippedAndTheNextCallWorks) {
    EXPECT_FALSE(host_activity.call({"com/quillmora/Nobody", "rateUs"}));
    EXPECT_FALSE(host_activity.call({AppActivityClassName, "noSuchMethod"}));
    // rateUs exists but returns void, and the signature is part of the lookup, so asking it for a
    // float finds nothing.
    EXPECT_EQ(host_activity.call_for_float({AppActivityClassName, "rateUs"}), std::nullopt);
    EXPECT_THAT(log, HasSubstr("noSuchMethod was not found"));

    // A failed JNI lookup leaves an exception pending, which has to be cleared before further
    // calls; this one arriving shows that it was.
    AdmobHelper::hideAd();
    EXPECT_EQ(arrived(), "hideAd()V");
    EXPECT_FALSE(AdmobHelper::isAdShowing);
}

TEST_F(Bridge, AnExceptionIsLoggedAndClearedAndIsNoAnswer) {
    // Differs from the 0.875 that Java otherwise answers, so the last check shows that the failed
    // call stored nothing.
    scale_view = 1;
    host_activity.call({AppActivityClassName, "throwFromNextCall"});
    AdmobHelper::getScale_View();

    EXPECT_FALSE(java.ExceptionCheck());
    EXPECT_THAT(log, HasSubstr("getScaleLevel threw an exception"));
    EXPECT_EQ(scale_view, 1);
}

TEST_F(Bridge, JavaTextArrivesAsUtf8) {
    // U+1F50E is the pair D83D DD0E in Java and becomes one sequence of four bytes. A half without
    // its partner and a zero character each become U+FFFD, the bytes EF BF BD, so a pair in the
    // wrong order gives two of them. The explicit length 9 keeps the literal from ending at its
    // zero.
    const std::pair<std::u16string, std::string> texts[] = {
        {u"saves/progress.txt", "saves/progress.txt"},
        {u"Spielst\u00e4nde \u20ac", "Spielst\xC3\xA4nde \xE2\x82\xAC"},
        {u"folder \U0001F50E/save", "folder \xF0\x9F\x94\x8E/save"},
        {u"half \xD83D alone", "half \xEF\xBF\xBD alone"},
        {u"\xDD0E\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {std::u16string(u"cut\0short", 9), "cut\xEF\xBF\xBDshort"},
    };
    for (const auto& [java_text, utf8] : texts) {
        jstring string =
            java.NewString(reinterpret_cast<const jchar*>(java_text.data()), static_cast<jsize>(java_text.size()));
        EXPECT_EQ(utf8_of(java, string), utf8);
        java.DeleteLocalRef(string);
    }
    EXPECT_EQ(utf8_of(java, nullptr), "");
}

}  // namespace
}  // namespace quill
