// The browser's storage for the settings file system (web_storage.h): the page's
// localStorage. A storage that cannot be reached (switched off, or in a sandbox) holds
// nothing and takes nothing.
#include "platform/web/web_storage.h"

#include <emscripten.h>

// clang-format off
EM_JS(int32_t, web_storage_get, (const char* key, char* buffer, uint32_t size), {
    let text = null;
    try { text = window.localStorage.getItem(UTF8ToString(key)); } catch (e) { text = null; }
    if (text === null) return -1;
    const n = Math.min(text.length, size);
    for (let i = 0; i < n; ++i) HEAPU8[buffer + i] = text.charCodeAt(i) < 0x80 ? text.charCodeAt(i) : 0x21; // '!': no base64
    return text.length;
});
EM_JS(bool, web_storage_set, (const char* key, const char* value), {
    try { window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value)); return true; }
    catch (e) { return false; }
});
// clang-format on
