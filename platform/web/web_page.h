// What the C++ side of the web page shares between its files: the page's JavaScript
// functions it calls (defined in web_view.cpp with EM_JS), and the JSON texts it hands
// them. Texts are Windows-1252 inside and become UTF-8 here, at the page's edge.
#ifndef VIDOMAT_PLATFORM_WEB_WEB_PAGE_H
#define VIDOMAT_PLATFORM_WEB_WEB_PAGE_H

#include <cstdint>
#include <string>

// A Windows-1252 text as a JSON string (UTF-8, quoted and escaped).
std::string web_json_text(const char* text);

// The page shows a combo box's text after the user's edit, the caret at `caret`.
void web_show_edited_text(uint32_t slot, uint32_t caret);

// Pushes the quit message to the page's events once the program has posted it.
void web_report_quit();

#endif
