#pragma once

#include <string>

/// The backend's side of the protocol. It shares no code with the game's, so that a fault cannot cancel out.
/// Both give an empty string for what they cannot decode.
namespace dev {

/// The JSON text of a request's body.
std::string decodeBody(const std::string& body);
std::string decryptToken(const std::string& text, const std::string& key);

}  // namespace dev
