/*
 * Checks the engine's basic services one at a time: object lifetime, the JSON and plist readers,
 * asset lookup, the clock and the parsing of window sizes. Both readers are compared by printing
 * the parsed value as JSON. Frames are stepped by hand where a result depends on them, as with
 * autoreleased objects and stepped time.
 */
#include <gmock/gmock.h>

#include "engine/core/FileUtils.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "engine/core/WeakPtr.h"
#include "engine/scene/WindowSize.h"
#include "tests/support/Frames.h"
#include "tools/dev/TemporaryDirectory.h"

using namespace engine;
using testing::ElementsAre;

TEST(Ref, AutoreleasedObjectsGoAtTheEndOfTheFrameUnlessHeld) {
  const auto before = Ref::getLiveCount();
  const WeakPtr<Node> loose = Node::create();
  // The strong pointer carries this node past the end of the frame, while the node above has just
  // a weak one.
  RefPtr<Node> held = Node::create();
  const WeakPtr<Node> watched = held.get();
  EXPECT_TRUE(loose);

  test::stepFrames();
  EXPECT_FALSE(loose);
  EXPECT_TRUE(watched);

  // Dropping the last strong pointer frees the node at once, without waiting for another frame.
  held = nullptr;
  EXPECT_FALSE(watched);
  EXPECT_EQ(Ref::getLiveCount(), before);
}

TEST(Json, RoundTripsAndReadsLenientlyWhatIsNotThere) {
  const std::string text = R"({"a":[1,2.5,"x\"y",true,null],"huge":1e+300})";
  const Value value = parseJson(text).value();
  EXPECT_EQ(printJson(value), text);
  // A number too large for an int is clamped, not wrapped.
  EXPECT_EQ(value["huge"].asInt(), INT_MAX);
  EXPECT_EQ(value["a"].at(2).asInt(-1), -1);
  // A missing key gives a null value that can be indexed further, so a whole chain needs just one
  // fallback at its end.
  EXPECT_EQ(value["no"]["such"].at(7).asString("fallback"), "fallback");
}

TEST(Json, RefusesAnythingButOneWholeValue) {
  // The 100000 open brackets would exhaust the stack of a parser that recursed without a depth
  // limit.
  for (const std::string& text :
       {std::string(), std::string("{\"a\":"), std::string("{} x"), std::string(100000, '[')}) {
    EXPECT_FALSE(parseJson(text)) << text.substr(0, 20);
  }
}

TEST(Plist, ReadsNestedValues) {
  const auto value = parsePlist(R"(<plist><dict><key>list</key><array><real>1.5</real><true/></array>
                                   <key>name</key><string>a &amp; b</string></dict></plist>)");
  EXPECT_EQ(printJson(value.value()), R"({"list":[1.5,true],"name":"a & b"})");
  EXPECT_FALSE(parsePlist("<plist><dict>"));
}

TEST(FileUtils, LooksInTheResolutionFolderFirstAndReportsABadFileOnce) {
  const dev::TemporaryDirectory package;
  package.writeFile("both.txt", "plain");
  package.writeFile("high/both.txt", "high");
  package.writeFile("broken.json", "{");
  std::vector<std::string> lines;
  setLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  FileUtils* files = FileUtils::getInstance();
  files->setRoot(package.getPath());
  files->setResolutionFolders({"high"});

  EXPECT_EQ(files->readAsset("both.txt"), "high");
  // The second round must not add log lines, for the missing file or for the damaged one.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(files->readAsset("absent.png"));
    EXPECT_TRUE(loadJsonAsset("broken.json").isNull());
  }
  EXPECT_THAT(lines, ElementsAre("Missing asset: absent.png", "Damaged asset: broken.json"));
  // The sink refers to the local vector, so it has to go before the vector does.
  setLogSink(nullptr);
}

TEST(Clock, SteppedTimeMovesOnlyWithFramesAndShifts) {
  Clock::useSteppedTime(1000);
  test::stepSeconds(2.5f);
  // 1000 plus 2.5 is 1002.5, and the fraction is cut off.
  EXPECT_EQ(Clock::nowSeconds(), 1002);
  Clock::shiftWallClock(-100);
  EXPECT_EQ(Clock::nowSeconds(), 902);
  // The shift of the wall clock leaves the frame time alone, so it still counts the 2.5 stepped
  // seconds.
  EXPECT_NEAR(Clock::getFrameTime(), 2.5, 1e-4);
}

TEST(WindowSize, TakesOnlyUprightSizesInRange) {
  EXPECT_EQ(parseWindowSize("1080x2400"), Size(1080, 2400));
  // "1280x720" is well formed but wider than high, and the last entry has more digits than an int
  // can hold.
  for (const char* bad : {"", "720", "720x", "x", "720x1280x3", "0x0", "-720x1280", "1280x720", "300x4000",
                          "720x99999999999"}) {
    EXPECT_THROW(parseWindowSize(bad), std::invalid_argument) << bad;
  }
}
