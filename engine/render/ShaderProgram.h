#pragma once

#include <initializer_list>

namespace engine {

/// Returns the GL name of a program whose attributes are numbered in the order given. Needs a context. Throws
/// std::runtime_error when the driver refuses it.
unsigned linkShaderProgram(const char* vertexShader, const char* fragmentShader,
                           std::initializer_list<const char*> attributes);

}  // namespace engine
