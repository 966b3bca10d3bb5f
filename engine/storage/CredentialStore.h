#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

class SecretServiceWorker;

/// Secrets that must stay out of the plain settings. Game thread only.
///
/// They are held in memory and, once the store is open, mirrored in the desktop's secret service. The service
/// can take as long as a password prompt, so it is only ever spoken to in the background; where there is none
/// the secrets last for the run.
class CredentialStore {
 public:
  static CredentialStore* getInstance();

  CredentialStore();
  /// Gives unfinished writes a moment, but never waits for a prompt.
  ~CredentialStore();

  /// Starts fetching the secrets of `profile` (the data directory, so that installations stay apart).
  void open(const std::string& profile);
  /// Whether the service has yet to answer the fetch or a write.
  bool isBusy() const;

  /// Empty when there is no such secret, or it has not arrived yet.
  std::string get(const std::string& name);
  void set(const std::string& name, const std::string& secret);

 private:
  std::map<std::string, std::string> secrets_;
  std::unique_ptr<SecretServiceWorker> service_;
};

}  // namespace engine
