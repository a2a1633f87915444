#pragma once
// The title that a batch writes after each row, counting down.
#include <cstdint>
#include <string>

// "本条数据[<name>]<outcome>共<total>条.还剩<left>条".
std::string ProgressTitle(const std::string& name, const std::string& outcome, std::int64_t total,
                          std::int64_t left);
