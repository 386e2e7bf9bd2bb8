#version 150
#define VARYING out
#define ATTRIBUTE in
#define TEXTURE texture
