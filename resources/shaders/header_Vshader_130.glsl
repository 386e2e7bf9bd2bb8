#version 130
#define VARYING out
#define ATTRIBUTE in
#define TEXTURE texture2D
