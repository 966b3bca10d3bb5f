#pragma once

#include <iosfwd>
#include <string>

namespace dev {

class Session;

/// Runs one line of a script, and throws what its command throws.
void runLine(Session& session, const std::string& line, std::ostream& out);

/// Runs the commands of a `drive` script (docs/development.md) on a launched session. `state` prints to
/// `out`. The first command that fails throws std::runtime_error, with its line's number and text.
void runScript(Session& session, std::istream& script, std::ostream& out);
/// The same for a script in a string, printing to standard output.
void runScript(Session& session, const std::string& script);

}  // namespace dev
