#include "platform/ini/ini_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/files/program_files.h"
#include "platform/text/gbk.h"
#include "platform/text/gbk_characters.h"

namespace platform {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Position of the single-byte character c, stepping over two-byte GBK characters, whose second
// byte can look like "]" or "\".
std::size_t FindOutsideTwoByteCharacters(std::string_view line, char c) {
    for (std::size_t i = 0; i < line.size(); i += GbkCharacterLength(line, i)) {
        if (line[i] == c) {
            return i;
        }
    }
    return std::string_view::npos;
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// One line of the file: where it starts and where its text ends (before its line end).
struct Line {
    std::size_t start = 0;
    std::size_t textEnd = 0;
    std::size_t end = 0;  // after its line end
};

// CR LF, LF and a lone CR each end a line; no line's text holds either.
std::vector<Line> LinesOf(std::string_view content) {
    std::vector<Line> lines;
    for (std::size_t start = 0; start < content.size();) {
        std::size_t textEnd = content.find_first_of(kLineEnd, start);
        std::size_t end = content.size();
        if (textEnd == std::string_view::npos) {
            textEnd = content.size();
        } else {
            end = content.compare(textEnd, kLineEnd.size(), kLineEnd) == 0
                      ? textEnd + kLineEnd.size()
                      : textEnd + 1;
        }
        lines.push_back({start, textEnd, end});
        start = end;
    }
    return lines;
}

// The section that a "[name]" line opens, or nothing for any other line.
std::optional<std::string_view> SectionOpenedBy(std::string_view text) {
    text = Trimmed(text);
    if (text.empty() || text.front() != '[') {
        return std::nullopt;
    }
    const std::size_t close = FindOutsideTwoByteCharacters(text, ']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return Trimmed(text.substr(1, close - 1));
}

// Where a key is found, or where it belongs when it is missing.
struct KeyPlace {
    std::optional<std::size_t> valueStart;  // the key's line, just after its "="
    std::size_t valueEnd = 0;
    std::optional<std::size_t> sectionEnd;  // after the section's last non-blank line
};

KeyPlace FindKey(std::string_view content, std::string_view section, std::string_view key) {
    KeyPlace place;
    bool inSection = false;
    bool firstOccurrence = true;
    for (const Line& line : LinesOf(content)) {
        const std::string_view text = content.substr(line.start, line.textEnd - line.start);
        if (const auto opened = SectionOpenedBy(text)) {
            if (inSection) {
                firstOccurrence = false;
            }
            inSection = *opened == section;
            if (inSection && firstOccurrence) {
                place.sectionEnd = line.end;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        const std::size_t equals = FindOutsideTwoByteCharacters(text, '=');
        if (equals != std::string_view::npos && Trimmed(text.substr(0, equals)) == key) {
            place.valueStart = line.start + equals + 1;
            place.valueEnd = line.textEnd;
            return place;
        }
        if (firstOccurrence && !Trimmed(text).empty()) {
            place.sectionEnd = line.end;
        }
    }
    return place;
}

// Inserts lines at position, giving the line before them a line end when it has none.
void InsertLines(std::string& content, std::size_t position, const std::string& lines) {
    if (position > 0 && !IsLineEnd(content[position - 1])) {
        content.insert(position, kLineEnd);
        position += kLineEnd.size();
    }
    content.insert(position, lines);
}

bool WriteFileContent(const std::string& path, const std::string& content) {
    // The mode applies only to a file that this creates; an existing file keeps its own.
    const int file = open(GbkToUtf8(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) {
        return false;
    }
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t count = write(file, content.data() + written, content.size() - written);
        if (count < 0) {
            close(file);
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return close(file) == 0;
}

}  // namespace

std::string ReadIniValue(const std::string& path, const std::string& section,
                         const std::string& key, const std::string& defaultValue) {
    const std::optional<std::string> content =
        FileExists(path) ? ReadWholeFile(path) : std::nullopt;
    if (!content) {
        return defaultValue;
    }
    const KeyPlace place = FindKey(*content, section, key);
    if (!place.valueStart) {
        return defaultValue;
    }
    return content->substr(*place.valueStart, place.valueEnd - *place.valueStart);
}

bool WriteIniValue(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value) {
    if (value.find_first_of(kLineEnd) != std::string::npos) {
        return false;  // a value is one line
    }
    std::string content;
    if (FileExists(path)) {
        std::optional<std::string> existing = ReadWholeFile(path);
        if (!existing) {
            return false;
        }
        content = std::move(*existing);
    }
    const KeyPlace place = FindKey(content, section, key);
    const std::string keyLine = key + "=" + value + std::string(kLineEnd);
    if (place.valueStart) {
        content.replace(*place.valueStart, place.valueEnd - *place.valueStart, value);
    } else if (place.sectionEnd) {
        InsertLines(content, *place.sectionEnd, keyLine);
    } else {
        InsertLines(content, content.size(), "[" + section + "]" + std::string(kLineEnd) + keyLine);
    }
    return WriteFileContent(path, content);
}

}  // namespace platform
