// The JSON of the web driver's conversation with its browser: one value a line each way.
// Numbers are kept as their text, so that 64-bit values stay exact; texts are UTF-8.
#ifndef VIDOMAT_TOOLS_VIDOMAT_SCRIPT_WEB_JSON_H
#define VIDOMAT_TOOLS_VIDOMAT_SCRIPT_WEB_JSON_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct JsonValue {
    enum class Kind : uint32_t { null, boolean, number, string, array, object };
    Kind kind = Kind::null;
    bool boolean = false;
    std::string text; // a string's characters, or a number as written
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    // The member `name`; a null value when there is none (or this is no object).
    const JsonValue& operator[](const std::string& name) const;
    bool is_null() const {
        return kind == Kind::null;
    }
    // true only for the value true.
    bool truthy() const {
        return kind == Kind::boolean && boolean;
    }
    // A number, or a string of decimal digits (with "-" for the signed one); 0 otherwise.
    uint64_t as_unsigned() const;
    int64_t as_signed() const;
    // A string's characters; "" for anything else.
    const std::string& as_string() const;
};

// Reads one JSON text; false (and `value` null) when it is not one.
bool json_parse(const std::string& text, JsonValue& value);
// The text as a JSON string literal, quotes included.
std::string json_quote(const std::string& text);

#endif
