/*
 * Starts another program with its standard output sent to a pipe or to /dev/null, and lets the
 * caller ask from time to time whether it has ended. start hands the read end of the pipe to the
 * new object, poll collects text and status without blocking, and the destructor closes the pipe
 * but leaves the program running.
 */
#include "host/desktop/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

std::unique_ptr<ChildProcess> ChildProcess::start(std::vector<std::string> command, Output output)
{
    // Without O_NONBLOCK the read in poll would hang while the program is silent.
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return nullptr;
    const auto [readEnd, writeEnd] = ends;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The duplicate on standard output does not inherit close-on-exec, so it survives into the new
    // program.
    if (output == Output::Keep)
        posix_spawn_file_actions_adddup2(&files, writeEnd, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // A browser must not inherit, and so keep open, the connection to the game server.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    // These pointers refer to the strings in command, which must stay unchanged until the spawn
    // call returns. The list ends with a null pointer, as exec requires.
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);

    pid_t id = 0;
    const bool started = posix_spawnp(&id, words.front(), &files, nullptr, words.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    close(writeEnd);
    if (started)
        return std::make_unique<ChildProcess>(id, readEnd);
    close(readEnd);
    return nullptr;
}

ChildProcess::~ChildProcess()
{
    close(outputPipe_);
}

std::optional<int> ChildProcess::poll()
{
    int status = -1;
    // Asked before the pipe is drained, so that once the program has ended its last output is
    // still picked up below. When the status was already collected, waitpid fails, status keeps
    // its -1 and poll returns -1.
    const bool hasEnded = waitpid(id_, &status, WNOHANG) != 0;
    std::array<char, 1024> chunk{};
    for (ssize_t count = 0; (count = read(outputPipe_, chunk.data(), chunk.size())) > 0;)
        output_.append(chunk.data(), count);
    if (!hasEnded)
        return std::nullopt;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
