// The first file of a dropped text/uri-list.
#include "platform/shared/uri_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// `path_or_first` holds the decoded path when the list names a local file, and otherwise the
// list's first item as the refusal message would quote it.
struct UriCase {
    std::string list;
    bool found;
    std::string path_or_first; // the path when found, else the first item
};

// Comment lines and blank lines are skipped, and only the first real item counts. A host is
// accepted only when empty or "localhost" in any case. Escapes decode to raw bytes, even `%2F` to
// a slash, but a truncated escape, a non-hex escape or `%00` refuses the item. A query and a
// fragment are cut off. A NUL ends the item, which is why that case is built with an explicit
// length of 27.
TEST(UriList, TheFirstItemIsTakenWhenItIsAFileOfThisComputer) {
    const UriCase cases[] = {
        {"file:///home/anna/film.mpg\r\n", true, "/home/anna/film.mpg"},
        {"file:///home/anna/film.mpg", true, "/home/anna/film.mpg"},
        {"file:///a.mpg\nfile:///b.mpg\n", true, "/a.mpg"},
        {"# von Nautilus\r\nfile:///a.mpg\r\n", true, "/a.mpg"},
        {"\r\n\r\nfile:///a.mpg", true, "/a.mpg"},
        // Escapes give the name's bytes, whatever they are.
        {"file:///v/Gr%C3%BC%C3%9Fe%20neu.mkv", true,
         "/v/Gr\xC3\xBC\xC3\x9F"
         "e neu.mkv"},
        {"file:///v/%ff%2F%25", true, "/v/\xFF/%"},
        {"FILE://LocalHost/a.mpg", true, "/a.mpg"},
        {"file:/a.mpg", true, "/a.mpg"},
        {"file:////a.mpg", true, "//a.mpg"},
        {"file:///a.mpg?x=1#t", true, "/a.mpg"},
        {std::string("file:///a.mpg\0file:///b.mpg", 27), true, "/a.mpg"},
        // Anything else: the first item, for the message.
        {"http://example.org/a.mpg\nfile:///a.mpg", false, "http://example.org/a.mpg"},
        {"file://server/a.mpg", false, "file://server/a.mpg"},
        {"file://localhost", false, "file://localhost"},
        {"file:a.mpg", false, "file:a.mpg"},
        {"file:///a%2", false, "file:///a%2"},
        {"file:///a%zz", false, "file:///a%zz"},
        {"file:///a%00b", false, "file:///a%00b"},
        {"", false, ""},
        {"# nur ein Kommentar\r\n\r\n", false, ""},
    };
    for (const UriCase& c : cases) {
        const UriListFile file = first_file_of_uri_list(c.list);
        EXPECT_EQ(file.found, c.found) << c.list;
        EXPECT_EQ(c.found ? file.path : file.first, c.path_or_first) << c.list;
        // Exactly one of `path` and `first` is filled, and the other stays empty.
        EXPECT_EQ(c.found ? file.first : file.path, "") << c.list;
    }
}

} // namespace
