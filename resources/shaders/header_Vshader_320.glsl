#version 320 es
#define VARYING out
#define ATTRIBUTE in
#define TEXTURE texture
