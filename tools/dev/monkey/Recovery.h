#pragma once

namespace dev {

class Session;

/// Does what a patient player would to get from wherever the game is to a map with nothing open on it: waits,
/// closes popups, and quits a level once its cannon works. Throws std::runtime_error when the game is locked
/// up.
void recover(Session& session);

}  // namespace dev
