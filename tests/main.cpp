// SPDX-License-Identifier: GPL-3.0-or-later
// The test program's entry: `tovmar_tests CLASS [Qt Test options]` runs one registered test class.
#include "test_main.h"

#include <QApplication>
#include <QTranslator>
#include <QtTest>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
struct TestClass {
    std::function<QObject*()> make;
    bool widgets;
};

std::map<std::string, TestClass>& registry() {
    static std::map<std::string, TestClass> classes;
    return classes;
}
} // namespace

int registerTestClass(const char* name, std::function<QObject*()> make, bool widgets) {
    registry()[name] = {std::move(make), widgets};
    return 0;
}

bool underSanitizers() {
#ifdef TOVMAR_SANITIZED
    return true;
#else
    return false;
#endif
}

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Many tests make and drop thousands of scenes, each with a picture of a megabyte. The C library gave
    // such memory back to the system at every free, and filling the next picture faulted each page in again:
    // ten times the work of the sweeps themselves. The process keeps it instead.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    const auto found = argc > 1 ? registry().find(argv[1]) : registry().end();
    if (found == registry().end()) {
        std::fprintf(stderr, "usage: %s CLASS [Qt Test options]; classes:\n", argv[0]);
        for (const auto& entry : registry())
            std::fprintf(stderr, "  %s\n", entry.first.c_str());
        return 2;
    }
    // What QTEST_MAIN does for a widget test, with the class's name in place of the program's.
    argv[1] = argv[0];
    int count = argc - 1;
    // A window without a chosen language takes the environment's: the tests' is Slovak whatever the
    // machine's locale.
    qputenv("LANGUAGE", "sk");
    std::unique_ptr<QCoreApplication> app;
    if (found->second.widgets) {
        app = std::make_unique<QApplication>(count, argv + 1);
        app->setAttribute(Qt::AA_Use96Dpi, true);
    } else {
        app = std::make_unique<QCoreApplication>(count, argv + 1);
    }
    // The tests run in Slovak, as the program starts: with its Slovak catalogue, which holds the plural
    // forms.
    QTranslator slovak;
    if (!slovak.load(QStringLiteral(":/i18n/tovmar_sk"))) {
        std::fprintf(stderr, "the Slovak catalogue :/i18n/tovmar_sk is missing\n");
        return 2;
    }
    app->installTranslator(&slovak);
    const std::unique_ptr<QObject> test(found->second.make());
    return QTest::qExec(test.get(), count, argv + 1);
}
