/*
 * Fills a Deployment from a flat JSON object by means of a table that ties each member name to a
 * field and to the form its text must have. load() checks each member against that table and
 * writes into a fresh object, which replaces the current settings only after the whole file has
 * passed.
 */
#include "engine/host/Deployment.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/FileUtils.h"
#include "engine/core/Json.h"
#include "engine/net/Url.h"
#include "engine/storage/Xxtea.h"

namespace engine {
namespace {

enum class Form { Text, WebAddress, Key };

struct Setting {
  std::string_view name;
  // A pointer to member, so that one loop in load() can fill whichever field the name selects.
  std::string Deployment::*field;
  Form form;
};

constexpr Setting kSettings[] = {
    {"backend_url", &Deployment::backendUrl, Form::WebAddress},
    {"social_app_id", &Deployment::socialAppId, Form::Text},
    {"token_key", &Deployment::tokenKey, Form::Key},
    {"graph_url", &Deployment::graphUrl, Form::WebAddress},
    {"support_url", &Deployment::supportUrl, Form::WebAddress},
    {"privacy_url", &Deployment::privacyUrl, Form::WebAddress},
    {"terms_url", &Deployment::termsUrl, Form::WebAddress},
    {"share_picture_url", &Deployment::sharePictureUrl, Form::WebAddress},
    {"gift_object_id", &Deployment::giftObjectId, Form::Text},
    {"life_object_id", &Deployment::lifeObjectId, Form::Text},
    {"ticket_object_id", &Deployment::ticketObjectId, Form::Text},
};

/// Null when the value will do.
const char* findFault(const Value& value, Form form) {
  if (!value.isString()) return "must be a string";
  const std::string text = value.asString();
  // An empty string passes in every form: a "token_key" of "" is accepted although its length is
  // not 16.
  if (text.empty()) return nullptr;
  if (form == Form::WebAddress && !isWebUrl(text)) return "must be an http or https address";
  if (form == Form::Key && text.size() != kXxteaKeySize) return "must be 16 characters long";
  return nullptr;
}

}  // namespace

Deployment* Deployment::getInstance() {
  static Deployment instance;
  return &instance;
}

void Deployment::load(const std::string& path) {
  const auto text = FileUtils::readFile(path);
  if (!text) throw std::runtime_error("cannot read " + path);
  const auto root = parseJson(*text);
  if (!root || !root->isDictionary()) throw std::runtime_error(path + " is not a JSON object");

  // Starts from empty fields, so a setting that the file leaves out becomes empty and does not
  // keep its earlier value.
  Deployment loaded;
  for (const auto& [name, value] : root->asDictionary()) {
    const auto* setting = std::ranges::find(kSettings, name, &Setting::name);
    // The end of the table must be ruled out first, because `setting->form` cannot be read there.
    const char* fault = setting == std::end(kSettings) ? "is not a setting" : findFault(value, setting->form);
    if (fault) throw std::runtime_error(path + ": " + printJson(name) + " " + fault);
    loaded.*setting->field = value.asString();
  }
  *this = std::move(loaded);
}

}  // namespace engine
