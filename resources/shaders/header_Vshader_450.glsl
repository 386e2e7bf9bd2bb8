#version 450
#define VARYING out
#define ATTRIBUTE in
#define TEXTURE texture
