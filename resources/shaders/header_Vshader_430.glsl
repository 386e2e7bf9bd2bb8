#version 430
#define VARYING out
#define ATTRIBUTE in
#define TEXTURE texture
