/*
 * Runs a throwaway MariaDB server for tests. The constructor creates a temporary folder, picks a
 * free loopback port and runs mariadb-install-db to build the data folder. It then writes an init
 * SQL file creating database shop and the account, starts mariadbd on that port and polls until it
 * accepts connections. Any failing step ends the constructor early with failure_ naming the log to
 * read. The destructor stops the server and deletes the folder only when no failure was recorded,
 * so logs remain after a failed start. Start forks and execs each program with its output sent to
 * a log file.
 */
#include "db/mariadb_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

namespace {

// Memory-backed storage makes the data folder's creation take about a second instead of six.
std::filesystem::path NewFolder() {
    std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    // mkdtemp rewrites the XXXXXX in place; an empty path signals failure and stops the
    // constructor.
    std::string pattern = (base / "shop-mariadb-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

// Binding port 0 lets the kernel choose a free port, which getsockname reads back. The probe is
// closed so the server can bind that port.
int FreePort() {
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

// True once a TCP connection to the loopback port succeeds, which is how readiness is detected.
bool Accepts(int port) {
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(port);
    bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

// Server options shared by the data folder's creation and the server: no configuration files,
// and no waiting for the disk.
std::vector<std::string> CommonOptions(const std::filesystem::path& folder) {
    std::vector<std::string> options = {"--no-defaults", "--datadir=" + (folder / "data").string(),
                                        "--innodb-flush-method=nosync",
                                        "--innodb-buffer-pool-size=16M"};
    // mariadbd will not run as root unless told so with --user=root.
    if (geteuid() == 0) {
        options.push_back("--user=root");
    }
    return options;
}

// Forks. The child builds a null-terminated argv with the program as argv[0], sends stdout
// (truncated) and stderr (appended) to the log, and execs. If either redirect or exec fails, the
// child exits with 127. The parent returns the pid.
pid_t Start(const std::string& program, const std::vector<std::string>& arguments,
            const std::filesystem::path& log) {
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        if (freopen(log.c_str(), "w", stdout) && freopen(log.c_str(), "a", stderr)) {
            execv(program.c_str(), argv.data());
        }
        _exit(127);
    }
    return pid;
}

}  // namespace

MariaDbServer::MariaDbServer(const std::string& user, const std::string& password)
    : folder_(NewFolder()), port_(FreePort()) {
    if (folder_.empty()) {
        failure_ = "no data folder";
        return;
    }
    std::vector<std::string> install = CommonOptions(folder_);
    // Gives root a normal login and leaves out the test database.
    install.insert(install.end(), {"--auth-root-authentication-method=normal", "--skip-test-db"});
    int status = 0;
    // Waits for the installer to end; a non-zero exit or a signal counts as failure.
    waitpid(Start("/usr/bin/mariadb-install-db", install, folder_ / "install.log"), &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        failure_ = "mariadb-install-db failed; see " + (folder_ / "install.log").string();
        return;
    }
    std::ofstream(folder_ / "init.sql")
        << "CREATE DATABASE shop CHARACTER SET utf8mb4;\n"
        << "CREATE USER '" << user << "'@'127.0.0.1' IDENTIFIED BY '" << password << "';\n"
        << "GRANT ALL ON shop.* TO '" << user << "'@'127.0.0.1';\n";
    std::vector<std::string> serve = CommonOptions(folder_);
    serve.insert(serve.end(), {"--port=" + std::to_string(port_), "--bind-address=127.0.0.1",
                               "--socket=" + (folder_ / "socket").string(), "--skip-name-resolve",
                               "--init-file=" + (folder_ / "init.sql").string()});
    pid_ = Start("/usr/sbin/mariadbd", serve, folder_ / "server.log");
    // Polls every 50 ms for up to 30 s, and stops early if waitpid shows the server has already
    // exited.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!Accepts(port_)) {
        if (std::chrono::steady_clock::now() > deadline || waitpid(pid_, &status, WNOHANG) != 0) {
            failure_ = "mariadbd did not come up; see " + (folder_ / "server.log").string();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// SIGTERM, then a wait so the process is gone before the folder is removed.
MariaDbServer::~MariaDbServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (!folder_.empty() && failure_.empty()) {
        std::filesystem::remove_all(folder_);
    }
}
