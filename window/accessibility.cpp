#include "accessibility.h"

void MacheZugaenglich(TForm1&) {}
