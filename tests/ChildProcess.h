#pragma once

#include <csignal>
#include <cstddef>
#include <exception>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define STOCKTURNIER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STOCKTURNIER_ASAN 1
#endif
#endif

namespace testchild {

// Runs body in a forked child and returns what it reported, or how the child ended when it did
// not end normally. Keeps limits and a changed user out of the test process.
inline std::string RunInChild(const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "no fork";
    if (child == 0) {
        ::close(channel[0]);
        // The child never returns into the test runner, which would go on with the other tests.
        std::string report;
        try {
            report = body();
        } catch (const std::exception& error) {
            report = std::string("child threw ") + error.what();
        } catch (...) {
            report = "child threw";
        }
        const bool written =
            ::write(channel[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    std::string report;
    char chunk[256];
    ssize_t got;
    while ((got = ::read(channel[0], chunk, sizeof chunk)) > 0)
        report.append(chunk, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return "child killed by signal " + std::to_string(WTERMSIG(status));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed";
    return report;
}

// Limits the child's address space to what it uses now and the given room more.
inline bool LimitAddressSpace(std::size_t room) {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    if (!(statm >> pages))
        return false;
    const std::size_t used = pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const rlimit limit{used + room, used + room};
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

// Makes the child's writes past the given size of a file fail with EFBIG, as a full disk fails
// them, instead of ending the child with SIGXFSZ.
inline bool LimitFileSize(std::size_t bytes) {
    const rlimit limit{bytes, bytes};
    return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

} // namespace testchild
