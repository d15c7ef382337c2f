/*
 * Keeps up to eight open files as slots, each holding a storage key and a byte position; a handle
 * is its slot number plus 1. Each read and each write fetches the whole stored text and decodes
 * its base64 into bytes, and a write then encodes and stores all of the bytes again, so the
 * position is the only thing a file keeps between calls. An open first checks the key (or creates
 * it with an empty text), then takes the first free slot.
 */
#include "platform/web/web_storage_file_system.h"

#include "platform/shared/base64.h"
#include "platform/web/web_storage.h"

#include <string>

namespace {

// keep hands out no_handle once all these slots are taken.
constexpr uint32_t max_open_files = 8;

struct OpenFile {
    bool open;
    std::string name;
    uint32_t position;
};

// A handle is its slot number plus 1.
OpenFile open_files[max_open_files];

// Turns a handle back into its slot. For example, handle 3 gives open_files[2]. no_handle, a
// handle above max_open_files, or a closed slot gives nullptr, so each operation fails on it.
OpenFile* file_of(PlatformHandle file) {
    if (file == no_handle || file > max_open_files || !open_files[file - 1].open) {
        return nullptr;
    }
    return &open_files[file - 1];
}

// The text stored under `name`; false when there is none.
bool stored_text(const std::string& name, std::string& text) {
    // A first try with a small buffer. web_storage_get reports the full length even when it copied
    // less, so a longer text is fetched a second time at its exact size.
    char buffer[512];
    const int32_t length = web_storage_get(name.c_str(), buffer, sizeof buffer);
    if (length < 0) {
        return false;
    }
    // For example, a 600-byte text returns 600, which is more than 512, so the string is sized to
    // 600 and filled by the second call.
    if (static_cast<uint32_t>(length) <= sizeof buffer) {
        text.assign(buffer, static_cast<size_t>(length));
        return true;
    }
    text.assign(static_cast<size_t>(length), '\0');
    const int32_t again = web_storage_get(name.c_str(), &text[0], static_cast<uint32_t>(length));
    if (again < 0) {
        return false;
    }
    // The second call may report another length if the text changed between the calls. The text is
    // cut to the shorter of the two lengths and never grows past the first.
    text.resize(static_cast<size_t>(again) < text.size() ? static_cast<size_t>(again)
                                                         : text.size());
    return true;
}

// Takes the first free slot, whatever the other slots hold, and starts it at position 0.
PlatformHandle keep(const char* name) {
    for (uint32_t slot = 0; slot < max_open_files; ++slot) {
        if (!open_files[slot].open) {
            open_files[slot] = OpenFile{true, name, 0};
            return slot + 1;
        }
    }
    return no_handle;
}

PlatformHandle open_existing(const char* name) {
    std::string text;
    return stored_text(name, text) ? keep(name) : no_handle;
}

// A missing key is stored with an empty text, so the file exists for later opens even if no write
// follows. existed tells the caller which case it was.
PlatformHandle open_always(const char* name, bool* existed) {
    std::string text;
    *existed = stored_text(name, text);
    if (!*existed && !web_storage_set(name, "")) {
        return no_handle;
    }
    const PlatformHandle file = keep(name);
    // With no free slot the open fails, and existed is reported false even when the key was there.
    if (file == no_handle) {
        *existed = false;
    }
    return file;
}

bool read_file(PlatformHandle file, void* buffer, uint32_t size, uint32_t* count) {
    *count = 0;
    OpenFile* const open = file_of(file);
    std::string text;
    std::string bytes;
    // Fails on a closed handle, a missing key or a text that is not base64. At or past the end it
    // succeeds with *count 0.
    if (open == nullptr || !stored_text(open->name, text) || !base64_decode(text, bytes)) {
        return false;
    }
    char* const out = static_cast<char*>(buffer);
    while (*count < size && open->position < bytes.size()) {
        out[(*count)++] = bytes[open->position++];
    }
    return true;
}

bool seek_start(PlatformHandle file) {
    OpenFile* const open = file_of(file);
    if (open == nullptr) {
        return false;
    }
    open->position = 0;
    return true;
}

// The file's bytes are written over from the position on, as a file is; a file whose
// text another page took away, or damaged, is written anew from its start.
bool write_file(PlatformHandle file, const void* buffer, uint32_t size) {
    OpenFile* const open = file_of(file);
    if (open == nullptr) {
        return false;
    }
    std::string text;
    std::string bytes;
    if (!stored_text(open->name, text) || !base64_decode(text, bytes)) {
        bytes.clear();
    }
    // A position past the end pads with zero bytes. For example, position 10 on 4 bytes adds 6
    // zeros before the new bytes.
    if (bytes.size() < open->position) {
        bytes.resize(open->position, '\0');
    }
    // Overwrites up to size bytes and appends the rest. The position moves on only after the
    // storage has accepted the new text.
    bytes.replace(open->position, size, static_cast<const char*>(buffer), size);
    if (!web_storage_set(open->name.c_str(), base64_encode(bytes).c_str())) {
        return false;
    }
    open->position += size;
    return true;
}

// A handle that is not open is ignored.
void close_file(PlatformHandle file) {
    OpenFile* const open = file_of(file);
    if (open != nullptr) {
        *open = OpenFile{};
    }
}

} // namespace

// Order of the operations as FileSystem lists them.
const FileSystem web_storage_file_system = {open_existing, open_always, read_file,
                                            seek_start,    write_file,  close_file};

// Clears every slot, open or not, so every earlier handle stops working.
void web_storage_close_files() {
    for (OpenFile& open : open_files) {
        open = OpenFile{};
    }
}
