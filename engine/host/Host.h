#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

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

  /// Whether it is a web or an app-store link. Links come from outside, and any other kind could name a file,
  /// a program or an option of the opener.
  static bool isSafeLink(std::string_view link);
  /// Opens the link if it is safe. Returns whether it was opened.
  bool openLink(const std::string& link);

 protected:
  /// Gets only links that `openLink` accepted. By default the system's browser opens them.
  virtual bool showLink(const std::string& link);
};

}  // namespace engine
