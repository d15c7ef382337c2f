// Base64 (the standard alphabet, padded): how the page keeps the settings file's bytes
// in the browser's storage, which holds only texts.
#ifndef VIDOMAT_PLATFORM_SHARED_BASE64_H
#define VIDOMAT_PLATFORM_SHARED_BASE64_H

#include <string>

std::string base64_encode(const std::string& bytes);
// False when `text` is not base64 as base64_encode writes it (a length that is not a
// multiple of 4, a character outside the alphabet, padding anywhere but at the end, or
// bits left over in the last character); `bytes` is then empty.
bool base64_decode(const std::string& text, std::string& bytes);

#endif
