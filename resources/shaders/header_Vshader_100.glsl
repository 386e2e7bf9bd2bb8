// VERSION 100
#define VARYING varying
#define ATTRIBUTE attribute
#define TEXTURE texture2D
