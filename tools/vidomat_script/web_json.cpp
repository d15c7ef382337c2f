/*
 * Reads one JSON text into a JsonValue tree and writes strings back as JSON literals. json_parse
 * builds a Reader over the text, and Reader::document reads one value and then allows only
 * whitespace after it. Reader::read looks at the first character and hands off to object, array,
 * string, a literal or number, passing a depth that grows by one for each nested container.
 * Numbers stay as their written text until as_unsigned or as_signed converts them. operator[] and
 * as_string return references to the shared null_value and no_text when nothing fits.
 */
#include "tools/vidomat_script/web_json.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace {

// These fallbacks live for the whole program, so the references that operator[] and as_string
// return never dangle.
const JsonValue null_value;
const std::string no_text;

class Reader {
  public:
    explicit Reader(const std::string& text) : text_(text) {}

    bool document(JsonValue& value) {
        if (!read(value, 0)) {
            return false;
        }
        skip_space();
        return at_ == text_.size();
    }

  private:
    static constexpr uint32_t max_depth = 64;
    // Only a reference is held, so the text must outlive the Reader; json_parse uses it within one
    // call.
    const std::string& text_;
    size_t at_ = 0;

    void skip_space() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }

    bool literal(const char* word) {
        size_t i = 0;
        for (; word[i] != '\0'; ++i) {
            if (at_ + i >= text_.size() || text_[at_ + i] != word[i]) {
                return false;
            }
        }
        at_ += i;
        return true;
    }

    bool read(JsonValue& value, uint32_t depth) {
        skip_space();
        // The top value has depth 0 and each container adds one, so a value at depth 65 fails,
        // such as the 1 inside 65 nested arrays.
        if (at_ >= text_.size() || depth > max_depth) {
            return false;
        }
        const char c = text_[at_];
        if (c == '{') {
            return object(value, depth);
        }
        if (c == '[') {
            return array(value, depth);
        }
        if (c == '"') {
            value.kind = JsonValue::Kind::string;
            return string(value.text);
        }
        if (c == 't' || c == 'f') {
            value.kind = JsonValue::Kind::boolean;
            value.boolean = c == 't';
            return literal(c == 't' ? "true" : "false");
        }
        // The kind is left as null from construction: json_parse resets the value, and array items
        // and object members start out default.
        if (c == 'n') {
            return literal("null");
        }
        // Any other character goes to number, which fails when no number character is there.
        return number(value);
    }

    // Collects the longest run of digits, signs, dots and exponent letters and keeps it as
    // written; as_unsigned and as_signed later give 0 for anything but plain decimal digits.
    bool number(JsonValue& value) {
        const size_t begin = at_;
        while (at_ < text_.size() &&
               (std::isdigit(static_cast<unsigned char>(text_[at_])) != 0 || text_[at_] == '-' ||
                text_[at_] == '+' || text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
        }
        if (at_ == begin) {
            return false;
        }
        value.kind = JsonValue::Kind::number;
        value.text = text_.substr(begin, at_ - begin);
        return true;
    }

    // Encodes a code point as one to four UTF-8 bytes, for example 0xE9 becomes 0xC3 0xA9.
    static void append_utf8(std::string& out, uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Reads exactly four hex digits of either case, for example "00e9" gives 0xE9; at_ moves only
    // when all four are valid.
    bool hex4(uint32_t& code) {
        if (at_ + 4 > text_.size()) {
            return false;
        }
        code = 0;
        for (size_t i = 0; i < 4; ++i) {
            const char c = text_[at_ + i];
            const uint32_t digit = c >= '0' && c <= '9'   ? static_cast<uint32_t>(c - '0')
                                   : c >= 'a' && c <= 'f' ? static_cast<uint32_t>(c - 'a' + 10)
                                   : c >= 'A' && c <= 'F' ? static_cast<uint32_t>(c - 'A' + 10)
                                                          : 16;
            if (digit > 15) {
                return false;
            }
            code = code * 16 + digit;
        }
        at_ += 4;
        return true;
    }

    bool string(std::string& out) {
        ++at_; // the opening quote
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') {
                return true;
            }
            if (c != '\\') {
                // Unescaped bytes, UTF-8 and control characters included, are copied unchanged.
                out += c;
                continue;
            }
            if (at_ >= text_.size()) {
                return false;
            }
            const char escaped = text_[at_++];
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                out += escaped;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                uint32_t code = 0;
                if (!hex4(code)) {
                    return false;
                }
                if (code >= 0xD800 && code < 0xDC00 && at_ + 1 < text_.size() &&
                    text_[at_] == '\\' && text_[at_ + 1] == 'u') {
                    at_ += 2;
                    uint32_t low = 0;
                    if (!hex4(low) || low < 0xDC00 || low >= 0xE000) {
                        return false;
                    }
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xD800 && code < 0xE000) {
                    code = 0xFFFD; // a lone surrogate
                }
                append_utf8(out, code);
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    bool array(JsonValue& value, uint32_t depth) {
        value.kind = JsonValue::Kind::array;
        ++at_;
        skip_space();
        if (at_ < text_.size() && text_[at_] == ']') {
            ++at_;
            return true;
        }
        while (true) {
            // The item is added first so read fills it in place; on failure json_parse throws the
            // whole partial tree away.
            value.items.emplace_back();
            if (!read(value.items.back(), depth + 1)) {
                return false;
            }
            skip_space();
            if (at_ >= text_.size()) {
                return false;
            }
            const char c = text_[at_++];
            if (c == ']') {
                return true;
            }
            if (c != ',') {
                return false;
            }
        }
    }

    bool object(JsonValue& value, uint32_t depth) {
        value.kind = JsonValue::Kind::object;
        ++at_;
        skip_space();
        if (at_ < text_.size() && text_[at_] == '}') {
            ++at_;
            return true;
        }
        while (true) {
            skip_space();
            std::string name;
            // Names must be quoted strings; string appends into the fresh name.
            if (at_ >= text_.size() || text_[at_] != '"' || !string(name)) {
                return false;
            }
            skip_space();
            if (at_ >= text_.size() || text_[at_++] != ':') {
                return false;
            }
            JsonValue member;
            if (!read(member, depth + 1)) {
                return false;
            }
            // When a name repeats, the later value replaces the earlier one.
            value.members[name] = std::move(member);
            skip_space();
            if (at_ >= text_.size()) {
                return false;
            }
            const char c = text_[at_++];
            if (c == '}') {
                return true;
            }
            if (c != ',') {
                return false;
            }
        }
    }
};

// An empty range counts as false, so "" and a lone "-" convert to 0.
bool all_digits(const std::string& text, size_t from) {
    if (from >= text.size()) {
        return false;
    }
    for (size_t i = from; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

} // namespace

const JsonValue& JsonValue::operator[](const std::string& name) const {
    const auto found = members.find(name);
    return found != members.end() ? found->second : null_value;
}

uint64_t JsonValue::as_unsigned() const {
    // A leading "-" makes all_digits fail here, so "-1" gives 0 rather than wrapping around.
    if ((kind != Kind::number && kind != Kind::string) || !all_digits(text, 0)) {
        return 0;
    }
    // errno is cleared so that an ERANGE from strtoull shows an overflow; "18446744073709551616"
    // (2^64) gives 0.
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    return errno == 0 ? static_cast<uint64_t>(value) : 0;
}

int64_t JsonValue::as_signed() const {
    if ((kind != Kind::number && kind != Kind::string) ||
        !all_digits(text, !text.empty() && text[0] == '-' ? 1 : 0)) {
        return 0;
    }
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return errno == 0 ? static_cast<int64_t>(value) : 0;
}

const std::string& JsonValue::as_string() const {
    return kind == Kind::string ? text : no_text;
}

bool json_parse(const std::string& text, JsonValue& value) {
    // The value is reset both before and after reading, so a failed parse leaves a null value
    // rather than a half-built tree.
    value = JsonValue();
    Reader reader(text);
    if (!reader.document(value)) {
        value = JsonValue();
        return false;
    }
    return true;
}

std::string json_quote(const std::string& text) {
    static const char digits[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += digits[byte >> 4];
            out += digits[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out + "\"";
}
