#version 440
#define VARYING out
#define ATTRIBUTE in
#define TEXTURE texture
