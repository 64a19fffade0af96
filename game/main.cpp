// The zub executable: starts the game (see app/ for the start-up sequence).
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::puts("zub: the game is being assembled");
    return 0;
}
