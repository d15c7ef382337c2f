/*
 * Picks the first address of a text/uri-list and turns it into a local path when it is a "file:"
 * address of this computer. first_file_of_uri_list splits the list into lines and skips comment
 * and blank lines. local_path then checks the scheme and host of the first remaining line and
 * decodes its percent escapes.
 */
#include "platform/shared/uri_list.h"

#include <cstdint>

namespace {

int32_t hex_value(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Only the text's letters are lowercased, so the prefix must be written in lowercase. A text
// shorter than the prefix never matches.
bool starts_with_ignoring_case(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        if (i >= text.size()) {
            return false;
        }
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The path of a "file:" address of this computer, or false.
bool local_path(const std::string& uri, std::string& path) {
    if (!starts_with_ignoring_case(uri, "file:")) {
        return false;
    }
    std::string rest = uri.substr(5);
    if (rest.compare(0, 2, "//") == 0) {
        // An authority: empty, or this computer by the name every computer has.
        const size_t slash = rest.find('/', 2);
        if (slash == std::string::npos) {
            return false;
        }
        const std::string host = rest.substr(2, slash - 2);
        // The size check makes the whole host match. starts_with_ignoring_case alone would also
        // accept a longer host that merely begins with "localhost".
        if (!host.empty() && !(host.size() == 9 && starts_with_ignoring_case(host, "localhost"))) {
            return false;
        }
        rest = rest.substr(slash);
    }
    if (rest.empty() || rest[0] != '/') {
        return false;
    }
    path.clear();
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '?' || rest[i] == '#') {
            break; // a query or fragment is no part of a file's name
        }
        if (rest[i] != '%') {
            path += rest[i];
            continue;
        }
        // An escape needs two hexadecimal digits inside the text, and "%00" is refused as well.
        // For example, "a%20b" gives "a b", and i then moves past both digits.
        const int32_t high = i + 1 < rest.size() ? hex_value(rest[i + 1]) : -1;
        const int32_t low = i + 2 < rest.size() ? hex_value(rest[i + 2]) : -1;
        if (high < 0 || low < 0 || (high == 0 && low == 0)) {
            return false;
        }
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

} // namespace

UriListFile first_file_of_uri_list(const std::string& list) {
    UriListFile result{false, "", ""};
    // A list from a program that ends it with a zero byte ends there.
    const std::string text = list.substr(0, list.find('\0'));
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // local_path may have appended part of the path before failing on a bad escape, so the
        // path is cleared and the line is kept as it stands.
        result.found = local_path(line, result.path);
        if (!result.found) {
            result.path.clear();
            result.first = line;
        }
        return result;
    }
    return result;
}
