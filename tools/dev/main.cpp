#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/scene/WindowSize.h"
#include "tools/dev/Exhibits.h"
#include "tools/dev/Script.h"
#include "tools/dev/Session.h"

namespace {

void addSizeOption(CLI::App& command, dev::SessionOptions& options) {
  const auto setSize = [&options](const std::string& text) { options.size = engine::parseWindowSize(text); };
  command.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
}

void addDrive(CLI::App& app) {
  static dev::SessionOptions options;
  CLI::App& command = *app.add_subcommand("drive", "Launch the game and run the script on standard input");
  addSizeOption(command, options);
  command.add_option("--data-dir", options.dataDirectory, "Where progress is saved (default: a temporary place)");
  command.add_option("--config", options.configFile, "The deployment settings");
  command.add_option("--seed", options.seed, "The seed of all randomness");
  command.callback([] {
    dev::Session session(options);
    session.launch();
    dev::runScript(session, std::cin, std::cout);
  });
}

void addShow(CLI::App& app) {
  static dev::SessionOptions options{.saves = false};
  static std::string name, file;
  static bool list = false;
  CLI::App& command = *app.add_subcommand("show", "Take a screenshot of a layout, level, screen or effect");
  addSizeOption(command, options);
  command.add_flag("--list", list, "Print the names");
  command.add_option("name", name, "What to show");
  command.add_option("file", file, "The PNG file to write");
  command.callback([] {
    const dev::Exhibits exhibits = dev::listExhibits();
    if (list) {
      for (const auto& exhibit : exhibits) std::cout << exhibit.first << '\n';
      return;
    }
    if (file.empty()) throw std::runtime_error("show needs a name and a file, or --list");
    if (!exhibits.contains(name)) throw std::runtime_error("nothing is called \"" + name + "\"; try show --list");
    dev::Session session(options);
    exhibits.at(name)(session);
    session.saveScreenshot(file);
  });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Runs Zindle Moor with no display, on stepped time and a scripted host.", "zindle-dev");
  app.require_subcommand(1);
  addDrive(app);
  addShow(app);
  try {
    app.parse(argc, argv);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& helpRequest) {
    return app.exit(helpRequest);
  } catch (const std::exception& error) {
    std::cerr << "zindle-dev: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
