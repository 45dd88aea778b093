#include <cstdio>

int main(int, char**) {
    std::puts("Ravelin");
    return 0;
}
