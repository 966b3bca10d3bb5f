/*
 * Runs the game's bridges against a real Java machine inside the test process. The suite starts
 * the machine once, and its Java side loads the game, which leads back into JNI_OnLoad_zindle.
 * Outgoing calls are checked through a text record that Java keeps of them, results through the
 * values that Java returns, and call-backs by stepping frames until an answer arrives on the game
 * thread. The last test repeats calls from a native thread and counts the Java objects that stay
 * alive.
 */
#include <gmock/gmock.h>
#include <jni.h>

#include <thread>

#include "Classes/services/bridges/AchievementsClient.h"
#include "Classes/services/bridges/AdmobHelper.h"
#include "Classes/services/bridges/Analytics.h"
#include "Classes/services/bridges/CrossPromotion.h"
#include "Classes/services/bridges/FireBase.h"
#include "Classes/services/bridges/GameCenter.h"
#include "Classes/services/bridges/GooglePlayServices.h"
#include "Classes/services/bridges/HostClasses.h"
#include "Classes/services/bridges/Notifications.h"
#include "Classes/services/bridges/VideoAds.h"
#include "Classes/services/online/BubblesClient.h"
#include "engine/host/HostCall.h"
#include "engine/render/Sprite.h"
#include "tests/support/Frames.h"

using namespace engine;
using namespace testing;

extern "C" {

/// Makes Java take this program for the library "zindle", linked statically.
JNIEXPORT jint JNICALL JNI_OnLoad_zindle(JavaVM* machine, void* reserved) {
  // The real loader runs for its effect and its result is dropped: JNI accepts a statically linked
  // library only if this function returns version 1.8 or later.
  JNI_OnLoad(machine, reserved);
  return JNI_VERSION_1_8;
}

/// The machine never frees what it has allocated.
int __lsan_is_turned_off() {
  // LeakSanitizer asks this function by name, and 1 turns its leak check off for the whole
  // program.
  return 1;
}

}  // extern "C"

namespace {

constexpr const char* kCallsClass = "com/zindle/app/Calls";
constexpr HostMethod kTakeRecord{kCallsClass, "takeRecord", "()Ljava/lang/String;"};
constexpr HostMethod kCountWatched{kCallsClass, "countWatched", "()I"};
constexpr HostMethod kCountSurvivors{kCallsClass, "countSurvivors", "()I"};

class JniHostTest : public Test {
 protected:
  /// Starts the machine, which loads the game as an app would.
  static void SetUpTestSuite() {
    // The options take pointers to writable characters, so the texts live in strings that last
    // until the machine has been created. This option makes the machine check how JNI is used.
    std::string checks = "-Xcheck:jni";
    std::string classPath = "-Djava.class.path=" JAVA_SIDE_JAR;
    JavaVMOption options[] = {{checks.data(), nullptr}, {classPath.data(), nullptr}};
    // JNI_FALSE makes an option that the machine does not know an error, so a misspelt one ends
    // the run below.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    // Without the machine no test here can say anything, so a failure ends the program instead of
    // one test. The machine is never destroyed, since a process cannot count on creating a second
    // one.
    if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) std::abort();

    jclass calls = env->FindClass(kCallsClass);
    env->CallStaticVoidMethod(calls, env->GetStaticMethodID(calls, "loadGame", "()V"));
    // A Java exception does not come out of the call as a C++ one; it stays pending until it is
    // asked for.
    if (env->ExceptionCheck()) std::abort();
  }

  /// Steps the game until `ask` has been answered through the call-back that it is given.
  template <class Answer>
  static Answer awaitAnswer(const std::function<void(std::function<void(Answer)>)>& ask) {
    // The call-back writes to this local, so it must not come again after the return. The loop has
    // no time limit, so `ask` must lead to an answer. One that arrives during `ask` itself needs
    // no frame. Callers name Answer explicitly, because it cannot be deduced from a lambda.
    std::optional<Answer> answer;
    const std::thread::id gameThread = std::this_thread::get_id();
    ask([&](Answer given) {
      // Java may answer from a thread of its own, but the game must hear it on the thread that
      // steps the frames.
      EXPECT_EQ(std::this_thread::get_id(), gameThread);
      answer = given;
    });
    while (!answer) test::stepFrames();
    return *answer;
  }

  BubblesClient* const client = BubblesClient::getInstance();
  CrossPromotion* const promotions = CrossPromotion::getInstance();
};

// The record is taken right after the call, so it speaks of that call. The macro expands to two
// statements and needs braces under an unbraced `if` or loop.
#define EXPECT_JAVA_CALL(call, record) \
  call;                                \
  EXPECT_EQ(kTakeRecord().asString(), record)

