#version 310 es
#define VARYING out
#define ATTRIBUTE in
#define TEXTURE texture
