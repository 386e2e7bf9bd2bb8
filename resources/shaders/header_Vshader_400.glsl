#version 400
#define VARYING out
#define ATTRIBUTE in
#define TEXTURE texture