TEST_F(JniHostTest, ReachesEveryMethodWithItsArgumentsInOrder) {
  Analytics* analytics = Analytics::getInstance();
  EXPECT_JAVA_CALL(analytics->setUser("7"), "Analytics.setUser[7]");
  // The 2 matches the number of code points. The emoji takes four bytes in UTF-8 and two units in
  // a Java string, so a conversion that handles only shorter characters would show here.
  EXPECT_JAVA_CALL(analytics->trackScreen("é🫧"), "Analytics.trackScreen[é🫧, 2]");
  // An empty text arrives as an empty argument, which leaves the comma before the bracket.
  EXPECT_JAVA_CALL(analytics->trackEvent("a", "b", ""), "Analytics.trackEvent[a, b, ]");
  EXPECT_JAVA_CALL(analytics->trackEvent("a", "b", "c", -4), "Analytics.trackEvent[a, b, c, -4]");
  EXPECT_JAVA_CALL(analytics->trackEventAppsFlyerLevel(1, 2), "Analytics.trackEventAppsFlyerLevel[1, 2]");
  EXPECT_JAVA_CALL(FireBase::getInstance()->send_Level_Failed(1), "Analytics.firebaseEvent[Level_Failed]");

  // The call-back may be null, and it is not among the arguments that Java gets.
  EXPECT_JAVA_CALL(client->fbLogout(nullptr), "Facebook.Logout[]");
  EXPECT_JAVA_CALL(client->fbIsLoggedIn(nullptr), "Facebook.IsLoggedIn[]");
  EXPECT_JAVA_CALL(client->fbInviteFriends(), "Facebook.InviteFriends[]");
  // Java takes the last three texts in another order than the struct holds them: the first field,
  // app, goes to the end.
  EXPECT_JAVA_CALL(client->fbShare("a", "b", "c", {"app", "share", "score"}),
                   "Facebook.ShareOnFacebook[a, b, c, share, score, app]");
  // This ends in a Java method of the same name as fbShare() does, but with five arguments, so the
  // signature has to pick the right one.
  EXPECT_JAVA_CALL(client->fbOpenShareDialog("a", "b", "c", "d", "e", nullptr),
                   "Facebook.ShareOnFacebook[a, b, c, d, e]");

  AdmobHelper* ads = AdmobHelper::getInstance();
  EXPECT_JAVA_CALL(client->rateUsClicked(), "ZindleOriginal.rateUsClicked[]");
  EXPECT_JAVA_CALL(ads->moreGamesClicked(), "ZindleOriginal.moreGamesClicked[]");
  EXPECT_JAVA_CALL(ads->loadFullScreenAdPopup(), "ZindleOriginal.loadFullScreenAdPopup[]");
  EXPECT_JAVA_CALL(ads->hideAd(), "ZindleOriginal.hideAdPopup[]");
  EXPECT_JAVA_CALL(VideoAds::getInstance()->Hide(), "VideoAds.Hide[]");

  Notifications* notifications = Notifications::getInstance();
  EXPECT_JAVA_CALL(notifications->ScheduleNotification(2, "a", "b"),
                   "Notifications.ScheduleNotification[2, a, b]");
  EXPECT_JAVA_CALL(notifications->ClearAllNotifications(), "Notifications.ClearAllNotifications[]");

  auto* milestones = classic::AchievementsClient::getInstance();
  EXPECT_JAVA_CALL(milestones->SubmitScoreForAchievePuzzle(5), "GameCenter.submitScoreForAchievePuzzle[5]");
  EXPECT_JAVA_CALL(milestones->ShowAchievements(), "GameCenter.showAchievements[]");
  // Both namespaces have a GameCenter: the classic one calls the Java class of that name, the
  // puzzle one calls ZindleOriginal.
  EXPECT_JAVA_CALL(classic::GameCenter::reportScorePuzzle(6), "GameCenter.submitScorePuzzle[6]");
  EXPECT_JAVA_CALL(classic::GameCenter::ShowPuzzleLeaderBoards(), "GameCenter.showPuzzleLeaderBoard[]");
  EXPECT_JAVA_CALL(puzzle::GameCenter::reportScore(1), "ZindleOriginal.submitScore[1]");
  EXPECT_JAVA_CALL(puzzle::GameCenter::reportLevel(2), "ZindleOriginal.submitLevel[2]");
  EXPECT_JAVA_CALL(puzzle::GameCenter::submitScoreForAchieve(3), "ZindleOriginal.submitScoreForAchieve[3]");
  EXPECT_JAVA_CALL(puzzle::GameCenter::ShowLeaderBoards(), "ZindleOriginal.showLeaderBoard[]");
  EXPECT_JAVA_CALL(puzzle::GameCenter::ShowAchievements(), "ZindleOriginal.showAchievements[]");

  GooglePlayServices* services = GooglePlayServices::getInstance();
  EXPECT_JAVA_CALL(services->connnect(), "GooglePlayServices.connect[]");
  // Achievements cross as plain numbers, 89 here and 19 below, so renumbering the enum would break
  // the agreement with Java.
  EXPECT_JAVA_CALL(services->publishAchievement(EAchievementType::STARS_7_20),
                   "GooglePlayServices.submitAchievement[89]");
  EXPECT_JAVA_CALL(services->publishIncreamentAchievement(EAchievementType::FIREBALL_1, 2),
                   "GooglePlayServices.submitAchieveProgress[19, 2]");
  EXPECT_JAVA_CALL(services->submitLevelForLeaderboard(8), "GooglePlayServices.submitLvl[8]");
  EXPECT_JAVA_CALL(services->publishEvent(EGoogleEventType{3}, 4), "GooglePlayServices.submitEvent[3, 4]");
  EXPECT_JAVA_CALL(services->showAchievements(), "GooglePlayServices.showAchievements[]");
  EXPECT_JAVA_CALL(services->showLeaderBoard(), "GooglePlayServices.showLeaderBoard[]");
  EXPECT_JAVA_CALL(services->showQuests(), "GooglePlayServices.showQuests[]");

  // Only the first two fields reach Java in the calls below; the link and the pointers stay on
  // this side.
  const SPromotionalAd ad{"fen", "unit", "https://example.org", nullptr, nullptr};
  EXPECT_JAVA_CALL(promotions->openLink(ad), "CrossPromotionBridge.openLink[fen, unit]");
  EXPECT_JAVA_CALL(promotions->showButtonAd(ad), "CrossPromotionBridge.showButtonAd[fen, unit]");
  EXPECT_JAVA_CALL(promotions->adShown(ad), "CrossPromotionBridge.adShown[fen, unit]");
  EXPECT_JAVA_CALL(promotions->adClicked(ad), "CrossPromotionBridge.adClicked[fen, unit]");
  EXPECT_JAVA_CALL(promotions->adDissmissed(), "CrossPromotionBridge.adDissmissed[]");
  EXPECT_JAVA_CALL(promotions->extraDelay(), "CrossPromotionBridge.extraDelay[]");
  EXPECT_JAVA_CALL(promotions->setPromotionalAdsEnabled(true),
                   "CrossPromotionBridge.setPromotionalAdsEnabled[true]");
}

