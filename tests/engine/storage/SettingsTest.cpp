/*
 * Checks that settings survive in their database file through restarts, foreign locks, damage and
 * a killed process. Most tests change values through the fixture's Settings, commit or close, and
 * then open again to see what reached the file. Others prepare the file or directory first: they
 * overwrite it, take away permissions or hold a lock through a second connection. The last one
 * forks a writer and kills it during its work, to show that a commit is stored whole or not at
 * all.
 */
#include "engine/storage/Settings.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/storage/Sqlite.h"
#include "tools/dev/TemporaryDirectory.h"

using namespace engine;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class SettingsTest : public testing::Test {
 protected:
  void open() { settings.open(directory.getPath()); }

  std::string readFile(const std::string& name) const {
    // A file that cannot be read counts as empty, so a comparison fails with a message and no
    // exception is thrown.
    return FileUtils::readFile(directory.getFile(name)).value_or("");
  }

  // Must come before `file`, which is built from it. Being first, it is also destroyed last, after
  // `settings` has gone.
  dev::TemporaryDirectory directory;
  const std::string file = directory.getFile("settings.db");
  Settings settings;
};

TEST_F(SettingsTest, KeepsEveryTypeAcrossRuns) {
  // Pasted into a statement as it is, this key would end the string and run SQL of its own.
  const std::string awkwardKey = "'); DROP TABLE settings; --";
  open();
  settings.setBool("flag", true);
  settings.setInt("count", INT_MIN);
  settings.setFloat("volume", 0.1f);
  settings.setDouble("time", 1.7e9 + 0.25);
  settings.setString(awkwardKey, "a\0b\xFF"s);
  // Has to come back as text; read as a number it would lose its zeros.
  settings.setString("digits", "007");
  settings.setInt("removed", 1);
  ASSERT_TRUE(settings.commit());
  // Removed after the commit, so close() itself has to write the pending change.
  settings.remove("removed");
  settings.close();

  Settings next;
  next.open(directory.getPath());
  EXPECT_TRUE(next.getBool("flag"));
  EXPECT_EQ(next.getInt("count"), INT_MIN);
  EXPECT_EQ(next.getFloat("volume"), 0.1f);
  EXPECT_EQ(next.getDouble("time"), 1.7e9 + 0.25);
  EXPECT_EQ(next.getString(awkwardKey), "a\0b\xFF"s);
  EXPECT_EQ(next.getString("digits"), "007");
  EXPECT_FALSE(next.has("removed"));
}

TEST_F(SettingsTest, ToleratesValuesOfTheWrongType) {
  settings.setString("text", "12");
  settings.setDouble("fraction", -2.9);
  settings.setDouble("huge", 1e300);
  // Text is not converted, even when it looks like a number: the default is returned.
  EXPECT_EQ(settings.getInt("text", 30), 30);
  EXPECT_TRUE(settings.getBool("text", true));
  EXPECT_EQ(settings.getString("fraction", "none"), "none");
  // Numbers are converted: the fraction is cut towards zero, and a value out of range stops at the
  // nearest limit.
  EXPECT_EQ(settings.getInt("fraction"), -2);
  EXPECT_EQ(settings.getInt("huge"), INT_MAX);
  // No file was opened in this test; a commit then still reports success.
  EXPECT_TRUE(settings.commit());
}

