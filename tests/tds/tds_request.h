#pragma once
// What a client asks of the server, decoded from an SQL batch or an RPC message: the statement
// text and each parameter with its name, TDS type and value. Texts are UTF-8.
#include <string>
#include <vector>

#include "tds/tds_wire.h"

namespace tds {

struct TdsParam {
    std::string name;
    // The type as it travels, in T-SQL words with its width: "int" (4 bytes), "bigint",
    // "varchar(3)", "nvarchar(4000)", "nvarchar(max)", "decimal(19,0)", ...
    std::string type;
    // Whole numbers in decimal; nvarchar as UTF-8; varchar as the bytes sent (in the code page of
    // the collation sent with it); "NULL" for a null value.
    std::string value;
    bool output = false;
};

struct TdsRequest {
    // "" for an SQL batch, else the procedure called: "sp_prepexec", "sp_executesql", ...
    std::string procedure;
    // The SQL batch, or the statement of the procedure's call; for sp_execute the statement that
    // its handle was prepared from.
    std::string statement;
    // The parameter declaration of sp_executesql, sp_prepare and sp_prepexec.
    std::string declaration;
    // The prepared handle that sp_execute and sp_unprepare name.
    int handle = 0;
    // The values of the statement's parameters, in order.
    std::vector<TdsParam> values;
    // Every parameter of the call, as sent.
    std::vector<TdsParam> params;
    // The responder answered it with an error, or it was cancelled.
    bool refused = false;

    bool IsBatch() const { return procedure.empty(); }
};

// What each request was: "batch" for an SQL batch, else the procedure called.
std::vector<std::string> Procedures(const std::vector<TdsRequest>& requests);

// Decodes the payload of an SQL batch message; false with a reason when it is not one.
bool DecodeSqlBatch(const Bytes& payload, TdsRequest& request, std::string& error);
// Decodes the payload of a transaction manager request that begins, commits or rolls back a
// transaction, recorded as the SQL batch "begin transaction", "commit transaction" or "rollback
// transaction"; false with a reason for any other request.
bool DecodeTransactionRequest(const Bytes& payload, TdsRequest& request, std::string& error);
// Decodes the payload of an RPC message (one or more calls); false with a reason when a call is
// not understood.
bool DecodeRpc(const Bytes& payload, std::vector<TdsRequest>& calls, std::string& error);

}  // namespace tds
