#include <cstdio>
int main() { std::puts("vlm3d: not built yet"); return 0; }
