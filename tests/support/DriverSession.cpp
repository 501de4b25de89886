#include "support/DriverSession.h"

#include <array>
#include <csignal>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

#include "support/DriverRun.h"

namespace testing_support {
namespace {

// Follows every command, so that an answer's end is known even for a command that prints nothing.
constexpr const char* AnswerEnd = "--answer-end--";

} // namespace

DriverSession::DriverSession(const TempDir& dir, const std::string& options) {
    int toDriver[2];
    int fromDriver[2];
    if (pipe(toDriver) != 0 || pipe(fromDriver) != 0) {
        throw std::runtime_error("cannot make the driver's pipes");
    }
    // A driver that died must fail the test, not end the test program on its next command.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string command = HeadlessCommand(dir, options, "-");
    _pid = fork();
    if (_pid == 0) {
        std::signal(SIGPIPE, SIG_DFL);
        dup2(toDriver[0], STDIN_FILENO);
        dup2(fromDriver[1], STDOUT_FILENO);
        for (const int end : {toDriver[0], toDriver[1], fromDriver[0], fromDriver[1]}) {
            close(end);
        }
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toDriver[0]);
    close(fromDriver[1]);
    _commands = fdopen(toDriver[1], "w");
    _answers = fdopen(fromDriver[0], "r");
}

DriverSession::~DriverSession() {
    Finish();
}

std::string DriverSession::Run(const std::string& command) {
    if (_commands == nullptr) {
        return "";
    }
    std::fprintf(_commands, "%s\necho %s\n", command.c_str(), AnswerEnd);
    std::fflush(_commands);
    std::string answer;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), _answers) != nullptr) {
        const std::string line = buffer.data();
        if (line == std::string(AnswerEnd) + "\n") {
            break;
        }
        answer += line;
    }
    if (!answer.empty() && answer.back() == '\n') {
        answer.pop_back();
    }
    return answer;
}

int DriverSession::Finish() {
    if (_pid <= 0) {
        return -1;
    }
    std::fclose(_commands);
    _commands = nullptr;
    // Read to the end, so that nothing it still prints finds its pipe closed.
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), _answers) != nullptr) {
    }
    std::fclose(_answers);
    _answers = nullptr;
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace testing_support
