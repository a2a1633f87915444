// The ini reader and writer. After a write of key K in section S to any file, K reads back as
// the value written, and every other line keeps its text: the lines after the write are the
// lines before it, with K's own line changed or K's line (and S's heading) inserted.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/files/program_files.h"
#include "platform/ini/ini_file.h"
#include "platform/text/gbk_characters.h"

namespace {

// The texts of the lines: CR LF, LF and a lone CR each end one.
std::vector<std::string> LineTexts(std::string_view content) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < content.size()) {
        const size_t end = content.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(content.substr(start));
            break;
        }
        lines.emplace_back(content.substr(start, end - start));
        start = end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

bool HasLoneLeadByte(std::string_view text) {
    for (size_t i = 0; i < text.size(); i += platform::GbkCharacterLength(text, i)) {
        if (platform::IsLoneGbkLeadByte(text, i)) {
            return true;
        }
    }
    return false;
}

// A name as a program writes one: whole GBK characters, no line end, no blanks around it, and
// none of the marks of its line ("]" for a section, "=" and a leading "[" for a key).
bool IsName(const std::string& name, std::string_view marks) {
    return !name.empty() && name.find_first_of(marks) == std::string::npos &&
           name.find_first_of("\r\n") == std::string::npos && name.front() != ' ' &&
           name.front() != '\t' && name.back() != ' ' && name.back() != '\t' &&
           !HasLoneLeadByte(name);
}

std::string FilePath() {
    static const std::string path = [] {
        char folder[] = "/tmp/ini_fuzz.XXXXXX";
        Require(mkdtemp(folder) != nullptr, "a scratch folder");
        return std::string(folder) + "/settings.ini";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(20);
    const std::string key = input.ConsumeRandomLengthString(20);
    const std::string value = input.ConsumeRandomLengthString(40);
    const std::string before = input.ConsumeRemainingBytesAsString();
    const std::string path = FilePath();
    Require(platform::WriteWholeFile(path, before), "the file written");
    const std::string old = platform::ReadIniValue(path, section, key, "a");
    const bool present = old == platform::ReadIniValue(path, section, key, "b");
    Require(old.find_first_of("\r\n") == std::string::npos, "a value never carries a line end");
    if (!IsName(section, "]") || !IsName(key, "=") || key.front() == '[') {
        return 0;
    }
    const bool written = platform::WriteIniValue(path, section, key, value);
    Require(written == (value.find_first_of("\r\n") == std::string::npos),
            "a one-line value is written, a value with a line end refused");
    if (!written) {
        return 0;
    }
    Require(platform::ReadIniValue(path, section, key, "") == value, "K reads back");
    const std::vector<std::string> linesBefore = LineTexts(before);
    std::vector<std::string> linesAfter = LineTexts(platform::ReadWholeFile(path).value_or(""));
    if (present) {
        Require(linesAfter.size() == linesBefore.size(), "a changed key adds no line");
        size_t changed = 0;
        for (size_t i = 0; i < linesBefore.size(); ++i) {
            changed += linesAfter[i] != linesBefore[i] ? 1 : 0;
        }
        Require(changed <= 1, "only the key's own line changes");
        return 0;
    }
    // The added key's line, and the section heading just before it when it was added too.
    for (size_t i = 0; i < linesAfter.size(); ++i) {
        if (linesAfter[i] != key + "=" + value) {
            continue;
        }
        std::vector<std::string> others = linesAfter;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        if (others == linesBefore) {
            return 0;
        }
        if (i > 0 && linesAfter[i - 1] == "[" + section + "]") {
            others.erase(others.begin() + static_cast<std::ptrdiff_t>(i - 1));
            if (others == linesBefore) {
                return 0;
            }
        }
    }
    Require(false, "every other line keeps its text");
    return 0;
}
