#pragma once
// Starting the game as a separate process for the kill and corrupt-file runs: headless, output
// to /dev/null (or a file), with extra environment entries.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace killrun {

inline pid_t launchGame(const std::vector<std::string>& argsIn,
                        const std::vector<std::string>& extraEnv,
                        const std::string& output = "/dev/null") {
    std::vector<std::string> args = argsIn;
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        bool replaced = false;
        for (const auto& x : extraEnv) {
            const auto eq = x.find('=');
            // The compared length includes the '=', so BK_A=1 replaces an inherited BK_A=0 but
            // leaves BK_AB=0 alone.
            replaced = replaced || std::strncmp(*e, x.c_str(), eq + 1) == 0;
        }
        if (!replaced) {
            env.emplace_back(*e);
        }
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    env.push_back("SDL_VIDEODRIVER=dummy");
    env.push_back("SDL_AUDIODRIVER=dummy");
    // These pointers reach into the strings of args and env, so both lists must be complete by
    // now: a later push_back could move the strings.
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Comes after the open, so stderr shares stdout's file and offset.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits for the game; kills it after `seconds` (a hang). Gives the wait status, or -1 for a hang.
inline int waitGame(pid_t pid, double seconds) {
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    // Reaps the killed child; its status is dropped, so a game that exits just after the last poll
    // still counts as a hang.
    waitpid(pid, &status, 0);
    return -1;
}

// Runs `lane(i)` for lanes 0 .. n-1 (one to four of them) on threads of their own, and waits
// for them all.
template <class Lane>
void runLanes(int lanes, Lane lane) {
    std::vector<std::thread> threads;
    for (int i = 0; i < std::max(1, std::min(lanes, 4)); ++i) {
        threads.emplace_back(lane, i);
    }
    for (auto& t : threads) {
        t.join();
    }
}

}  // namespace killrun
