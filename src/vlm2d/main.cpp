/*
 * Prints a one-line notice and exits with status 0.
 */
#include <cstdio>
int main() { std::puts("vlm2d: not built yet"); return 0; }
