#version 460
#define VARYING out
#define ATTRIBUTE in
#define TEXTURE texture
