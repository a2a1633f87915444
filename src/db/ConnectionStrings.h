#pragma once
// The connection strings of AdoConnection's Open operations. Values from arguments are enclosed
// so that none can end its pair early, add a keyword or change another: in braces with every "}"
// byte doubled (ODBC), or in double quotation marks with every '"' doubled (OLE DB). The strings
// are GBK bytes whose grammar is read byte by byte.
#include <string>

std::string SqlServerConnectionString(const std::string& server, const std::string& database,
                                      const std::string& userId, const std::string& password);
std::string SqlServerTrustedConnectionString(const std::string& server,
                                             const std::string& database);
std::string AccessConnectionString(const std::string& fileName, const std::string& password);
std::string MySqlConnectionString(const std::string& server, const std::string& database,
                                  const std::string& userId, const std::string& password,
                                  const std::string& port);
