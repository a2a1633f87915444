#pragma once
// A loopback SQL Server Browser for tests: on UDP 127.0.0.1:1434, the port where a client asks
// for the TCP port of a named instance, it answers every request with the port of its one
// instance and records the instance name that each request asked for.
//
//     tds::TdsResponder server;
//     tds::SqlBrowser browser("SQLEXPRESS", server.Port());
//     ... connect to "127.0.0.1\SQLEXPRESS" ...
//     EXPECT_EQ(browser.InstancesAskedFor(), std::vector<std::string>{"SQLEXPRESS"});
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tds {

class SqlBrowser {
public:
    // Throws when the port is taken.
    SqlBrowser(std::string instance, int tcpPort);
    ~SqlBrowser();
    SqlBrowser(const SqlBrowser&) = delete;
    SqlBrowser& operator=(const SqlBrowser&) = delete;

    // The instance name of every request, in the order received.
    std::vector<std::string> InstancesAskedFor() const;

private:
    void Serve();

    std::string instance_;
    int tcpPort_;
    int socket_ = -1;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> asked_;
    std::thread thread_;
};

}  // namespace tds
