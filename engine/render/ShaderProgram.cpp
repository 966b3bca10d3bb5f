/*
 * Compiles a vertex and a fragment shader and links them into one program, with compile errors
 * surfacing only at the link.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <stdexcept>
#include <string>

namespace engine {

namespace {

void attachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  // The compile status is not read here: a shader that failed to compile makes the link fail, and
  // checkLinked() throws.
  glAttachShader(program, shader);
  // Only marks the shader, which lives on while it is attached to the program.
  glDeleteShader(shader);
}

void checkLinked(GLuint program) {
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  char reason[256] = "";
  glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
  throw std::runtime_error(std::string("the graphics driver refused a shader: ") + reason);
}

}  // namespace

unsigned linkShaderProgram(const char* vertexShader, const char* fragmentShader,
                           std::initializer_list<const char*> attributes) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, vertexShader);
  attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
  // Must come before glLinkProgram(), since a binding takes effect at the next link.
  for (GLuint number = 0; const char* name : attributes) glBindAttribLocation(program, number++, name);
  glLinkProgram(program);
  checkLinked(program);
  return program;
}

}  // namespace engine
