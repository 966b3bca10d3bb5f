/*
 * Checks which links the host agrees to open and how a deployment file is turned into settings.
 * Links go through a scripted host that records what was opened, so no browser starts. Deployment
 * files are written to a temporary directory and loaded, and the tests look at both the resulting
 * fields and the text of the exception.
 */
#include "engine/host/Host.h"

#include <gmock/gmock.h>

#include "engine/host/Deployment.h"
#include "tools/dev/ScriptedHost.h"
#include "tools/dev/TemporaryDirectory.h"

using namespace engine;
using namespace testing;

namespace {

TEST(Host, OpensOnlyWebAndStoreLinks) {
  ScriptedHost* host = ScriptedHost::install();
  // The scheme may be in any case, and shell characters such as "$(c)" must arrive unchanged.
  const std::vector<std::string> safe = {"https://example.org/a?b=$(c)", "HTTP://example.org",
                                         "market://details?id=app"};
  for (const std::string& link : safe) EXPECT_TRUE(host->openLink(link)) << link;
  // Besides foreign schemes this covers a scheme without a host, a leading space, and a space or
  // line break inside or after a valid address.
  for (const char* link : {"", "http://", "file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)",
                           " https://example.org", "https://example.org --flag", "https://example.org\n"}) {
    EXPECT_FALSE(host->openLink(link)) << link;
  }
  // The equal lists show that no refused link got through.
  EXPECT_EQ(host->getOpenedLinks(), safe);
}

TEST(Deployment, ReplacesAllSettingsByThoseOfTheFile) {
  const dev::TemporaryDirectory directory;
  Deployment deployment;
  deployment.termsUrl = "https://old.example.org";
  deployment.load(directory.writeFile(
      "config.json", R"({"privacy_url": "https://example.org/p", "life_object_id": "5", "token_key": ""})"));
  EXPECT_EQ(deployment.privacyUrl, "https://example.org/p");
  EXPECT_EQ(deployment.lifeObjectId, "5");
  // The file does not name this setting, so the old address is cleared instead of kept. An empty
  // token key is accepted, although a filled one must have 16 characters.
  EXPECT_EQ(deployment.termsUrl, "");
}

TEST(Deployment, SaysInOneLineWhatIsWrongAndChangesNothing) {
  // Each text is paired with a part of the message it must cause. The last one has a valid setting
  // beside a bad one, which shows that nothing is stored until the whole file has passed.
  const std::pair<const char*, const char*> cases[] = {
      {"", "not a JSON object"},
      {"[]", "not a JSON object"},
      {R"({"backend\nurl": ""})", "is not a setting"},
      {R"({"social_app_id": 42})", "\"social_app_id\" must be a string"},
      {R"({"backend_url": "example.org"})", "\"backend_url\" must be an http or https address"},
      {R"({"social_app_id": "42", "token_key": "hunter2"})", "\"token_key\" must be 16 characters long"},
  };
  const dev::TemporaryDirectory directory;
  Deployment deployment;
  for (const auto& [text, fault] : cases) {
    const std::string file = directory.writeFile("config.json", text);
    // The key with a line break must not split the message, and the rejected token must not be
    // repeated in it.
    EXPECT_THAT([&] { deployment.load(file); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr(fault), Not(HasSubstr("\n")), Not(HasSubstr("hunter2")))));
    EXPECT_EQ(deployment.socialAppId, "");
  }
  EXPECT_THAT([&] { deployment.load("missing.json"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("missing.json")));
}

}  // namespace
