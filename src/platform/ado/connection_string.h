#pragma once
// Connection strings as the program builds them (ODBC with a Driver pair, or Jet's OLE DB form),
// rewritten into the form that the library serving the named driver reads.
#include <string_view>

#include "platform/ado/attribute_grammar.h"
#include "platform/ado/driver_writers.h"
#include "platform/ado/freetds_server.h"
#include "platform/ado/gbk_attributes.h"
#include "platform/ado/serving_driver.h"

namespace platform::ado {

// The string that the driver manager receives for connectionString, GBK bytes as the program
// builds them. The string is split into its pairs byte by byte and only then is each key and
// value read as GBK text, so that no value's last byte can join the mark after it into one
// two-byte character. A value that is no GBK text (a lead byte without its trail byte) cannot
// reach the driver as given: the result holds an error that names it.
DriverConnectionString ForServingDriver(std::string_view connectionString);

}  // namespace platform::ado
