#pragma once
// The editor's window connected through FreeTDS to the loopback responder: the program folder,
// globals and window of testing_support::ShopWindow, with the connection panel filled in for an
// SQL login to the responder, and the statements the server received read back in GBK.
//
//     testing_support::TdsShopWindow shop;
//     shop.ShowRows({testing_support::ShopItem(1, 1, 2, 46708)});
//     shop.Connect();
//     shop.Window().OpenCategory(0, 0);
//     EXPECT_EQ(shop.Sent(), (std::vector<SentStatement>{...}));
#include <ostream>
#include <string>
#include <vector>

#include "support/shop_window.h"
#include "tds/tds_responder.h"

namespace testing_support {

// A statement as the server received it: its text and its parameter values, in GBK.
struct SentStatement {
    std::string text;
    std::vector<std::string> values;
    bool operator==(const SentStatement&) const = default;
};
void PrintTo(const SentStatement& statement, std::ostream* out);

// How the panel names the server: by machine name (选择框4 ticked) or by address and port; or by
// machine name and instance with the hidden port box left empty, so that FreeTDS asks the SQL
// Server Browser (tds::SqlBrowser) for the instance's port.
enum class ServerForm { MachineName, AddressAndPort, InstanceWithoutPort };

class TdsShopWindow {
public:
    TdsShopWindow();
    // Fails the test when, since the last Forget(), the responder met something it does not
    // understand, a request did not execute a statement (a prepare or unprepare of its own), or
    // a value travelled as anything but a 4-byte int.
    ~TdsShopWindow();

    // Fills in the panel for an SQL login and clicks 连接数据库; fails the test unless the editor
    // panel appears. The server box holds "localhost\SQLEXPRESS" (machine name and instance, as
    // the panel proposes it) or "127.0.0.1"; the port box the responder's port. Without a port,
    // the server box holds "127.0.0.1\SQLEXPRESS" (one address for the browser to be asked at).
    void Connect(ServerForm form = ServerForm::AddressAndPort, const std::string& account = "sa",
                 const std::string& password = "secret", const std::string& database = "shop");
    // Statements that begin with `start` (GBK, with "?" for each parameter as the program writes
    // it) get `reply`; with `values`, only those with these parameter values.
    void Answer(const std::string& start, tds::TdsReply reply,
                std::optional<std::vector<std::string>> values = std::nullopt);
    // The rows that every category query and its count are answered with from now on.
    void ShowRows(const std::vector<ShopTableRow>& rows);
    // The occurrence-th statement from now that begins with `start` (GBK, "?" for each
    // parameter) gets `what` instead of its answer.
    void MisbehaveAt(const std::string& start, tds::Misbehaviour what, int occurrence = 1);
    // Sets the program's connection to wait `seconds` for a login and for each statement.
    static void SetWaits(int seconds);
    // Writes the settings file so that the window connects at start, with an SQL login over
    // address and port to the responder.
    void SaveSettingsThatConnectAtStart();

    tds::TdsResponder& Server() { return server_; }
    ShopWindow& Window() { return window_; }
    // The statements executed since the last Forget(), in order: SQL batches and the executing
    // calls (sp_executesql, sp_prepexec, sp_execute).
    std::vector<SentStatement> Sent() const;
    // The type of every parameter value sent since the last Forget().
    std::vector<std::string> ValueTypes() const;
    // Every request (SQL batch or procedure call) since the last Forget().
    size_t Requests() const { return server_.Requests().size(); }
    void Forget() { server_.ClearRequests(); }

private:
    tds::TdsResponder server_;
    ShopWindow window_;
};

}  // namespace testing_support
