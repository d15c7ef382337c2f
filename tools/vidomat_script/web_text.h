// The page's texts back into the program's Windows-1252. The page shows the program's
// texts converted with windows1252_to_utf8, control characters and the five bytes that
// Windows-1252 leaves unassigned included (a settings file can hold any byte); this is
// the exact way back, where utf8_to_windows1252 (made for what a user types) would drop
// the control characters.
#ifndef VIDOMAT_TOOLS_VIDOMAT_SCRIPT_WEB_TEXT_H
#define VIDOMAT_TOOLS_VIDOMAT_SCRIPT_WEB_TEXT_H

#include <string>

// Every character windows1252_to_utf8 makes becomes its byte again; any other character
// (and every byte that is no valid UTF-8) becomes "?".
std::string page_text_to_windows1252(const std::string& utf8);

#endif
