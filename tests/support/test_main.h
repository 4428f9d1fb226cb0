// SPDX-License-Identifier: GPL-3.0-or-later
// All test classes live in one program: each registers itself, and the program runs the class named first on
// its command line (CTest runs one class per process, as before with one program per class).
#pragma once

#include <QObject>
#include <functional>

// widgets: whether the class runs under a QApplication; the maths' own tests run under a QCoreApplication,
// where a widget cannot even be made.
int registerTestClass(const char* name, std::function<QObject*()> make, bool widgets = true);

// Whether this test program's code runs under AddressSanitizer, several times slower: the long sweeps take a
// sample then. The program decides it, not the test classes, which both builds share.
bool underSanitizers();

#define TOVMAR_TEST_MAIN(Class)                                                                              \
    namespace {                                                                                              \
    const int registered##Class = registerTestClass(#Class, [] { return new Class; });                       \
    }

#define TOVMAR_MATHS_TEST_MAIN(Class)                                                                        \
    namespace {                                                                                              \
    const int registered##Class = registerTestClass(                                                         \
        #Class, [] { return new Class; }, false);                                                            \
    }
