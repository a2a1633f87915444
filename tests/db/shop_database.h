#pragma once
// A fresh SQLite shop file in a temporary folder, reached as the demo reaches it: through
// AdoConnection's SQL Server open with the file's path as the database name.
#include <string>

#include "db/AdoConnection.h"
#include "db/AdoRecordset.h"
#include "support/temp_folder.h"

class ShopDatabase {
public:
    // Creates the file with an empty item_shop and opens connection on it.
    ShopDatabase();

    std::string path() const { return path_; }
    // Runs statement on the connection through a recordset of its own.
    void Run(const std::string& statement, const StatementParameters& parameters = {});
    // The first column of the first row of query, as text.
    std::string Scalar(const std::string& query, const StatementParameters& parameters = {});
    // Adds a row with these values and zeros elsewhere.
    void AddRow(int sortIdx, int itemType, int subType, int itemGuid);

    AdoConnection connection;

private:
    testing_support::TempFolder folder_;
    std::string path_;
};
