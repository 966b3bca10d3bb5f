#pragma once

#include <map>
#include <string>

#include "engine/host/Host.h"

/// Answers what a desktop knows about the app, and opens links in the browser. It has no social network,
/// videos or promotions: those methods are not found.
class DesktopHost : public engine::Host {
 public:
  /// The settings must be open and the deployment loaded: a first launch stores the device id.
  DesktopHost();

  bool has(const engine::HostMethod& method) override;
  engine::HostResult call(const engine::HostMethod& method, std::span<const engine::HostValue>) override;

 private:
  /// By the name of the main activity's method.
  std::map<std::string, engine::HostValue> answers_;
};