TEST_F(JniHostTest, ReadsBackEveryKindOfResult) {
  EXPECT_TRUE(puzzle::GameCenter::getIfNewUser());
  EXPECT_TRUE(puzzle::GameCenter::getIfFromNotificationOnce());
  EXPECT_TRUE(puzzle::GameCenter::getIfFromUpdateWithDateLimit(1, 2, 3));
  EXPECT_TRUE(VideoAds::getInstance()->canShow());
  EXPECT_TRUE(promotions->hasAdForUnit("unit") && promotions->getPromotionalAdsEnabled());
  EXPECT_EQ(puzzle::GameCenter::getCurrentAppVersionCode(), 31);
  EXPECT_EQ(GooglePlayServices::getInstance()->getCompetedQuestsPrize(), 4);
  // 1.5 is exact in binary, so it can be compared without a tolerance.
  EXPECT_EQ(puzzle::GameCenter::getPriceMultiplier(), 1.5);
  EXPECT_EQ(puzzle::GameCenter::getDeviceId(), "phone 📱");
  EXPECT_EQ(client->fbAccessToken(), "token");
  EXPECT_THAT(client->GetNotifiedRequestIds(), ElementsAre("11", "22"));

  SVersionUpdateData update;
  EXPECT_TRUE(promotions->getVersionUpdateData(update));
  // FieldsAre compares the fields in the order of their declaration, so reordering or adding one
  // to the struct means changing this line too.
  EXPECT_THAT(update, FieldsAre("New levels", "market://details?id=zindle", true));

  SPromotionalAd ad;
  // The same unit gives no ad with false as the second argument and a filled one with true.
  EXPECT_FALSE(promotions->adForUnit("unit", false, ad));
  EXPECT_TRUE(promotions->gameResumed(true, ad));
  // This must be an ASSERT, because the picture is dereferenced below. The matcher skips that
  // pointer with `_`, and its size of 3 by 2 is checked instead.
  ASSERT_TRUE(promotions->adForUnit("unit", true, ad));
  EXPECT_THAT(ad, FieldsAre("fen", "unit", "https://example.org/fen", _, IsNull()));
  EXPECT_EQ(ad.ad->getContentSize(), Size(3, 2));
}

