#include "floating_point_fault.h"
