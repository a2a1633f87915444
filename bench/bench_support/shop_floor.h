#pragma once
// The floor of the editor's recurring statement sequences, on the bare ODBC connection.
#include "bench_support/bare_odbc.h"

namespace bench_support {

class ShopFloor {
public:
    // Prepares the statements once; creates the scratch table of the renumbering, so that its
    // first statement fails from then on, as it does in a shop renumbered before.
    explicit ShopFloor(BareOdbc& connection);

    // A category load: its count and its rows, reading the columns that the list shows.
    void LoadCategory(int itemType, int subType);
    // The renumbering's two statements.
    void Renumber();

private:
    BareOdbc& connection_;
    BareOdbc::Statement countCategory_;
    BareOdbc::Statement selectCategory_;
    const std::string createScratch_;
    const std::string renumber_;
};

}  // namespace bench_support
