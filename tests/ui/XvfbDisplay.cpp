// The windowed tests share the renderer tests' X display helper.
#include "render/XvfbDisplay.cpp"
