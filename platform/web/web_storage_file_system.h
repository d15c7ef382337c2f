// The settings file in the browser: the file system (platform/file_system.h) over the
// browser's storage (web_storage.h), the web page's native_file_system
// (web_native_file_system.cpp). A file is the text under its
// name, its bytes in base64 (platform/shared/base64.h); no such key, no file.
//
// Every operation goes to the storage at once, so what a write wrote is there even when
// the page is closed without ending the program. A stored text that is not base64
// makes every read of the file fail (a damaged file); a write puts a sound file in its
// place.
#ifndef VIDOMAT_PLATFORM_WEB_WEB_STORAGE_FILE_SYSTEM_H
#define VIDOMAT_PLATFORM_WEB_WEB_STORAGE_FILE_SYSTEM_H

#include "platform/file_system.h"

extern const FileSystem web_storage_file_system;

// Closes every file still open, as the end of a process does.
void web_storage_close_files();

#endif
