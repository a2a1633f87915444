/*
 * Answers SQL Server Browser instance requests on loopback. The constructor binds UDP port 1434
 * and starts a thread that polls the socket, records each requested name under the mutex and
 * replies with one fixed answer naming the instance and its TCP port. The destructor sets the stop
 * flag, waits for the thread, then closes the socket.
 */
#include "tds/sql_browser.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace tds {

namespace {

constexpr int kBrowserPort = 1434;
// The poll timeout bounds how long the destructor waits for the loop to notice stop_.
constexpr int kPollMs = 50;
// A unicast request for one instance: this byte, then the instance name.
constexpr char kInstanceRequest = 0x04;
// The answer: this byte, the length of the text (two bytes, little-endian), then the text.
constexpr char kResponse = 0x05;

}  // namespace

SqlBrowser::SqlBrowser(std::string instance, int tcpPort)
    : instance_(std::move(instance)), tcpPort_(tcpPort) {
    socket_ = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(kBrowserPort);
    // The socket is closed before throwing because the destructor does not run for a failed
    // constructor, and no thread has started yet.
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        const std::string error = std::strerror(errno);
        close(socket_);
        throw std::runtime_error("the browser's UDP port 1434 is taken: " + error);
    }
    thread_ = std::thread([this] { Serve(); });
}

SqlBrowser::~SqlBrowser() {
    stop_ = true;
    thread_.join();
    close(socket_);
}

std::vector<std::string> SqlBrowser::InstancesAskedFor() const {
    std::lock_guard lock(mutex_);
    return asked_;
}

void SqlBrowser::Serve() {
    const std::string text = "ServerName;LOOPBACK;InstanceName;" + instance_ +
                             ";IsClustered;No;Version;16.0.1000.6;tcp;" + std::to_string(tcpPort_) +
                             ";;";
    // The length goes low byte first: a 60-byte text gives 0x3C, then 0x00.
    std::string answer{kResponse, static_cast<char>(text.size() & 0xff),
                       static_cast<char>(text.size() >> 8)};
    answer += text;
    while (!stop_) {
        pollfd wait{socket_, POLLIN, 0};
        if (poll(&wait, 1, kPollMs) <= 0) {
            continue;
        }
        char request[1024];
        sockaddr_in client{};
        socklen_t size = sizeof client;
        const ssize_t length = recvfrom(socket_, request, sizeof request, 0,
                                        reinterpret_cast<sockaddr*>(&client), &size);
        // Empty datagrams and any other request type get no answer.
        if (length < 1 || request[0] != kInstanceRequest) {
            continue;
        }
        {
            std::lock_guard lock(mutex_);
            // The name may come with its terminating zero.
            asked_.emplace_back(request + 1, strnlen(request + 1, length - 1));
        }
        // The reply goes to the address the request came from.
        sendto(socket_, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&client),
               size);
    }
}

}  // namespace tds
