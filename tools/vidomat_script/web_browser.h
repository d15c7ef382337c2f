// The web driver's browser: the Node program tools/web_browser/page_driver.js, which
// plays requests on the calculator's page in headless Chromium. It runs as a child
// process, one JSON request a line to it and one JSON answer a line back.
#ifndef VIDOMAT_TOOLS_VIDOMAT_SCRIPT_WEB_BROWSER_H
#define VIDOMAT_TOOLS_VIDOMAT_SCRIPT_WEB_BROWSER_H

#include "tools/vidomat_script/web_json.h"

#include <string>

// The page the driver plays on: $VIDOMAT_WEB_PAGE, or the page the build knows.
std::string web_page_path();

// Starts the browser program (once). A program that cannot start ends the driver with a
// message and status 2.
void web_browser_open();
// Sends one request (a JSON object) and returns the answer. An answer that reports a
// failure, or a browser that went away, ends the driver with a message and status 3.
JsonValue web_browser_request(const std::string& request);
// Ends the browser and its program, waiting for them; nothing when none runs.
void web_browser_close();

#endif
