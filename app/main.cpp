/*
 * Hands control to RunProgram with null arguments and returns its exit code.
 */
#include "app/Program.h"

int main() {
    return RunProgram(nullptr, nullptr, nullptr, 0);
}
