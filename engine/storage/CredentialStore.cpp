#include "engine/storage/CredentialStore.h"

#include "engine/net/Url.h"
#include "engine/storage/SecretServiceWorker.h"

namespace engine {

CredentialStore* CredentialStore::getInstance() {
  static CredentialStore instance;
  return &instance;
}

CredentialStore::CredentialStore() = default;
CredentialStore::~CredentialStore() = default;

void CredentialStore::open(const std::string& profile) {
  // The service takes UTF-8 only, which a path need not be.
  service_ = std::make_unique<SecretServiceWorker>(percentEncode(profile));
}

bool CredentialStore::isBusy() const {
  return service_ && service_->isBusy();
}

std::string CredentialStore::get(const std::string& name) {
  // Merging keeps what was set meanwhile, which is newer than what the service had.
  if (service_) secrets_.merge(service_->takeFetched());
  const auto secret = secrets_.find(name);
  return secret == secrets_.end() ? std::string() : secret->second;
}

void CredentialStore::set(const std::string& name, const std::string& secret) {
  if (get(name) == secret) return;
  secrets_[name] = secret;
  if (service_) service_->write(name, secret);
}

}  // namespace engine
