#version 330
#define VARYING out
#define ATTRIBUTE in
#define TEXTURE texture
