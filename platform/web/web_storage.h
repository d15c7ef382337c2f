// The browser's storage of texts under keys (the page's localStorage), as the page gives
// it to the program: the settings file system keeps each file there under its name.
#ifndef VIDOMAT_PLATFORM_WEB_WEB_STORAGE_H
#define VIDOMAT_PLATFORM_WEB_WEB_STORAGE_H

#include <cstdint>

extern "C" {
// The length of the text stored under `key`, and as much of it as fits into `size`
// bytes of `buffer` (no terminator); -1 when nothing is stored under it (or the storage
// cannot be reached).
int32_t web_storage_get(const char* key, char* buffer, uint32_t size);
// Stores `value` under `key`; false when the storage refused it (full, or switched off).
bool web_storage_set(const char* key, const char* value);
}

#endif