TEST_F(SettingsTest, RefusesASecondInstanceUntilTheFirstHasGone) {
  open();
  Settings second;
  const auto openSecond = [&] { second.open(directory.getPath()); };
  EXPECT_THAT(openSecond, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  settings.close();
  EXPECT_NO_THROW(openSecond());
}

TEST_F(SettingsTest, NamesADirectoryThatItCannotUse) {
  // The path leads through a plain file, so no directory can be created there.
  const std::string path = directory.writeFile("file", "") + "/data";
  EXPECT_THAT([&] { settings.open(path); }, ThrowsMessage<std::runtime_error>(HasSubstr(path)));
}

TEST_F(SettingsTest, RefusesAReadOnlyFile) {
  using std::filesystem::perms;
  open();
  settings.close();
  // Leaves the directory open to every user, so that the file's own permissions are the only
  // obstacle.
  std::filesystem::permissions(directory.getPath(), perms::all);
  std::filesystem::permissions(file, perms::owner_read | perms::group_read | perms::others_read);
  const auto openAsOrdinaryUser = [&] {
    constexpr uid_t kNobody = 65534;
    // Root may write to read-only files, so the check would be void for it. The user is changed in
    // the child process of EXPECT_EXIT, and the test program keeps its own.
    if (geteuid() == 0 && seteuid(kNobody) != 0) std::abort();
    try {
      open();
    } catch (const std::runtime_error& error) {
      // EXPECT_EXIT matches its pattern against the child's stderr. The exit code is 0 with or
      // without an exception, so the message decides.
      std::fputs(error.what(), stderr);
    }
    _exit(0);
  };
  EXPECT_EXIT(openAsOrdinaryUser(), testing::ExitedWithCode(0), "read-only");
}

TEST_F(SettingsTest, SetsEachDamagedFileAsideUntouched) {
  // The second round damages the database that the first one created. Its copy needs a new name,
  // as the first copy must not be overwritten.
  for (const char* garbage : {"the first damaged file, which is no database", "and the second"}) {
    directory.writeFile("settings.db", garbage);
    open();
    settings.setInt("coins", 5);
    EXPECT_TRUE(settings.commit());
    settings.close();
  }
  EXPECT_EQ(readFile("settings.db.damaged"), "the first damaged file, which is no database");
  EXPECT_EQ(readFile("settings.db.damaged-2"), "and the second");
  open();
  EXPECT_EQ(settings.getInt("coins"), 5);
}

TEST_F(SettingsTest, KeepsWhatCanBeReadOfADamagedFile) {
  constexpr std::size_t kPageSize = 4096;
  open();
  settings.setInt("coins", 77);
  // Enough entries to spread over many pages, so that losing one leaves most of the file readable.
  for (int i = 0; i < 2000; ++i) settings.setInt("stars_level_" + std::to_string(i), 3);
  settings.close();
  std::string bytes = readFile("settings.db");
  // Overwrites the last page only; the length of the file stays the same.
  bytes.replace(bytes.size() - kPageSize, kPageSize, kPageSize, '\xAA');
  directory.writeFile("settings.db", bytes);

  open();
  EXPECT_EQ(readFile("settings.db.damaged"), bytes);
  // Opened once more, so the value has to be in the rebuilt file and not just in memory.
  open();
  EXPECT_EQ(settings.getInt("coins"), 77);
}

TEST_F(SettingsTest, ReportsAFailedCommitOnceAndTriesAgain) {
  // Static, so the lambda needs no capture and the counter still exists if the sink is called
  // after the test.
  static int reports = 0;
  setLogSink([](LogLevel, std::string_view) { ++reports; });
  open();
  sqlite::Connection otherProgram(file);
  // Takes the write lock at once, without writing anything, so the commits below cannot get it.
  otherProgram.execute("BEGIN IMMEDIATE");

  settings.setInt("coins", 17);
  EXPECT_FALSE(settings.commit());
  settings.setInt("bombs", 1);
  EXPECT_FALSE(settings.commit());
  // Two commits failed in a row but only the first was logged, which keeps a lasting fault from
  // filling the log.
  EXPECT_EQ(reports, 1);

  otherProgram.rollBack();
  // Writes the values of both failed commits, since neither was dropped.
  EXPECT_TRUE(settings.commit());
  open();
  EXPECT_EQ(settings.getInt("coins"), 17);
  EXPECT_EQ(settings.getInt("bombs"), 1);
}

constexpr int kKeysPerFrame = 40;

/// Gives every key the number of the frame, for ever, and writes to `progress` after each commit.
[[noreturn]] void writeFrames(const std::string& directory, int progress) {
  Settings settings;
  settings.open(directory);
  // Goes on from the number in the file, so frames keep growing from round to round; an empty file
  // starts at 1.
  for (int frame = settings.getInt("0") + 1;; ++frame) {
    for (int key = 0; key < kKeysPerFrame; ++key) settings.setInt(std::to_string(key), frame);
    // The number is sent only after the commit has returned, so the reader may rely on that frame
    // being in the file.
    if (!settings.commit() || write(progress, &frame, sizeof frame) < 0) _exit(1);
  }
}

TEST_F(SettingsTest, HoldsWholeFramesAfterAKill) {
  for (int round = 0; round < 15; ++round) {
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t writer = fork();
    if (writer == 0) writeFrames(directory.getPath(), progress[1]);
    // With this end open in the parent too, read() would wait for ever if the writer died early;
    // closed, it returns 0 and the assertion fails.
    close(progress[1]);

    int committedFrame = 0;
    ASSERT_GT(read(progress[0], &committedFrame, sizeof committedFrame), 0);
    // A different moment of a later commit in each round.
    std::this_thread::sleep_for(std::chrono::microseconds(round * 170));
    kill(writer, SIGKILL);
    // Waits until the process has really ended, as the settings refuse to open while another
    // instance has them.
    waitpid(writer, nullptr, 0);
    close(progress[0]);

    open();
    // The writer carries on after the first number is read, so the file may hold a later frame but
    // never an earlier one.
    EXPECT_GE(settings.getInt("0"), committedFrame);
    for (int key = 1; key < kKeysPerFrame; ++key)
      ASSERT_EQ(settings.getInt(std::to_string(key)), settings.getInt("0"));
    settings.close();
  }
}

}  // namespace
