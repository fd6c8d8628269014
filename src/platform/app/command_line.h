#pragma once
#include <string>
#include <vector>

#include "platform/app/options.h"

namespace rumbler {

struct CommandLineResult {
    Options options;
    std::string error;  // empty when the arguments were good
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace rumbler
