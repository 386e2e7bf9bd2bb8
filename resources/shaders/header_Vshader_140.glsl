#version 140
#define VARYING out
#define ATTRIBUTE in
#define TEXTURE texture
