#pragma once

namespace test {

/// Steps the engine until no request is under way.
void finishRequests();

}  // namespace test
