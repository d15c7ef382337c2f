// In the web page the settings file lives in the browser's storage.
#include "platform/web/web_storage_file_system.h"

const FileSystem native_file_system = web_storage_file_system;
