#pragma once

// EXPECT_DEBUG_DEATH where GoogleTest has no death tests (the web build, which cannot fork). A
// release build runs the statement, which must return safely, as GoogleTest's own release form
// does; a debug build there skips the test, since the stop it checks would end the whole program.

#include <gtest/gtest.h>

#if !GTEST_HAS_DEATH_TEST
#ifdef NDEBUG
#define EXPECT_DEBUG_DEATH(statement, regex) \
    do {                                     \
        statement;                           \
        (void)(regex);                       \
    } while (false)
#else
#define EXPECT_DEBUG_DEATH(statement, regex) GTEST_SKIP() << "no death tests here: " << (regex)
#endif
#endif