TEST_F(JniHostTest, TakesWhatIsMissingOrThrowsAsNotFound) {
  // These fail in three ways: no such class, no such method, and a method that exists but returns
  // a text, not an int.
  const HostMethod unreachable[] = {{"com/zindle/app/Missing", "getDeviceId", "()Ljava/lang/String;"},
                                    {NativeActivityClassName, "missing", "()V"},
                                    {NativeActivityClassName, "getDeviceId", "()I"}};
  // The call is made even though the method does not exist, and it too must come back as not
  // reached.
  for (const HostMethod& method : unreachable)
    EXPECT_FALSE(method.exists() || method().wasReached()) << method.name;

  const HostMethod takesAnInt{NativeActivityClassName, "submitScore", "(I)V"};
  // A text does not fit the (I)V signature, so the call must be refused before it gets to Java.
  EXPECT_FALSE(takesAnInt("text").wasReached());
  EXPECT_FALSE(promotions->hasAdForUnit("throw"));
  // Most JNI calls are not allowed while an exception is pending, so this success shows that the
  // one just thrown was cleared.
  EXPECT_TRUE(promotions->hasAdForUnit("unit"));
}

TEST_F(JniHostTest, HearsCallBacksFromJavaThreads) {
  const auto logIn = [&](const char* permissions) {
    return awaitAnswer<fbEErrorCode>([&](auto done) { client->fbLogin(permissions, done); });
  };
  EXPECT_EQ(logIn("email"), fbEErrorCode::Success);
  EXPECT_EQ(logIn(""), fbEErrorCode::Failure);
  // An exception in Java must still produce an answer, or the wait would never end.
  EXPECT_EQ(logIn("throw"), fbEErrorCode::Failure);

  const auto sendRequest = [&](const char* recipientCount) {
    return awaitAnswer<fbSSendRequest>([&](auto done) {
      // The Java side takes the first text as the number of recipients to return: "2" gives "0"
      // and "1".
      client->fbSendRequestToFriends(recipientCount, "b", std::nullopt, fbERequestType::AskFor, "c",
                                     fbERequestFilter::None, {{"7", ""}}, {},
                                     [done](const fbSSendRequest& result, fbEErrorCode) { done(result); });
    });
  };
  EXPECT_THAT(sendRequest("2"), FieldsAre(ElementsAre("0", "1"), "request-1"));
  // The missing text arrives as null, the empty filter as an empty text, and the two lists as [7]
  // and [].
  EXPECT_EQ(kTakeRecord().asString(), "Facebook.SendRequest[2, b, null, askfor, c, , [7], []]");
  // JNI promises room for only 16 local references by default, so a thousand recipients would
  // expose a loop that kept one for each.
  EXPECT_THAT(sendRequest("1000").recipients, SizeIs(1000));
  EXPECT_THAT(sendRequest("0"), FieldsAre(IsEmpty(), ""));

  EXPECT_TRUE(awaitAnswer<bool>([](auto done) { GooglePlayServices::getInstance()->checkNewQuests(done); }));
  // This call-back carries no value, so the wrapper answers true just to end the wait.
  awaitAnswer<bool>([](auto done) { AdmobHelper::getInstance()->showInterstitial([done] { done(true); }); });
}

TEST_F(JniHostTest, HearsHowAVideoEnded) {
  struct Viewer : IVideoAdsObserver {
    void VideoAdCompleted(const char*, bool skipped) override { tell(skipped); }
    std::function<void(bool)> tell;
  } viewer;
  VideoAds::getInstance()->AddObserver(&viewer);
  const auto isSkipped = [&](const char* placement) {
    return awaitAnswer<bool>([&](auto done) {
      // The viewer must know whom to tell before the video starts, in case the answer comes at
      // once.
      viewer.tell = done;
      VideoAds::getInstance()->Show(placement);
    });
  };
  EXPECT_FALSE(isSkipped(VideoAds::kDefaultPlacement));
  EXPECT_TRUE(isSkipped("skip"));
  // The viewer is a local, so it has to leave the observers before it goes out of scope.
  VideoAds::getInstance()->RemoveObserver(&viewer);
}

TEST_F(JniHostTest, LeaksNoReferenceOnAThreadThatJavaDidNotStart) {
  // A native thread has no Java frame whose return would free local references. They pile up until
  // the thread detaches, so each bridge call has to release its own.
  std::thread gameThread([&] {
    SPromotionalAd ad;
    for (int i = 0; i < 200; ++i) {
      Analytics::getInstance()->trackEvent("a", "b", "c");
      puzzle::GameCenter::getDeviceId();
      promotions->adForUnit("unit", true, ad);
      // The path through an exception must release its references as well.
      promotions->hasAdForUnit("throw");
    }
    // 1400 is 200 rounds of seven watched objects, which proves that there was something to leak.
    EXPECT_GE(kCountWatched().asInt(), 1400);
    // Counted while the thread still runs, because its end would release what it held and hide a
    // leak. The fallback of -1 keeps a failed call from passing as 0.
    EXPECT_EQ(kCountSurvivors().asInt(-1), 0);
  });
  gameThread.join();
}

}  // namespace
