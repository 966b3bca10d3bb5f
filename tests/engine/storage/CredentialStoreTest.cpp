/*
 * Checks that secrets saved under a profile are found by a later store, and that a missing or
 * silent service neither loses them for the current run nor blocks it. Stores work in the
 * background, so the helpers wait until a store is idle before they read it. The test of real
 * storage runs the test program a second time inside a private session bus with its own keyring,
 * while the others point the bus address at something that cannot answer.
 */
#include "engine/storage/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "engine/core/Format.h"
#include "tools/dev/TemporaryDirectory.h"

using namespace engine;

namespace {

// Environment variable with two uses: its presence tells the test that it is the inner run, and
// its value is the path of the program to start.
constexpr const char* kInsideKeyringSession = "ZINDLE_TEST_KEYRING";

// Has no time limit, so it suits only stores whose service answers or fails. The test with the
// silent bus does not call it.
void waitFor(const CredentialStore& store) {
  while (store.isBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

/// What a later run of the game finds.
std::string fetchToken(const std::string& profile) {
  // A new store for each call, so the token cannot come from the memory of the one that saved it.
  CredentialStore store;
  store.open(profile);
  waitFor(store);
  return store.get("token");
}

void saveToken(const std::string& profile, const std::string& token) {
  CredentialStore store;
  store.open(profile);
  store.set("token", token);
  waitFor(store);
  EXPECT_EQ(store.get("token"), token);
}

/// Runs the current test again, on a session bus of its own with a new, unlocked keyring.
int rerunWithKeyring() {
  const dev::TemporaryDirectory home;
  for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
    setenv(name, home.getPath().c_str(), true);
  unsetenv("GNOME_KEYRING_CONTROL");
  // GIO leaks a few bytes for each item that libsecret loads.
  setenv("LSAN_OPTIONS", "detect_leaks=0", true);
  // The link is resolved here because inside the shell command /proc/self would mean another
  // process.
  setenv(kInsideKeyringSession, std::filesystem::read_symlink("/proc/self/exe").c_str(), true);
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  // The filter limits the inner run to the calling test. The && keeps it from running without a
  // keyring, and a failure of either part gives a result other than 0.
  return std::system(format("dbus-run-session -- sh -c 'printf password | gnome-keyring-daemon --unlock "
                            "--components=secrets && \"$%s\" --gtest_filter=%s.%s'",
                            kInsideKeyringSession, test->test_suite_name(), test->name())
                         .c_str());
}

void useSessionBusAt(const std::string& socketPath) {
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socketPath).c_str(), true);
}

TEST(CredentialStore, KeepsEachProfilesSecretsInTheSecretService) {
  // The outer run only judges the exit status. Without this branch the test would have no keyring,
  // and without the variable it would start itself over and over.
  if (!std::getenv(kInsideKeyringSession)) {
    EXPECT_EQ(rerunWithKeyring(), 0);
    return;
  }
  saveToken("/home/robin/game", "first");
  // Saved again under the same profile, so the later value has to replace the earlier one.
  saveToken("/home/robin/game", "second");
  saveToken("/home/robin/not-utf-8-\xFF", "other");
  EXPECT_EQ(fetchToken("/home/robin/game"), "second");
  EXPECT_EQ(fetchToken("/home/robin/not-utf-8-\xFF"), "other");
  EXPECT_EQ(fetchToken("/home/robin/new"), "");
}

TEST(CredentialStore, KeepsSecretsForTheRunWithoutAService) {
  useSessionBusAt("/nonexistent");
  saveToken("profile", "secret");
  // saveToken() has already checked that the store itself still knew the secret; a new store finds
  // nothing.
  EXPECT_EQ(fetchToken("profile"), "");
}

TEST(CredentialStore, IsNotHeldUpByAServiceThatNeverAnswers) {
  const dev::TemporaryDirectory directory;
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  // Copies at most one byte less than the field holds, so the zeroed array always stays
  // terminated.
  directory.getFile("bus").copy(address.sun_path, sizeof address.sun_path - 1);
  const int silentBus = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(bind(silentBus, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Nobody accepts, yet the system completes a connection to a listening socket, so a client
  // connects and then waits for a reply that does not come.
  ASSERT_EQ(listen(silentBus, 1), 0);
  useSessionBusAt(address.sun_path);
  {
    // The inner scope destroys the store while it is still busy and the socket still open, so the
    // test also hangs if the destructor waits for an answer.
    CredentialStore store;
    store.open("profile");
    store.set("token", "secret");
    EXPECT_EQ(store.get("token"), "secret");
    EXPECT_TRUE(store.isBusy());
  }
  close(silentBus);
}

}  // namespace
