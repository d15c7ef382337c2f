// The first file of a text/uri-list, as a file manager offers the files it drags: one
// address a line (CR LF, or LF alone), lines that begin with "#" are comments.
#ifndef VIDOMAT_PLATFORM_SHARED_URI_LIST_H
#define VIDOMAT_PLATFORM_SHARED_URI_LIST_H

#include <string>

struct UriListFile {
    // The first item is a file of this computer: a "file:" address without a host, or
    // with "localhost". `path` holds its name's bytes, the escapes "%XX" decoded.
    bool found;
    std::string path;
    // Otherwise the first item as it stands (empty when the list holds none): another
    // scheme, another host, or a file address that names no path (no "/" after the
    // host, an escape that is no two hexadecimal digits, or one that gives a zero byte).
    std::string first;
};

UriListFile first_file_of_uri_list(const std::string& list);

#endif
