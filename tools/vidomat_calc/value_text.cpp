/*
 * Checks the text a user writes for a data amount or a rate, and maps unit texts to Unit and back.
 * split_value cuts trailing letters off as the unit, allows one space before them, and checks the
 * number before the unit. is_number_text allows digits grouped by single spaces and an optional
 * decimal part. is_time_text checks colon-separated digit parts, and field_text_of turns a decimal
 * point into the comma a field expects.
 */
#include "tools/vidomat_calc/value_text.h"

#include <iterator>

namespace {

// Row 0 is bytes and row 1 bits; the column is the prefix, so parse_unit turns the two indexes
// directly into Unit.
const char* const unit_names[2][4] = {{"B", "KB", "MB", "GB"}, {"b", "Kb", "Mb", "Gb"}};
// The same prefixes by their binary names: the selectors' K, M and G are 1024, 1024², 1024³.
const char* const binary_unit_names[2][4] = {{"", "KiB", "MiB", "GiB"}, {"", "Kib", "Mib", "Gib"}};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Digits in groups separated by single spaces, from `at` up to `end`; true when that
// is all there is and there is at least one digit.
bool is_grouped_digits(const std::string& text, size_t at, size_t end) {
    if (at >= end || !is_digit(text[at]) || !is_digit(text[end - 1])) {
        return false;
    }
    for (size_t i = at; i < end; ++i) {
        // A space must follow a digit; with the first and last character checked as digits, "1
        // 000" passes and "1  000" fails. Group sizes are not checked, so "12 3" passes too.
        if (text[i] == ' ' ? text[i - 1] == ' ' : !is_digit(text[i])) {
            return false;
        }
    }
    return true;
}

bool is_plain_digits(const std::string& text, size_t at, size_t end) {
    if (at >= end) {
        return false;
    }
    for (size_t i = at; i < end; ++i) {
        if (!is_digit(text[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

bool parse_unit(const std::string& text, Unit& unit) {
    for (uint32_t bits = 0; bits < 2; ++bits) {
        for (uint32_t prefix = 0; prefix < std::size(unit_names[bits]); ++prefix) {
            if (text == unit_names[bits][prefix] ||
                (prefix > 0 && text == binary_unit_names[bits][prefix])) {
                unit = Unit{bits == 1, prefix};
                return true;
            }
        }
    }
    return false;
}

const char* unit_name(Unit unit) {
    // Masking with 3 keeps any prefix inside the four columns.
    return unit_names[unit.in_bits ? 1 : 0][unit.prefix & 3];
}

ValueSyntax split_value(const std::string& text, ValueText& value) {
    size_t letters = text.size();
    // Scans back over letters: "224000b" leaves the unit "b", and "4,7 GB" stops before "GB".
    while (letters > 0 && is_letter(text[letters - 1])) {
        --letters;
    }
    value.has_unit = letters < text.size();
    value.unit = Unit{false, 0};
    size_t end = letters;
    // Only one space is dropped, so "4,7  GB" keeps a trailing space and fails as a number.
    if (value.has_unit && end > 0 && text[end - 1] == ' ') {
        --end; // one space between number and unit
    }
    value.number = text.substr(0, end);
    if (!is_number_text(value.number, true)) {
        return value_not_a_number;
    }
    if (value.has_unit && !parse_unit(text.substr(letters), value.unit)) {
        return value_unknown_unit;
    }
    return value_ok;
}

bool is_number_text(const std::string& text, bool fraction) {
    // The first ',' or '.' splits the number, so "1.000,5" leaves "000,5" after it, which fails as
    // plain digits.
    const size_t separator = fraction ? text.find_first_of(",.") : std::string::npos;
    if (separator == std::string::npos) {
        return is_grouped_digits(text, 0, text.size());
    }
    return is_grouped_digits(text, 0, separator) &&
           is_plain_digits(text, separator + 1, text.size());
}

bool is_time_text(const std::string& text) {
    uint32_t colons = 0;
    size_t start = 0;
    // Running to text.size() closes the last part; an empty part fails, so "", "1:" and "1::2" are
    // rejected.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ':') {
            if (!is_plain_digits(text, start, i)) {
                return false;
            }
            colons += i < text.size() ? 1 : 0;
            start = i + 1;
        }
    }
    // At most two colons: "1:2:3" passes and "1:2:3:4" fails.
    return colons <= 2;
}

std::string field_text_of(const std::string& number) {
    std::string text = number;
    for (char& c : text) {
        // Only the decimal point changes; grouping spaces stay as written.
        if (c == '.') {
            c = ',';
        }
    }
    return text;
}
