// Writes the window's texts and names as the page builds its markup from them
// (window_layout.h) to standard output, for the page's build. Exit code 1 when it cannot write.

#include "window_layout.h"

#include <iostream>

int main() {
    std::cout << windowLayoutJson() << '\n';
    std::cout.flush();
    return std::cout ? 0 : 1;
}
