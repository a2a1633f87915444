#pragma once
// A loopback TCP listener that plays an SQL Server for one connection just far enough to read
// the client's TDS login packet, decodes it and closes the connection.
#include <future>
#include <optional>
#include <string>
#include <thread>

struct TdsLogin {
    std::string hostName, userName, password, appName, serverName, database;  // UTF-8
};

class TdsLoginListener {
public:
    // Listens on 127.0.0.1 at a free port, for a connection within waitMs.
    explicit TdsLoginListener(int waitMs = 5000);
    ~TdsLoginListener();
    TdsLoginListener(const TdsLoginListener&) = delete;
    TdsLoginListener& operator=(const TdsLoginListener&) = delete;

    int port() const { return port_; }
    // The login of the first connection; empty when none arrived in time.
    std::optional<TdsLogin> Login();

private:
    void Serve();

    int waitMs_;
    int socket_ = -1;
    int port_ = 0;
    std::promise<std::optional<TdsLogin>> login_;
    std::thread thread_;
};
