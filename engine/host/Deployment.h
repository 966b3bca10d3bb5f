#pragma once

#include <string>

namespace engine {

/// The addresses, ids and keys that differ from one deployment to the next. All are empty by default, and a
/// service without an address is never contacted.
struct Deployment {
  /// The settings in force.
  static Deployment* getInstance();

  /// Replaces the settings by those of a JSON file, whose members are named like the fields in snake case.
  /// Throws std::runtime_error with a one-line message, changing nothing, when the file is not valid.
  void load(const std::string& path);

  std::string backendUrl;
  std::string socialAppId;
  /// The 16 characters, shared with the backend, that the access token is encrypted with.
  std::string tokenKey;
  /// Ends with a slash.
  std::string graphUrl;
  std::string supportUrl;
  std::string privacyUrl;
  std::string termsUrl;
  std::string sharePictureUrl;
  std::string giftObjectId;
  std::string lifeObjectId;
  std::string ticketObjectId;
};

}  // namespace engine
