#pragma once
// OpenGL 3.3 core through the system's GL library, which exports the core entry points directly.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
