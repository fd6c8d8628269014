#include <string>
#include <vector>

#include "platform/app/application.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return rumbler::RunApplication(args);
}
