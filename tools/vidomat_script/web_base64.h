// Base64 with the standard alphabet and padding: how the web page keeps the settings file
// in its storage.
#ifndef VIDOMAT_TOOLS_VIDOMAT_SCRIPT_WEB_BASE64_H
#define VIDOMAT_TOOLS_VIDOMAT_SCRIPT_WEB_BASE64_H

#include <string>

std::string base64_encode(const std::string& bytes);
// False when the text is no padded base64 (`bytes` then empty).
bool base64_decode(const std::string& text, std::string& bytes);

#endif
