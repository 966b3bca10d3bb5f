#pragma once

#include <functional>
#include <map>
#include <string>

namespace dev {

class Session;

/// Each brings a new session to the moment that `zindle-dev show` takes its picture.
using Exhibits = std::map<std::string, std::function<void(Session&)>>;

/// Every layout by its name, the levels as "level-N", and the screens and effects that nothing opens.
Exhibits listExhibits();

}  // namespace dev
