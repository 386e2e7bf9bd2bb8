#pragma once
#include "low/Low2.h"
