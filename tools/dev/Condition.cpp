/*
 * Tests a claim about the game's state by turning the named member into words and comparing those
 * with the claim's. The constructor only checks that the member exists; the state is read afresh
 * by each call of holds or describeActual, so one object can be asked again and again while the
 * game runs.
 */
#include "tools/dev/Condition.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "tools/dev/Inspect.h"

using namespace engine;

namespace dev {
namespace {

std::string toWord(const Value& value) {
  return value.isString() ? value.asString() : printJson(value);
}

double toNumber(const std::string& word) {
  if (const auto number = parseDouble(word)) return *number;
  throw std::runtime_error(word + " is not a number");
}

}  // namespace

Condition::Condition(const std::vector<std::string>& words)
    : member_(words.front()), claim_(words.begin() + 1, words.end()) {
  if (!describeState().has(member_)) throw std::runtime_error("the state has no " + member_);
}

bool Condition::holds() const {
  const std::vector<std::string> actual = readActual();
  // Two words may be an operator and its operand; any other pair, such as win_game rate_us, falls
  // through to the comparison of whole lists.
  if (claim_.size() == 2) {
    const std::string& operand = claim_[1];
    if (claim_[0] == "has") return std::ranges::count(actual, operand) > 0;
    if (claim_[0] == "lacks") return std::ranges::count(actual, operand) == 0;
    if (claim_[0] == "<") return toNumber(actual.front()) < toNumber(operand);
    if (claim_[0] == ">") return toNumber(actual.front()) > toNumber(operand);
  }
  // Order does not count but repeats do: a b matches b a, yet not a a b.
  return std::ranges::is_permutation(actual, claim_);
}

std::string Condition::describeActual() const {
  return printJson(describeState()[member_]);
}

std::vector<std::string> Condition::readActual() const {
  const Value value = describeState()[member_];
  if (!value.isArray()) return {toWord(value)};
  // The word none makes an empty list claimable and gives front() a word to return.
  if (value.asArray().empty()) return {"none"};
  std::vector<std::string> words;
  for (const Value& element : value.asArray()) words.push_back(toWord(element));
  return words;
}

}  // namespace dev
