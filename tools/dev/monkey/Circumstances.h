#pragma once

#include <string>
#include <vector>

/// Script lines for what the monkey's fingers cannot do.
namespace dev {

class Dice;

/// Sets the date, and makes up a player's saved data, a phone and an account. For before the first wait.
std::vector<std::string> inventStart(Dice& dice);
/// Makes the host or the backend start or stop failing, or answer sooner or later.
std::string inventMishap(Dice& dice);

}  // namespace dev
