/*
 * Keeps the one current host and guards the opening of links. Before a platform installs a host,
 * and after a null one is installed, a host that reaches no method takes its place, so callers
 * need no null check. openLink() tests the scheme before it calls the virtual showLink(), so a
 * host that overrides showLink() still gets the test.
 */
#include "engine/host/Host.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

class AbsentHost : public Host {
 public:
  bool has(const HostMethod&) override { return false; }
  HostResult call(const HostMethod&, std::span<const HostValue>) override { return HostResult::notFound(); }

 private:
  bool showLink(const std::string&) override { return false; }
};

std::unique_ptr<Host>& currentHost() {
  static std::unique_ptr<Host> host = std::make_unique<AbsentHost>();
  return host;
}

}  // namespace

Host* Host::getInstance() {
  return currentHost().get();
}

void Host::setInstance(std::unique_ptr<Host> host) {
  // The previous host is destroyed here, so a pointer from getInstance() must not be kept across
  // this call.
  currentHost() = host ? std::move(host) : std::make_unique<AbsentHost>();
}

bool Host::isSafeLink(std::string_view link) {
  return isWebUrl(link) || hasScheme(link, "market");
}

bool Host::openLink(const std::string& link) {
  if (isSafeLink(link)) return showLink(link);
  logError("Not opening a link that is neither a web nor a store link");
  return false;
}

bool Host::showLink(const std::string& link) {
  // SDL hands the link to the system's opener as one argument; no shell reads it.
  if (SDL_OpenURL(link.c_str()) == 0) return true;
  logError("Could not open a link: %s", SDL_GetError());
  return false;
}

}  // namespace engine
