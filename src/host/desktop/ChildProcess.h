#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Another program, started without a shell and never waited for. It may outlive the client.
class ChildProcess {
public:
    enum class Output { Discard, Keep };

    /// Looks the first word up in PATH. Null when it cannot be started.
    static std::unique_ptr<ChildProcess> start(std::vector<std::string> command, Output output);

    ChildProcess(pid_t id, int outputPipe) : id_(id), outputPipe_(outputPipe) {}
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The exit status, given once, when the program has ended; -1 if it was killed.
    std::optional<int> poll();
    const std::string& output() const { return output_; }

private:
    pid_t id_;
    int outputPipe_;
    std::string output_;
};
