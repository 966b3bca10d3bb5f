/*
 * Keeps a boost count in memory and stores it in the settings as a small JSON text under its own
 * key. To change the saved stock, call `Load`, `SetCount` and `Save` in that order.
 */
#include "Classes/shell/wallet/Boost.h"

#include "Classes/services/online/JsonConverter.h"
#include "engine/core/Format.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr const char* kCountMember = "count";

}  // namespace

Boost::Boost(BoostTypes type, ICountChanged* listener, std::string key)
    : type(type), key(std::move(key)), listener(listener) {}

// `Bomb`, number 1, is saved under "1_boost"; renumbering a kind would detach it from its saved
// count.
Boost::Boost(BoostTypes type, ICountChanged* listener)
    : Boost(type, listener, format("%d_boost", static_cast<int>(type))) {}

void Boost::SetCount(const int& newCount) {
  count = newCount;
  if (listener) listener->OnCountChanged(this, count);
}

void Boost::Save() const {
  Settings::getInstance()->setString(key, JsonConverter::sharedConverter()->strFrom({{kCountMember, count}}));
}

bool Boost::Load() {
  const std::string text = Settings::getInstance()->getString(key);
  if (text.empty()) return false;
  SetCount(JsonConverter::sharedConverter()->dictionaryFrom(text)[kCountMember].asInt(count));
  return true;
}
