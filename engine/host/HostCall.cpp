/*
 * Gives typed access to the values that come back from the host, and forwards each HostMethod to
 * it. The current host is looked up at every call, so a HostMethod stays usable after another host
 * is installed.
 */
#include "engine/host/HostCall.h"

#include "engine/host/Host.h"

namespace engine {
namespace {

template <class Type>
Type valueOr(const HostValue& value, Type fallback) {
  // Matches the exact alternative and converts nothing: with an int 3 inside, asDouble(0.5) gives
  // 0.5.
  const Type* held = std::get_if<Type>(&value);
  return held ? *held : fallback;
}

}  // namespace

HostResult HostResult::of(HostValue value) {
  HostResult result;
  result.reached_ = true;
  result.value_ = std::move(value);
  return result;
}

HostResult HostResult::ofObject(Fields fields) {
  // Reached, with a null value: the plain getters answer their fallback, and only the fields carry
  // data.
  HostResult result = of();
  result.fields_ = std::move(fields);
  return result;
}

bool HostResult::asBool(bool fallback) const {
  return valueOr(value_, fallback);
}

int HostResult::asInt(int fallback) const {
  return valueOr(value_, fallback);
}

double HostResult::asDouble(double fallback) const {
  return valueOr(value_, fallback);
}

std::string HostResult::asString(std::string fallback) const {
  return valueOr(value_, std::move(fallback));
}

HostResult HostResult::operator[](std::string_view field) const {
  const auto found = fields_.find(field);
  // An absent field reads as not reached, a null one as reached.
  return found == fields_.end() ? notFound() : of(found->second);
}

bool HostMethod::exists() const {
  return Host::getInstance()->has(*this);
}

HostResult HostMethod::call(std::initializer_list<HostValue> arguments) const {
  return Host::getInstance()->call(*this, arguments);
}

}  // namespace engine
