#version 410
#define VARYING out
#define ATTRIBUTE in
#define TEXTURE texture
