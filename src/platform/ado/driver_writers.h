#pragma once
// Connection strings written in the form that the serving driver reads, with the options that
// each driver needs.
#include <QString>
#include <vector>

#include "platform/ado/attribute_grammar.h"
#include "platform/ado/serving_driver.h"

namespace platform::ado {

struct DriverConnectionString {
    QString text;   // what the driver manager receives
    QString error;  // non-empty when the string cannot be carried to its driver
    ServingDriver driver = ServingDriver::Other;
};

// The pairs written for the serving driver, for strings that name a Driver.
DriverConnectionString WriteForDriver(const std::vector<Attribute>& attributes,
                                      ServingDriver driver);

}  // namespace platform::ado
