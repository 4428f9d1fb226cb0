// SPDX-License-Identifier: GPL-3.0-or-later
// All test classes live in one program: each registers itself, and the program runs the class named first on
// its command line (CTest runs one class per process, as before with one program per class).
#pragma once

#include <QObject>
#include <functional>

int registerTestClass(const char* name, std::function<QObject*()> make);

#define TOVMAR_TEST_MAIN(Class)                                                                              \
    namespace {                                                                                              \
    const int registered##Class = registerTestClass(#Class, [] { return new Class; });                       \
    }
