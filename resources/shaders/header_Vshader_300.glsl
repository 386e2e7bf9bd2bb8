#version 300 es
#define VARYING out
#define ATTRIBUTE in
#define TEXTURE texture
