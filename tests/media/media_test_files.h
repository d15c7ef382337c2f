// The media files that make_media_files.sh makes before the tests that read them (the
// CTest fixture media_files); what each holds is written there.
#ifndef VIDOMAT_TESTS_MEDIA_MEDIA_TEST_FILES_H
#define VIDOMAT_TESTS_MEDIA_MEDIA_TEST_FILES_H

#include <string>

#ifndef VIDOMAT_MEDIA_TEST_FILES
#error "VIDOMAT_MEDIA_TEST_FILES must be defined by the build"
#endif

inline std::string media_test_file(const std::string& name) {
    return std::string(VIDOMAT_MEDIA_TEST_FILES) + "/" + name;
}

#endif
