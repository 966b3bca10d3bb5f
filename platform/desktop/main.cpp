#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "Classes/shell/app/GameApplication.h"
#include "engine/audio/Audio.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Heap.h"
#include "engine/host/Deployment.h"
#include "engine/render/GlView.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/WindowSize.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/Settings.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/MainLoop.h"

using namespace engine;

namespace {

constexpr const char* kTitle = "Zindle Moor";
constexpr const char* kIconFile = "app_icon.png";

struct Options {
  Size size = Director::kDefaultSize;
  std::string dataDirectory;
  std::string configFile;
};

void describeOptions(CLI::App& app, Options& options) {
  const auto setSize = [&options](const std::string& text) { options.size = parseWindowSize(text); };
  app.add_option_function<std::string>("--size", setSize, "The logical size (default: 720x1280)")
      ->type_name("WxH");
  app.add_option("--data-dir", options.dataDirectory,
                 "Where progress is saved (default: $XDG_DATA_HOME/zindle-moor)")
      ->type_name("DIR");
  app.add_option("--config", options.configFile,
                 "Deployment settings, as JSON (default: none, and no network)")
      ->type_name("FILE");
  app.set_version_flag("--version", std::string(kTitle) + " " ZINDLE_VERSION);
}

std::string defaultDataDirectory() {
  // The XDG rules have a relative path ignored.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return std::string(data) + "/zindle-moor";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/zindle-moor";
  throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; give --data-dir");
}

void openStores(const Options& options) {
  if (!options.configFile.empty()) Deployment::getInstance()->load(options.configFile);
  const std::string directory =
      options.dataDirectory.empty() ? defaultDataDirectory() : options.dataDirectory;
  Settings::getInstance()->open(directory);
  CredentialStore::getInstance()->open(directory);
}

void requirePackage() {
  const std::string& root = FileUtils::getInstance()->getRoot();
  if (!std::filesystem::is_directory(root))
    throw std::runtime_error("the game's files are missing from " + root);
}

void setIcon(GlView& view) {
  const auto bytes = FileUtils::getInstance()->readAsset(kIconFile);
  if (const auto icon = bytes ? Image::decode(*bytes) : std::nullopt) view.setIcon(*icon);
}

void play(const Options& options) {
  requirePackage();
  openStores(options);
  Host::setInstance(std::make_unique<DesktopHost>());
  GlView view(kTitle, options.size, GlView::Mode::Window);
  Director::getInstance()->setVisibleSize(options.size);
  Audio::getInstance()->openDevice();

  native_app_init(nullptr);
  Application& application = *Application::getInstance();
  if (!application.start()) throw std::runtime_error("the game could not start");
  setIcon(view);
  MainLoop(view, application).run();

  Audio::getInstance()->closeDevice();
  Settings::getInstance()->close();
}

}  // namespace

int main(int argc, char** argv) {
  shareOneHeap();
  CLI::App app("Zindle Moor, a bubble puzzle game.", "zindle");
  Options options;
  describeOptions(app, options);
  try {
    app.parse(argc, argv);
    play(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& helpOrVersion) {
    return app.exit(helpOrVersion);
  } catch (const std::exception& error) {
    std::cerr << "zindle: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
