#pragma once
// A private MariaDB server for one test suite: a fresh data folder, a free loopback port, a
// database "shop" and an account for it. Stopped and removed at the end.
#include <sys/types.h>

#include <filesystem>
#include <string>

class MariaDbServer {
public:
    MariaDbServer(const std::string& user, const std::string& password);
    ~MariaDbServer();
    MariaDbServer(const MariaDbServer&) = delete;
    MariaDbServer& operator=(const MariaDbServer&) = delete;

    // Empty when the server came up; otherwise what went wrong.
    const std::string& failure() const { return failure_; }
    std::string port() const { return std::to_string(port_); }

private:
    std::filesystem::path folder_;
    int port_ = 0;
    pid_t pid_ = -1;
    std::string failure_;
};
