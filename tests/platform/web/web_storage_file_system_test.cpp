// The web page's settings file over the browser's storage, here over a storage of the
// test's own: the file's bytes as base64 under its name, the operations of a file, a
// storage that refuses to take a text or holds a damaged one, the failure layer over it,
// and the record the calculator writes, byte for byte the one it writes on POSIX files.
#include "calculator_fixture.h"
#include "engine/calculator_state.h"
#include "platform/fault/fault_file_system.h"
#include "platform/file_system.h"
#include "platform/memory/memory_dialog.h"
#include "platform/memory/memory_fault_hookup.h"
#include "platform/shared/base64.h"
#include "platform/web/web_storage.h"
#include "platform/web/web_storage_file_system.h"
#include "settings/settings_file.h"
#include "shell/control_ids.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

// The browser's storage, as the page gives it to the program.
std::map<std::string, std::string> storage;
bool storage_refuses = false;

} // namespace

extern "C" int32_t web_storage_get(const char* key, char* buffer, uint32_t size) {
    const auto found = storage.find(key);
    if (found == storage.end()) {
        return -1;
    }
    const std::string& text = found->second;
    std::memcpy(buffer, text.data(), text.size() < size ? text.size() : size);
    return static_cast<int32_t>(text.size());
}

extern "C" bool web_storage_set(const char* key, const char* value) {
    if (storage_refuses) {
        return false;
    }
    storage[key] = value;
    return true;
}

