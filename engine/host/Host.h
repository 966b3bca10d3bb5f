#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/host/HostCall.h"

namespace engine {

/// What surrounds the game: the Java side of a phone app, or its counterpart on a desktop. Game thread only.
class Host {
 public:
  /// Never null: until a platform installs its own, a host that has no methods and opens no links.
  static Host* getInstance();
  static void setInstance(std::unique_ptr<Host> host);

  virtual ~Host() = default;

  virtual bool has(const HostMethod& method) = 0;
  virtual HostResult call(const HostMethod& method, std::span<const HostValue> arguments) = 0;

  /// Opens a web or app-store link. Links come from outside, so any other kind (a file, a program, an option
  /// for the opener) is refused. Returns whether it was opened.
  bool openLink(const std::string& link);

 protected:
  /// Gets only links that `openLink` accepted. By default the system's browser opens them.
  virtual bool showLink(const std::string& link);
};

}  // namespace engine
