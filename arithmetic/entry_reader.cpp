#include "entry_reader.h"
