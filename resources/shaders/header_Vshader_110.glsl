#version 110
#define VARYING varying
#define ATTRIBUTE attribute
#define TEXTURE texture2D
