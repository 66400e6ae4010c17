#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

// The tests read the screen and open a window of their own, so they need a display: run-e2e gives them one.
int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "beam_e2e_tests: no display; run the tests through tests/e2e/run-e2e\n");
        return 2;
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
