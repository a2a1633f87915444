/*
 * Drives the program's main window against a TdsResponder and checks what reached it. Statements
 * pass between the program's GBK text with question marks and the wire's UTF-8 text with FreeTDS's
 * @P1, @P2 names. OnTheWire turns a start into the wire form for Answer and MisbehaveAt, and Sent
 * turns recorded requests back for comparison. Connect and SaveSettingsThatConnectAtStart point
 * the window at the responder's port. The destructor checks the responder's faults, the order of
 * releases and the type of every value.
 */
#include "tds/tds_shop_window.h"

#include <gtest/gtest.h>

#include "platform/text/gbk.h"
#include "support/gui_operator.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"
#include "window/scrambler_key.h"
#include "window/settings_file.h"

namespace testing_support {

namespace {

bool IsExecution(const tds::TdsRequest& request) {
    // Only requests that run a statement count, so sp_unprepare and other calls are left out; the
    // destructor counts releases separately.
    return request.IsBatch() || request.procedure.starts_with("sp_cursor") ||
           request.procedure == "sp_executesql" || request.procedure == "sp_prepexec" ||
           request.procedure == "sp_execute";
}

// The statement with FreeTDS's parameter names @P1, @P2, ... (numbered in order of appearance)
// turned back into the question marks that the program wrote.
std::string WithQuestionMarks(std::string text) {
    // Each name is replaced once, at its first place, and numbering stops at the first missing
    // name: "a = @P1 and b = @P2" becomes "a = ? and b = ?".
    for (int n = 1;; ++n) {
        const std::string name = "@P" + std::to_string(n);
        size_t at = text.find(name);
        if (at == std::string::npos) {
            return text;
        }
        text.replace(at, name.size(), "?");
    }
}

// The statement's start as it travels: "?" becomes @P1, @P2, ... and GBK becomes UTF-8.
std::string OnTheWire(const std::string& statement) {
    std::string wire;
    int n = 0;
    for (char c : statement) {
        // Question marks are numbered from 1 in order, so "a = ? and b = ?" becomes "a = @P1 and b
        // = @P2". The conversion to UTF-8 then applies to the whole text.
        wire += c == '?' ? "@P" + std::to_string(++n) : std::string(1, c);
    }
    return platform::GbkToUtf8(wire);
}

void SetTick(const platform::gui::CheckBox& box, std::string_view name, bool ticked) {
    // A click is made only when the tick differs, so the box ends in the wanted state whatever it
    // started in.
    if (box.Ticked() != ticked) {
        Click(name);
    }
}

}  // namespace

// Shows a statement in googletest messages as UTF-8 text, with its values in brackets.
void PrintTo(const SentStatement& statement, std::ostream* out) {
    *out << '"' << platform::GbkToUtf8(statement.text) << "\" [";
    for (size_t i = 0; i < statement.values.size(); ++i) {
        *out << (i == 0 ? "" : ", ") << platform::GbkToUtf8(statement.values[i]);
    }
    *out << ']';
}

TdsShopWindow::TdsShopWindow() = default;

TdsShopWindow::~TdsShopWindow() {
    std::string faults;
    for (const auto& fault : server_.Faults()) {
        faults += "\n  " + fault;
    }
    EXPECT_TRUE(faults.empty()) << "the responder did not understand:" << faults;
    // Every statement travels in one request, nothing prepared on its own, kept statements
    // released only right after a statement without values (one that may change the schema)
    // or a refused or cancelled one, and every value (all of them are values of item_shop's int
    // columns) as a 4-byte int.
    std::string requests;
    size_t releases = 0;
    bool mayRelease = false;
    for (const auto& request : server_.Requests()) {
        requests += " " + (request.IsBatch() ? std::string("batch") : request.procedure);
        const bool release = request.procedure == "sp_unprepare";
        EXPECT_TRUE(!release || mayRelease) << "a release out of place in:" << requests;
        releases += release ? 1 : 0;
        // A release may follow a batch, a refused request or a release that was itself allowed, so
        // a run of sp_unprepare after one of them passes.
        mayRelease = request.IsBatch() || request.refused || (release && mayRelease);
    }
    EXPECT_EQ(Requests(), Sent().size() + releases) << "requests:" << requests;
    std::string types;
    for (const auto& type : ValueTypes()) {
        // Only types other than int are written, so the string stays empty when every value went
        // as int.
        types += type == "int" ? "" : " " + type;
    }
    EXPECT_EQ(types, "") << "values that are not sent as int";
}

void TdsShopWindow::Connect(ServerForm form, const std::string& account,
                            const std::string& password, const std::string& database) {
    window_.Start();
    SetTick(选择框3, "选择框3", false);  // SQL login
    SetTick(选择框4, "选择框4", form != ServerForm::AddressAndPort);
    // The server box gets a machine name or an instance for the forms that name one, and the bare
    // loopback address otherwise.
    编辑框5.SetText(form == ServerForm::MachineName           ? "localhost\\SQLEXPRESS"
                    : form == ServerForm::InstanceWithoutPort ? "127.0.0.1\\SQLEXPRESS"
                                                              : "127.0.0.1");
    // The port box stays empty only for InstanceWithoutPort; the other forms get the responder's
    // port.
    编辑框6.SetText(form == ServerForm::InstanceWithoutPort ? "" : std::to_string(server_.Port()));
    编辑框7.SetText(account);
    编辑框8.SetText(password);
    编辑框9.SetText(database);
    Click("连接数据库");
    ASSERT_TRUE(IsShown("分组框2")) << "the editor panel did not appear";
}

void TdsShopWindow::Answer(const std::string& statement, tds::TdsReply reply,
                           std::optional<std::vector<std::string>> values) {
    // Values are turned into UTF-8 because the responder compares them with the values it recorded
    // from the wire.
    if (values) {
        for (auto& value : *values) {
            value = platform::GbkToUtf8(value);
        }
    }
    server_.Answer(OnTheWire(statement), std::move(reply), std::move(values));
}

void TdsShopWindow::MisbehaveAt(const std::string& start, tds::Misbehaviour what, int occurrence) {
    server_.MisbehaveAt(OnTheWire(start), what, occurrence);
}

void TdsShopWindow::SetWaits(int seconds) {
    // Both waits get the same number of seconds on the window's connection object.
    platform::automation::Object connection = ShopConnection->GetConnection();
    connection.Put("ConnectionTimeout", seconds);
    connection.Put("CommandTimeout", seconds);
}

void TdsShopWindow::SaveSettingsThatConnectAtStart() {
    AssignScramblerKey();
    WriteSetting(SettingsKeyTrusted, "0");
    WriteSetting(SettingsKeyAddressMode, "2");
    WriteScrambledSetting(SettingsKeyAddress, "127.0.0.1");
    // The responder's port is saved, so a program started with these settings connects to this
    // responder.
    WriteScrambledSetting(SettingsKeyPort, std::to_string(server_.Port()));
    WriteSecretSetting(SettingsKeyAccount, "sa");
    WriteSecretSetting(SettingsKeyPassword, "secret");
    WriteScrambledSetting(SettingsKeyDatabaseName, "shop");
    WriteSetting(SettingsKeyAutoConnect, "1");
}

void TdsShopWindow::ShowRows(const std::vector<ShopTableRow>& rows) {
    // Both answers hold for any values of the two parameters, and the count is the number of rows
    // given, so the count and the rows agree.
    Answer("select count(*) from item_shop where item_type = ? and sub_type = ?",
           tds::TdsReply::Number(static_cast<long long>(rows.size())));
    Answer("select * from item_shop where item_type = ? and sub_type = ?",
           tds::TdsReply::ShopRows(rows));
}

std::vector<SentStatement> TdsShopWindow::Sent() const {
    std::vector<SentStatement> sent;
    for (const auto& request : server_.Requests()) {
        if (!IsExecution(request)) {
            continue;
        }
        // A prepared statement carries FreeTDS's names also when sp_execute runs it again.
        std::string text = request.declaration.empty() && request.procedure != "sp_execute"
                               ? request.statement
                               : WithQuestionMarks(request.statement);
        // A batch has no declaration, so its text stands as the program wrote it. Calls with a
        // declaration, and sp_execute, have their names turned back into question marks. Text and
        // values go back to GBK.
        SentStatement statement{platform::Utf8ToGbk(text), {}};
        for (const auto& value : request.values) {
            statement.values.push_back(platform::Utf8ToGbk(value.value));
        }
        sent.push_back(std::move(statement));
    }
    return sent;
}

std::vector<std::string> TdsShopWindow::ValueTypes() const {
    std::vector<std::string> types;
    for (const auto& request : server_.Requests()) {
        if (IsExecution(request)) {
            for (const auto& value : request.values) {
                types.push_back(value.type);
            }
        }
    }
    return types;
}

}  // namespace testing_support
