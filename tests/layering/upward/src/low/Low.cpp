#include "high/High.h"
#include "Low.h"
