#version 420
#define VARYING out
#define ATTRIBUTE in
#define TEXTURE texture