namespace {

const char name[] = "Vidomat.ini";
const FileSystem& files = web_storage_file_system;

std::string bytes_of(const std::string& text) {
    std::string bytes;
    EXPECT_TRUE(base64_decode(text, bytes)) << text;
    return bytes;
}

class WebStorageFileSystem : public TemporaryFolderTest {
  protected:
    void SetUp() override {
        TemporaryFolderTest::SetUp();
        storage.clear();
        storage_refuses = false;
    }
    void TearDown() override {
        web_storage_close_files();
        storage.clear();
        storage_refuses = false;
        TemporaryFolderTest::TearDown();
    }
    static std::string read_all(PlatformHandle file, uint32_t size = 400) {
        char buffer[400] = {};
        uint32_t count = 999;
        EXPECT_TRUE(files.read(file, buffer, size, &count));
        return std::string(buffer, count);
    }
};

TEST_F(WebStorageFileSystem, NoKeyNoFileAndOpenAlwaysMakesAnEmptyOne) {
    EXPECT_EQ(files.open_existing(name), no_handle);
    bool existed = true;
    const PlatformHandle file = files.open_always(name, &existed);
    ASSERT_NE(file, no_handle);
    EXPECT_FALSE(existed);
    EXPECT_EQ(storage.at(name), "");
    EXPECT_EQ(read_all(file), "");
    files.close(file);

    const PlatformHandle again = files.open_always(name, &existed);
    ASSERT_NE(again, no_handle);
    EXPECT_TRUE(existed);
    files.close(again);
    const PlatformHandle existing = files.open_existing(name);
    EXPECT_NE(existing, no_handle);
    files.close(existing);
}

// Reads, writes and the seek act as on a file: from the position on, the position
// moving on; a write past the end makes the file longer, one inside it overwrites.
TEST_F(WebStorageFileSystem, ReadsAndWritesGoThroughTheStoredBytes) {
    std::string bytes;
    for (uint32_t i = 0; i < 300; ++i) {
        bytes += static_cast<char>(255 - i % 256);
    }
    bool existed = true;
    const PlatformHandle file = files.open_always(name, &existed);
    ASSERT_TRUE(files.write(file, bytes.data(), 300));
    EXPECT_EQ(storage.at(name), base64_encode(bytes));
    EXPECT_EQ(read_all(file), ""); // at the end
    ASSERT_TRUE(files.seek_start(file));
    EXPECT_EQ(read_all(file, 4), bytes.substr(0, 4));
    EXPECT_EQ(read_all(file), bytes.substr(4));
    ASSERT_TRUE(files.seek_start(file));
    ASSERT_TRUE(files.write(file, "UD3\"", 4));
    EXPECT_EQ(bytes_of(storage.at(name)), "UD3\"" + bytes.substr(4));
    files.close(file);

    // Another handle reads what the first wrote; a closed handle does nothing.
    const PlatformHandle other = files.open_existing(name);
    EXPECT_EQ(read_all(other), "UD3\"" + bytes.substr(4));
    files.close(other);
    uint32_t count = 7;
    char buffer[4];
    EXPECT_FALSE(files.read(other, buffer, 4, &count));
    EXPECT_EQ(count, 0u);
    EXPECT_FALSE(files.write(other, "x", 1));
    EXPECT_FALSE(files.seek_start(other));
    EXPECT_FALSE(files.seek_start(no_handle));
}

// A text that is no base64 is a damaged file: it opens, its reads fail, and a write
// puts a sound file in its place. A key the page removed meanwhile is written anew.
TEST_F(WebStorageFileSystem, ADamagedTextFailsItsReadsUntilAWrite) {
    for (const char* damaged : {"[Vidomat]\r\nAudio=96000", "VUQzIg", "VU\xC3\xA4zIg=="}) {
        SCOPED_TRACE(damaged);
        storage[name] = damaged;
        const PlatformHandle file = files.open_existing(name);
        ASSERT_NE(file, no_handle);
        char buffer[8];
        uint32_t count = 9;
        EXPECT_FALSE(files.read(file, buffer, sizeof buffer, &count));
        EXPECT_EQ(count, 0u);
        ASSERT_TRUE(files.write(file, "abc", 3));
        EXPECT_EQ(storage.at(name), "YWJj");
        storage.erase(name);
        ASSERT_TRUE(files.write(file, "d", 1));
        EXPECT_EQ(bytes_of(storage.at(name)), std::string("\0\0\0d", 4));
        files.close(file);
    }
}

// A storage that takes nothing (full, or switched off): no new file, no write; what it
// held stays.
TEST_F(WebStorageFileSystem, AStorageThatRefusesKeepsWhatItHeld) {
    storage_refuses = true;
    bool existed = true;
    EXPECT_EQ(files.open_always(name, &existed), no_handle);
    EXPECT_FALSE(existed);
    EXPECT_TRUE(storage.empty());

    storage[name] = base64_encode("old");
    const PlatformHandle file = files.open_always(name, &existed);
    ASSERT_NE(file, no_handle);
    EXPECT_TRUE(existed);
    EXPECT_FALSE(files.write(file, "new", 3));
    EXPECT_EQ(bytes_of(storage.at(name)), "old");
    EXPECT_EQ(read_all(file), "old"); // the position did not move
    files.close(file);
}

// The page, the calculator and the failure layer over the storage, as the page puts
// them together.
class WebStorageUnderTheCalculator : public WebStorageFileSystem {
  protected:
    void SetUp() override {
        WebStorageFileSystem::SetUp();
        memory_close_files();
        fault_clear();
        file_system_use(&web_storage_file_system);
        fault_file_system_wrap();
    }
    void TearDown() override {
        fault_clear();
        fault_close_files();
        // The failure layer goes back over the POSIX files the other tests use.
        file_system_use(&native_file_system);
        fault_file_system_wrap();
        WebStorageFileSystem::TearDown();
    }
    // Start, a changed length, the close with Escape.
    static void run_and_close() {
        ASSERT_TRUE(start_calculator());
        memory_replace(field_length, "12345");
        memory_key_enter();
        memory_key_escape();
        EXPECT_FALSE(memory_running());
    }
};

// The page's record is the very record the calculator writes into a POSIX file.
TEST_F(WebStorageUnderTheCalculator, TheRecordIsByteForByteTheOneOnPosixFiles) {
    run_and_close();
    ASSERT_EQ(storage.count(name), 1u);
    const std::string web_record = bytes_of(storage.at(name));
    ASSERT_EQ(web_record.size(), settings_record_size);

    file_system_use(&native_file_system);
    fault_file_system_wrap();
    std::remove(name);
    run_and_close();
    std::ifstream file(name, std::ios::binary);
    const std::string posix_record((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(web_record, posix_record);

    // And it comes back at the next start.
    file_system_use(&web_storage_file_system);
    fault_file_system_wrap();
    ASSERT_TRUE(start_calculator());
    char length[256];
    platform_get_field_text(field_length, length, sizeof length);
    EXPECT_STREQ(length, "12 345");
    memory_key_escape();
}

// A failed open, read or write over the storage is what it is over a file: the
// calculator says so and the stored record stays as it was.
TEST_F(WebStorageUnderTheCalculator, FailuresOfTheLayerOverTheStorage) {
    run_and_close();
    const std::string record = storage.at(name);
    const struct {
        const char* name;
        void (*fail)();
    } cases[] = {
        {"open", fault_fail_next_open},
        {"read", fault_fail_next_read},
        {"write", fault_fail_next_write},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uint32_t messages = memory_message_count();
        c.fail();
        ASSERT_TRUE(start_calculator());
        memory_replace(field_length, "54321");
        memory_key_enter();
        memory_key_escape();
        EXPECT_GT(memory_message_count(), messages);
        EXPECT_EQ(storage.at(name), record);
    }
}

} // namespace
