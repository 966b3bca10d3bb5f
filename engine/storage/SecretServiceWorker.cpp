/*
 * Mirrors named secrets in the desktop's secret service through blocking libsecret calls, made on
 * one background thread. `run` fetches once, then sleeps until `write` queues something, and
 * stores the queue as a batch. `mutex_` guards both maps and both flags but is free during the
 * service calls, so `write`, `takeFetched` and `isBusy` do not wait for the service. `changed_`
 * works in both directions: it wakes the thread for work or for the end, and the destructor once
 * the work is done.
 */
#include "engine/storage/SecretServiceWorker.h"

#include <libsecret/secret.h>

#include <chrono>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kProfileAttribute = "profile";
constexpr const char* kNameAttribute = "name";
constexpr std::chrono::seconds kGraceAtExit(1);

const SecretSchema* getSchema() {
  static const SecretSchema schema = [] {
    // Zeroing matters: the first attribute without a name ends the list.
    SecretSchema made{};
    made.name = "com.zindle.Credential";
    made.attributes[0] = {kProfileAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
    made.attributes[1] = {kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
    return made;
  }();
  return &schema;
}

/// Receives the error of one call, and logs it.
class LoggedError {
 public:
  // The temporary in `LoggedError().receive()` lives until the end of the full expression, so this
  // runs after the call has filled in its error.
  ~LoggedError() {
    if (error_) logDebug("No secret service, so secrets last for this run only: %s", error_->message);
    g_clear_error(&error_);
  }

  GError** receive() { return &error_; }

 private:
  GError* error_ = nullptr;
};

std::string nameOf(SecretRetrievable* item) {
  g_autoptr(GHashTable) attributes = secret_retrievable_get_attributes(item);
  const auto* name = static_cast<const char*>(g_hash_table_lookup(attributes, kNameAttribute));
  return name ? name : "";
}

std::string secretOf(SecretRetrievable* item, GCancellable* cancellable) {
  g_autoptr(SecretValue) value =
      secret_retrievable_retrieve_secret_sync(item, cancellable, LoggedError().receive());
  // A secret that is not plain text gives null here and, like a failed retrieval, becomes an empty
  // string.
  const char* text = value ? secret_value_get_text(value) : nullptr;
  return text ? text : "";
}

}  // namespace

// `thread_` is the last member, so all that `run` touches is built before the thread starts.
SecretServiceWorker::SecretServiceWorker(std::string profile)
    : profile_(std::move(profile)),
      cancellable_(g_cancellable_new(), g_object_unref),
      thread_([this] { run(); }) {}

// Waits up to a second for `busy_` to clear, then cancels, so that a call stuck at a prompt
// returns and `join` can finish. Writes still queued by then are dropped.
SecretServiceWorker::~SecretServiceWorker() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, kGraceAtExit, [this] { return !busy_; });
    stopping_ = true;
  }
  changed_.notify_all();
  g_cancellable_cancel(cancellable_.get());
  thread_.join();
}

SecretServiceWorker::Secrets SecretServiceWorker::takeFetched() {
  const std::lock_guard lock(mutex_);
  return std::exchange(fetched_, {});
}

void SecretServiceWorker::write(const std::string& name, const std::string& secret) {
  const std::lock_guard lock(mutex_);
  // A second write of a name that is still queued replaces the first.
  unwritten_[name] = secret;
  busy_ = true;
  changed_.notify_all();
}

bool SecretServiceWorker::isBusy() const {
  const std::lock_guard lock(mutex_);
  return busy_;
}

void SecretServiceWorker::run() {
  Secrets fetched = fetch();
  std::unique_lock lock(mutex_);
  fetched_ = std::move(fetched);
  while (true) {
    // Worked out anew under the lock, so writes that came in during the fetch or a store are
    // picked up in this pass. The flag stays true while a batch is being stored.
    busy_ = !unwritten_.empty();
    changed_.notify_all();
    changed_.wait(lock, [this] { return busy_ || stopping_; });
    if (stopping_) return;

    const Secrets batch = std::exchange(unwritten_, {});
    lock.unlock();
    store(batch);
    lock.lock();
  }
}

SecretServiceWorker::Secrets SecretServiceWorker::fetch() {
  const auto flags =
      static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
  // Only the profile is given, so items match whatever their name. A failed search gives a null
  // list, and so no secrets.
  GList* items = secret_password_search_sync(getSchema(), flags, cancellable_.get(), LoggedError().receive(),
                                             kProfileAttribute, profile_.c_str(), nullptr);
  Secrets secrets;
  for (GList* link = items; link; link = link->next) {
    auto* item = static_cast<SecretRetrievable*>(link->data);
    secrets[nameOf(item)] = secretOf(item, cancellable_.get());
  }
  g_list_free_full(items, g_object_unref);
  return secrets;
}

void SecretServiceWorker::store(const Secrets& secrets) {
  for (const auto& [name, secret] : secrets) {
    const std::string label = name + " of " + profile_;
    secret_password_store_sync(getSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                               cancellable_.get(), LoggedError().receive(), kProfileAttribute,
                               profile_.c_str(), kNameAttribute, name.c_str(), nullptr);
  }
}

}  // namespace engine
