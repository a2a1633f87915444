#pragma once
// The tokens of the server's replies: pre-login and login answers, result sets, row counts,
// errors and the endings of SQL batches and procedure calls.
#include <optional>
#include <string>

#include "tds/tds_responder.h"
#include "tds/tds_wire.h"

namespace tds {

// The ENCRYPTION option of a client's pre-login, if it has one.
std::optional<std::uint8_t> PreLoginEncryption(const Bytes& payload);
// The pre-login answer: server version 15.0.2000, encryption not supported.
Bytes PreLoginAnswer();
// LOGINACK for TDS 7.4 with ENVCHANGEs for the database, the Chinese_PRC_CI_AS collation and a
// packet size of 4096, then DONE.
Bytes LoginAnswer(const std::string& database);
// Decodes a LOGIN7 payload.
TdsLogin DecodeLogin7(const Bytes& payload);

// ENVCHANGE of the current database, as a USE statement answers.
void WriteDatabaseChange(WireWriter& out, const std::string& now, const std::string& before);
// The reply's tokens before its done token: result set or error message.
void WriteReplyBody(WireWriter& out, const TdsReply& reply);
// DONE (ending an SQL batch) or DONEINPROC (ending a statement within a procedure call) for
// the reply: its row count, or the error flag.
void WriteDone(WireWriter& out, const TdsReply& reply, bool inProcedure);
// DONE with the attention flag: the acknowledgement of a cancel.
void WriteAttentionDone(WireWriter& out);
// RETURNVALUE of an int output parameter, as sp_prepare and sp_prepexec return their handle.
void WriteReturnValue(WireWriter& out, const std::string& name, int value);
// RETURNSTATUS 0 and DONEPROC, ending a procedure call; more: another call follows.
void WriteProcedureEnd(WireWriter& out, bool more);

}  // namespace tds
